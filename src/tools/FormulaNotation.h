#pragma once
#include <string>
#include <string_view>

// A readable way to write a formula's raw data by hand, for course authors: expected answers of
// formula fields and the formula items of a question page.
//
//   tokens       digits, letters a-z (either case), + - * / (times and divide), +- (plus or
//                minus), ( ) [ ] , . and the words sin, cos and sqrt (the square-root sign);
//                the signs x, ÷, ±, √ may be typed as they are
//   power        ^ after a token: x^2, 2^-1, 10^12; after sqrt its index: sqrt^3
//   under root   { } round the tokens a root reaches over: sqrt{2x}, sqrt^3{27}
//   fraction     the tokens of a group above "over" and those below it: x+1 over 2
//   divider      between two groups: |+| |-| |*| |/|   (1 over 2 |+| 1 over 3)
//   relation     = < > <= >= ~~ (approximately) prop (proportional), or ≤ ≥ ≈ ∝; one with nothing
//                after it is left out, as the editor leaves it out
//
// Spaces only separate words; letters that would spell a word are written apart (s i n). The
// printer writes exactly this notation, so a formula read back encodes to the same hex.
namespace FormulaNotation {

struct Result {
    std::string text;   // hex (encode) or notation (decode)
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
};

// Notation → FormulaRawData (upper-case hex pairs).
Result encode(std::string_view notation);
// FormulaRawData → notation. Data that is not hex, holds a number that stands for no token,
// divider or relation sign, or is not laid out the way the equation editor writes formulas is
// refused with the reason.
Result decode(std::string_view rawData);
// The raw data the equation editor hands back once the formula is taken into its grid (root
// runs as the editor sets them, a formula too wide for the grid cut): what a pupil's answer
// looks like. Differs from the input when an expected answer could never be matched.
std::string editorForm(const std::string& rawData);
// Why no pupil can build this formula in the equation editor, so that an expected answer holding
// it can never be matched; empty when one can. The editor hands back other raw data (upper-case
// hex, its own root runs), or two root signs stand side by side (typing one clears its neighbour).
std::string whyNotEnterable(const std::string& rawData);

} // namespace FormulaNotation
