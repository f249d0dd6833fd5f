/*
 * Reads and writes plain calculator numbers with a chosen decimal separator. Parsing maps the
 * separator to '.' and requires std::from_chars to consume the whole text. Formatting rounds once
 * to 15 significant digits and chooses between plain and E notation.
 */
#include "tools/CalculatorNumbers.h"
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {
constexpr int kSignificantDigits = 15;
}

std::optional<double> parseCalculatorNumber(std::string_view text, char decimalSeparator)
{
    // Trailing spaces, such as exponent entry leaves, and a trailing separator are ignored. So
    // 1.5E+03 followed by a space reads as 1500, and an empty text reads as 0.
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    std::string normal(text);
    for (char& c : normal) {
        if (c == decimalSeparator)
            c = '.';
    }
    if (!normal.empty() && normal.back() == '.')
        normal.pop_back();
    if (normal.empty())
        return 0.0;
    if (normal == "-")
        return std::nullopt;

    double value = 0;
    const char* first = normal.data();
    const char* last = normal.data() + normal.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // Leftover text gives no value, and so do inf and nan.
    if (error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string calculatorNumberText(double value, char decimalSeparator)
{
    if (value == 0 || !std::isfinite(value))
        return "0";

    // "-d.dddddddddddddde+XXX": the 15 significant digits, rounded once, and the decimal exponent.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, value);
    std::string_view formatted(buffer);
    const bool negative = formatted.front() == '-';
    if (negative)
        formatted.remove_prefix(1);
    const std::size_t ePos = formatted.find('e');
    std::string digits;
    // Only digits are kept, so whatever point character %e prints never reaches the output.
    for (char c : formatted.substr(0, ePos)) {
        if (c >= '0' && c <= '9')
            digits += c;
    }
    const int exponent = std::atoi(std::string(formatted.substr(ePos + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int significant = static_cast<int>(digits.size());

    std::string text = negative ? "-" : "";
    // The plain form needs the digits to fit in 15 places. 1500 (exponent 3) and 0.125 (exponent
    // -1, three digits) stay plain, while 1e20 gives 1E+20.
    const bool plainFits = exponent >= 0 ? exponent < kSignificantDigits
                                         : (-exponent - 1) + significant <= kSignificantDigits;
    if (!plainFits) {
        text += digits[0];
        if (significant > 1) {
            text += decimalSeparator;
            text += digits.substr(1);
        }
        char exponentText[16];
        // The exponent takes its sign and at least two digits: 1.5e-20 gives 1.5E-20.
        std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return text + exponentText;
    }

    if (exponent >= 0) {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            text += digits + std::string(integerDigits - digits.size(), '0');
        } else {
            text += digits.substr(0, integerDigits);
            text += decimalSeparator;
            text += digits.substr(integerDigits);
        }
    } else {
        text += '0';
        text += decimalSeparator;
        text += std::string(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
    }
    return text;
}
