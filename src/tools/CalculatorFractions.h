#pragma once
#include <optional>
#include <string>
#include <string_view>

// Fraction texts of the calculator: "À" (code 192) separates whole number, numerator and
// denominator, so 3À4 is three quarters and 2À3À4 two and three quarters.

struct ParsedFraction {
    double value = 0;
    double denominator = 1;
};

// The value of a fraction text with one or two separators; a trailing decimal separator is
// allowed. A missing, zero or non-numeric part has no value.
std::optional<ParsedFraction> parseFractionText(std::string_view text, char decimalSeparator);

// The fraction form of a computed value over `denominator`, reduced to lowest terms ("5À6",
// "1À1À2", "-3À4"). There is none when the value is whole, when it is not a whole number of
// 1/denominator (it came from decimal arithmetic), or when the text would not fit the display's
// ten characters; the caller then keeps the decimal text.
std::optional<std::string> fractionTextOf(double value, double denominator, char decimalSeparator);

// Greatest common divisor of two positive whole numbers.
long long greatestCommonDivisor(long long a, long long b);

// Whether a double computed from whole numbers is whole, allowing for rounding noise.
bool isNearlyWhole(double value);
