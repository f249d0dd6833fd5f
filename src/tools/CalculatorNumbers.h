#pragma once
#include <optional>
#include <string>
#include <string_view>

// The calculator keeps every value as decimal text in the user's notation and parses it into a
// double for each computation. These two conversions are the only place where text and double
// meet, so that typing, memory, brackets and results all read and write numbers alike.

// A plain or E-notation number ("12", "-0,5", "1.5E+03 ", "3.") as a double. Both the given
// separator and "." are read as the decimal point; a trailing separator or space is allowed, an
// empty text or a bare separator is zero. Anything else (the error value "E.", stray characters,
// fraction texts) has no value.
std::optional<double> parseCalculatorNumber(std::string_view text, char decimalSeparator);

// A finite double as text with up to 15 significant digits. Plain notation is used while it needs
// no more than 15 digits after the point and fewer than 16 before it ("0.333333333333333",
// "0.001"); otherwise E notation with at least two exponent digits ("3.33333333333333E-03",
// "1.5E+20"). Whole numbers carry no separator ("120").
std::string calculatorNumberText(double value, char decimalSeparator);
