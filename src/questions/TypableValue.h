#pragma once
#include <string_view>

// A number field only ever holds what its keys can type and the units the pupil can drop on it.
// Values that arrive whole, pasted from the clipboard or dropped from a tool, are held to the same
// shape: anything else is refused, as a letter typed into the field is, so that the keys that
// follow always find a field they understand. The clipboard is anyone's to write.
namespace TypableValue {

// The most digits the keys let a number have.
constexpr int kMaxDigits = 10;

// A number as the keys write it: an optional "-", at least one digit, at most kMaxDigits digits
// and at most one decimal separator (the one in force: "." is no key in a comma locale), then
// optionally "×10", an optional superscript minus and exactly two superscript digits. Standard
// form follows a digit, never a separator (the key that starts it drops a trailing one).
bool isNumber(std::string_view number, char decimalSeparator);

// A unit code a number field can show beside its number: "<" (written in front; "<-" for a
// negative amount) or ">" (written after), then a symbol in which no key or marking rule would
// take a character for part of the number.
bool isUnitCode(std::string_view code, char decimalSeparator);

} // namespace TypableValue
