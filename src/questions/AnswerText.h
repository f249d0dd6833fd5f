#pragma once
#include <string>
#include <string_view>

// How a pupil's entry and a script's expected answer are made comparable. Every function works
// on code-page-1252 bytes and takes the decimal separator in force, so that marking never depends
// on the machine's locale.
namespace AnswerText {
// A field's text without the cursor space that ends it; empty stays empty.
std::string withoutCursor(std::string_view fieldText);

// The number an answer stands for: the text without a leading "£" or "-£", cut to its leading
// number. "£3.20" gives "3.20", "2.5cm" gives "2.5".
std::string numberOf(std::string_view text, char separator);

// The unit an expected answer asks for: "£" or "-£" when it is written in front, otherwise the
// text after its leading number (empty for a plain number).
std::string expectedUnit(std::string_view expected, char separator);

// ".5" becomes "0.5" and "-.5" becomes "-0.5". True when a zero had to be put in.
bool addLeadingZero(std::string& answer, char separator);

struct Normalised {
    std::string text;
    bool pointDropped = false;   // "4.0" lost its point entirely: the pupil wrote an integer with one
};
// The form in which an entry is judged: trailing zeros after the point stripped (when asked),
// "0." read as "0" and, unless kept, leading zeros dropped ("007" is 7).
Normalised normalise(std::string_view answer, bool stripTrailingZeros, bool keepLeadingZeros, char separator);

// An expected answer, or a known wrong number an outcome names, as the pupil's entries are
// written: every "." that belongs to a number (a digit beside it) becomes the separator, in every
// value of an answer group ("3.5|4.5") as in a single answer ("2.5cm", ".5").
std::string expectedInLocale(std::string_view expected, char separator);

// Every "." with a digit on both sides becomes the separator: feedback texts are written with
// points, but the pupil reads numbers the way they type them.
std::string localiseNumbers(std::string_view text, char separator);
} // namespace AnswerText
