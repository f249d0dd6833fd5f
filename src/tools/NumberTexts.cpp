#include "tools/NumberTexts.h"

namespace {

using namespace NumberCodes;

// The exponent after a gap or "×10" is at most a few characters; anything longer is not a number
// we wrote, so it is cut rather than carried along whole.
constexpr std::size_t kMaxExponentText = 99;

bool isPlainDigit(char c) { return c >= '0' && c <= '9'; }

bool isNumberCharacter(char c, std::size_t position, ExponentLetter exponent, char decimalSeparator)
{
    const auto code = static_cast<unsigned char>(c);
    if (isPlainDigit(c) || isSuperscriptDigit(c))
        return true;
    if (c == decimalSeparator || c == '.' || c == '-' || c == '+')
        return true;
    if (code == kExponentGap || code == kSuperscriptMinus)
        return true;
    if (code == kTimes)
        return position > 0;
    if (c == 'E')
        return exponent == ExponentLetter::Belongs;
    return false;
}

// The rest of the text from `from`, or an empty text when `from` lies past its end.
std::string_view restFrom(std::string_view text, std::size_t from, std::size_t limit = std::string_view::npos)
{
    if (from >= text.size())
        return {};
    return text.substr(from, limit);
}

} // namespace

bool NumberCodes::isSuperscriptDigit(char c)
{
    const auto code = static_cast<unsigned char>(c);
    return code >= kSuperscriptZero && code <= kSuperscriptNine;
}

std::string leadingNumberText(std::string_view text, ExponentLetter exponent, char decimalSeparator)
{
    std::size_t length = 0;
    while (length < text.size() && isNumberCharacter(text[length], length, exponent, decimalSeparator))
        ++length;
    return std::string(text.substr(0, length));
}

std::string superscriptToPlain(std::string_view text)
{
    std::string plain(text);
    for (char& c : plain) {
        if (isSuperscriptDigit(c))
            c = static_cast<char>('0' + (static_cast<unsigned char>(c) - kSuperscriptZero));
        else if (static_cast<unsigned char>(c) == kSuperscriptMinus)
            c = '-';
    }
    return plain;
}

std::string plainToSuperscript(std::string_view text)
{
    std::string raised(text);
    for (char& c : raised) {
        if (isPlainDigit(c))
            c = byte(static_cast<unsigned char>(kSuperscriptZero + (c - '0')));
        else if (c == '-')
            c = byte(kSuperscriptMinus);
    }
    return raised;
}

std::string standardFormToE(std::string_view text)
{
    const std::size_t gap = text.find(byte(kExponentGap));
    if (gap != std::string_view::npos) {
        std::string result(text.substr(0, gap));
        if (gap + 1 < text.size() && text[gap + 1] == '-') {
            result += 'E';
            result += restFrom(text, gap + 1, kMaxExponentText);
        } else {
            // The second gap code stands for the "+" of a positive exponent.
            result += "E+";
            result += restFrom(text, gap + 2);
        }
        return result;
    }

    const std::size_t times = text.find(byte(kTimes));
    if (times != std::string_view::npos) {
        // The exponent's superscripts follow the "10" after the multiplication sign.
        const std::size_t exponentStart = times + 3;
        std::string result(text.substr(0, times));
        if (exponentStart < text.size() && static_cast<unsigned char>(text[exponentStart]) == kSuperscriptMinus) {
            result += 'E';
            result += superscriptToPlain(restFrom(text, exponentStart, kMaxExponentText));
        } else {
            result += "E+";
            result += superscriptToPlain(restFrom(text, exponentStart));
        }
        return result;
    }

    return std::string(text);
}
