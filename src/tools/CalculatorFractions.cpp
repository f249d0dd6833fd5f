/*
 * Converts between the calculator's fraction texts and their values. parseFractionText splits the
 * text at each fraction separator and reads the parts with parseCalculatorNumber. fractionTextOf
 * goes the other way: it splits a value into a whole part and a numerator over the given
 * denominator, then reduces them with greatestCommonDivisor. isNearlyWhole absorbs rounding noise.
 */
#include "tools/CalculatorFractions.h"
#include "tools/CalculatorNumbers.h"
#include "tools/NumberTexts.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {
constexpr std::size_t kDisplayCharacters = 10;
// Beyond this a denominator cannot fit the display together with a numerator anyway.
constexpr double kLargestDenominator = 1e9;
}

// Euclid's remainder loop on the magnitudes; with a zero operand the result is the other operand's
// magnitude.
long long greatestCommonDivisor(long long a, long long b)
{
    a = std::llabs(a);
    b = std::llabs(b);
    while (b != 0) {
        const long long r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// The allowed gap grows with the value, one part in ten million above 1, so 3.00000002 counts as
// whole.
bool isNearlyWhole(double value)
{
    return std::abs(value - std::round(value)) <= 1e-7 * std::max(1.0, std::abs(value));
}

std::optional<ParsedFraction> parseFractionText(std::string_view text, char decimalSeparator)
{
    const char separator = NumberCodes::byte(NumberCodes::kFractionSeparator);
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos)
            break;
        start = at + 1;
    }
    // One separator gives a numerator and a denominator, and two add a whole number in front; none
    // or more than two give no value.
    if (parts.size() < 2 || parts.size() > 3)
        return std::nullopt;

    const std::string_view denominatorText = parts.back();
    const std::string bareSeparator(1, decimalSeparator);
    if (denominatorText.empty() || denominatorText == "0" || denominatorText == bareSeparator)
        return std::nullopt;
    const auto denominator = parseCalculatorNumber(denominatorText, decimalSeparator);
    const auto numerator = parseCalculatorNumber(parts[parts.size() - 2], decimalSeparator);
    if (!denominator || !numerator || *denominator == 0)
        return std::nullopt;

    ParsedFraction parsed;
    parsed.denominator = *denominator;
    if (parts.size() == 2) {
        parsed.value = *numerator / *denominator;
        return parsed;
    }
    const auto whole = parseCalculatorNumber(parts[0], decimalSeparator);
    if (!whole)
        return std::nullopt;
    // The sign is read from the whole part's text, so -2À3À4 is -2 - 0.75 = -2.75, not -1.25.
    const bool negative = !parts[0].empty() && parts[0].front() == '-';
    parsed.value = negative ? *whole - *numerator / *denominator : *whole + *numerator / *denominator;
    return parsed;
}

std::optional<std::string> fractionTextOf(double value, double denominator, char decimalSeparator)
{
    if (!std::isfinite(value) || !isNearlyWhole(denominator) || denominator < 2 || denominator > kLargestDenominator)
        return std::nullopt;
    const bool negative = value < 0;
    const double magnitude = std::abs(value);
    const double whole = std::floor(magnitude);
    const double scaled = (magnitude - whole) * denominator;
    // The fractional part must be a whole number of 1/denominator: 2.75 over 4 gives 3, while 2.7
    // over 4 gives 2.8 and no form.
    if (!isNearlyWhole(scaled))
        return std::nullopt;
    long long numerator = std::llround(scaled);
    long long below = std::llround(denominator);
    // A numerator of zero means a whole value; one equal to the denominator means rounding reached
    // the next whole number.
    if (numerator == 0 || numerator == below)
        return std::nullopt;
    // Reduced to lowest terms: 0.5 over 4 gives 2 and 4, which divide by 2 to give 1À2.
    const long long common = greatestCommonDivisor(numerator, below);
    numerator /= common;
    below /= common;

    const char separator = NumberCodes::byte(NumberCodes::kFractionSeparator);
    std::string text = negative ? "-" : "";
    if (whole >= 1) {
        text += calculatorNumberText(whole, decimalSeparator);
        text += separator;
    }
    text += std::to_string(numerator) + separator + std::to_string(below);
    if (text.size() > kDisplayCharacters)
        return std::nullopt;
    return text;
}
