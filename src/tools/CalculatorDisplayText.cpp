/*
 * Turns the number texts that the calculator produces or the pupil types into what its display
 * shows. forNumber takes the text apart with splitNumber, then chooses one of three answers: a
 * plain decimal, standard form with at most eight significant digits and a two-digit exponent set
 * off by NumberCodes::kExponentGap bytes, or Error or Unchanged. forExponentEntry lays out a
 * mantissa and exponent that are still being typed in the same standard-form shape.
 */
#include "tools/CalculatorDisplayText.h"
#include "tools/NumberTexts.h"
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// Plain display holds ten digits and standard form eight significant digits; exponents beyond ±99
// give Error.
constexpr std::size_t kDisplayDigits = 10;
constexpr std::size_t kStandardFormDigits = 8;
constexpr int kLargestExponent = 99;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number text taken apart without going through a double, so that cutting and rounding work on
// exactly the digits the pupil sees.
struct DecimalParts {
    bool negative = false;
    std::string integerDigits;
    std::string fractionDigits;
    bool hasPoint = false;
    bool hasExponent = false;
    int exponent = 0;
};

// Trailing spaces are ignored but leading ones are not. Either the given separator or '.' counts
// as the point, and an exponent needs one to four digits. Leftover characters, or no digits before
// the exponent, give nullopt. With ',' the text "-12,5E+3 " gives negative, "12", "5" and exponent
// 3.
std::optional<DecimalParts> splitNumber(std::string_view text, char decimalSeparator)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    DecimalParts parts;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        parts.negative = text[i] == '-';
        ++i;
    }
    while (i < text.size() && isDigit(text[i]))
        parts.integerDigits += text[i++];
    if (i < text.size() && (text[i] == decimalSeparator || text[i] == '.')) {
        parts.hasPoint = true;
        ++i;
        while (i < text.size() && isDigit(text[i]))
            parts.fractionDigits += text[i++];
    }
    if (parts.integerDigits.empty() && parts.fractionDigits.empty())
        return std::nullopt;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        std::string exponentDigits;
        while (i < text.size() && isDigit(text[i]))
            exponentDigits += text[i++];
        if (exponentDigits.empty() || exponentDigits.size() > 4)
            return std::nullopt;
        parts.hasExponent = true;
        parts.exponent = std::atoi(exponentDigits.c_str()) * (negativeExponent ? -1 : 1);
    }
    if (i != text.size())
        return std::nullopt;
    return parts;
}

// Keeps `count` digits; rounding half up may carry into a new leading digit, which raises the
// exponent by one.
std::string keepDigits(std::string digits, std::size_t count, bool roundHalfUp, int& exponent)
{
    if (digits.size() <= count)
        return digits;
    // With count 3, "12355" becomes "124" and "12345" becomes "123". "99960" turns every kept
    // digit into "0" and returns "100" with the exponent one higher.
    const bool up = roundHalfUp && digits[count] >= '5';
    digits.resize(count);
    if (!up)
        return digits;
    for (std::size_t i = count; i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return digits;
        }
        digits[i] = '0';
    }
    ++exponent;
    return "1" + digits.substr(0, count - 1);
}

void dropTrailingZeros(std::string& digits)
{
    // At least one digit is always kept, so a lone "0" survives.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
}

std::string withSign(bool negative, std::string text) { return negative ? "-" + text : text; }

// `digits` are the significant digits (first non-zero) of a value d.ddd x 10^exponent.
CalculatorDisplayText standardForm(std::string digits, int exponent, bool negative, char separator)
{
    using NumberCodes::byte;
    dropTrailingZeros(digits);
    std::string text;
    // Exponents 0, -1 and -2 are written out in full and skip the ±99 check, so digits "45" give
    // "4,5", "0,45" and "0,045".
    if (exponent == 0 || exponent == -1 || exponent == -2) {
        if (exponent == 0)
            text = digits.substr(0, 1) + separator + digits.substr(1);
        else
            text = std::string("0") + separator + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        return {CalculatorDisplayText::Kind::Text, withSign(negative, text)};
    }
    if (exponent > kLargestExponent || exponent < -kLargestExponent)
        return {CalculatorDisplayText::Kind::Error, {}};
    // Otherwise the text is the mantissa, a gap byte, then '-' or a second gap byte, then two
    // exponent digits. For example, "45" with exponent -3 gives "4,5", gap, "-", "03".
    text = digits.substr(0, 1) + separator + digits.substr(1);
    text += byte(NumberCodes::kExponentGap);
    text += exponent < 0 ? '-' : byte(NumberCodes::kExponentGap);
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "%02d", std::abs(exponent));
    text += exponentText;
    return {CalculatorDisplayText::Kind::Text, withSign(negative, text)};
}

std::string withoutLeadingZeros(const std::string& digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

} // namespace

CalculatorDisplayText CalculatorDisplayText::forNumber(std::string_view number, bool result, char separator)
{
    const auto parts = splitNumber(number, separator);
    if (!parts)
        return {Kind::Error, {}};

    // Zeros typed after the point stay visible while the pupil is still typing (5.000).
    if (!parts->hasExponent && parts->hasPoint && !parts->fractionDigits.empty()
        && parts->fractionDigits.find_first_not_of('0') == std::string::npos) {
        // The text comes back exactly as typed, with its sign and point. A text of eleven
        // characters or more gives Unchanged.
        if (number.size() < 11)
            return {Kind::Text, std::string(number)};
        return {Kind::Unchanged, {}};
    }

    const std::string allDigits = parts->integerDigits + parts->fractionDigits;
    const std::size_t firstSignificant = allDigits.find_first_not_of('0');
    // When every digit is zero, as in "000" or "0E5", the display shows "0" and the separator with
    // no sign.
    if (firstSignificant == std::string::npos)
        return {Kind::Text, std::string("0") + separator};
    const std::string significant = allDigits.substr(firstSignificant);
    // This exponent places the first significant digit. "0.0045" has digits "00045" with the first
    // significant one at index 3, so 1 - 1 - 3 = -3. "123.4" gives 2, and any parsed exponent is
    // added on top.
    int exponent = static_cast<int>(parts->integerDigits.size()) - 1 - static_cast<int>(firstSignificant)
                   + parts->exponent;

    // A text with an exponent always goes to standard form, rounded half up to eight digits.
    if (parts->hasExponent) {
        const std::string kept = keepDigits(significant, kStandardFormDigits, true, exponent);
        return standardForm(kept, exponent, parts->negative, separator);
    }
    const std::string integerPart = withoutLeadingZeros(parts->integerDigits);
    // More than ten whole digits are cut to eight, not rounded. For example, "12345678901" becomes
    // "1,2345678" with exponent 10.
    if (integerPart.size() > kDisplayDigits) {
        const std::string kept = keepDigits(significant, kStandardFormDigits, false, exponent);
        return standardForm(kept, exponent, parts->negative, separator);
    }
    const bool startsWithTwoZeroDecimals = integerPart.empty() && parts->fractionDigits.size() >= 2
                                           && parts->fractionDigits.compare(0, 2, "00") == 0;
    // A value below 0.01 stays plain while it is being typed, as long as the text is ten
    // characters or fewer. As a result, or as a longer text, it goes to standard form, so a result
    // of "0.0045" shows "4,5" with exponent -03.
    if (startsWithTwoZeroDecimals && (result || number.size() > kDisplayDigits)) {
        const std::string kept = keepDigits(significant, kStandardFormDigits, false, exponent);
        return standardForm(kept, exponent, parts->negative, separator);
    }

    // Ten digits in all, counting a leading "0" before the point as a digit.
    std::string integerDigits = integerPart.empty() ? std::string("0") : integerPart;
    std::string fraction = parts->fractionDigits;
    if (integerDigits.size() + fraction.size() > kDisplayDigits) {
        const std::size_t keepFraction = kDisplayDigits - integerDigits.size();
        int carry = 0;
        // The value is rounded half up to ten digits in all. "3.14159265358" keeps "3141592653",
        // and the following '5' raises this to "3141592654", shown as "3,141592654".
        std::string kept = keepDigits(integerDigits + fraction, kDisplayDigits, true, carry);
        if (carry > 0) {
            // 99.99999999|9 became 100.0000000: the whole part gained a digit.
            const std::size_t wholeDigits = integerDigits.size() + 1;
            // Ten whole digits that carry into an eleventh, as "9999999999.5" does, leave exactly
            // a power of ten, which is shown in standard form as "1," with exponent 10.
            if (wholeDigits > kDisplayDigits)
                return standardForm("1", static_cast<int>(wholeDigits) - 1, parts->negative, separator);
            // The carried string is one digit short, so a '0' is appended, and the fraction gives
            // up one place to the larger whole part.
            kept += '0';
            integerDigits = kept.substr(0, wholeDigits);
            fraction = kept.substr(wholeDigits, keepFraction > 0 ? keepFraction - 1 : 0);
        } else {
            integerDigits = kept.substr(0, integerDigits.size());
            fraction = kept.substr(integerDigits.size());
        }
    }
    // Trailing fraction zeros are dropped, and a whole number keeps its trailing separator, so
    // "12" shows "12,".
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    // No minus sign is shown when every digit is zero.
    const bool zero = withoutLeadingZeros(integerDigits + fraction).empty();
    return {Kind::Text, withSign(parts->negative && !zero, integerDigits + separator + fraction)};
}

std::string CalculatorDisplayText::forExponentEntry(std::string_view entry, char separator)
{
    using NumberCodes::byte;
    // The character after 'E' is taken as the exponent's sign, and only digits after it are read.
    // For example, "1.5E-3" gives "1.5", gap, "-", "03", and "2E+" gives "2," with two gaps and
    // "00". The mantissa keeps whichever point was typed.
    const std::size_t e = entry.find('E');
    std::string mantissa(entry.substr(0, e));
    if (mantissa.find(separator) == std::string::npos && mantissa.find('.') == std::string::npos)
        mantissa += separator;
    const char sign = e + 1 < entry.size() ? entry[e + 1] : '+';
    std::string digits;
    for (std::size_t i = e + 2; i < entry.size(); ++i) {
        if (isDigit(entry[i]))
            digits += entry[i];
    }
    // Only the last two exponent digits are kept, and a shorter exponent is padded with a zero, so
    // "E+123" shows "23" and "E-7" shows "07".
    if (digits.size() > 2)
        digits = digits.substr(digits.size() - 2);
    digits.insert(0, 2 - digits.size(), '0');
    std::string text = mantissa;
    text += byte(NumberCodes::kExponentGap);
    text += sign == '-' ? '-' : byte(NumberCodes::kExponentGap);
    return text + digits;
}
