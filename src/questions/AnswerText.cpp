/*
 * Pure string helpers, with the separator passed in, that bring an entry and an expected answer to
 * the same form. They strip the cursor, cut an answer to its number, find the unit, insert a
 * missing leading zero, normalise zeros, and turn number points into the separator.
 */
#include "questions/AnswerText.h"
#include "tools/NumberTexts.h"

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Each prefix is removed whole, the minus with it, so "-£3" and "£3" both leave "3".
std::string_view withoutPounds(std::string_view text)
{
    if (text.starts_with("\xA3"))
        return text.substr(1);
    if (text.starts_with("-\xA3"))
        return text.substr(2);
    return text;
}
} // namespace

namespace AnswerText {

std::string withoutCursor(std::string_view fieldText)
{
    // The last character is dropped whatever it is; only an empty text is left alone.
    return fieldText.empty() ? std::string() : std::string(fieldText.substr(0, fieldText.size() - 1));
}

std::string numberOf(std::string_view text, char separator)
{
    return leadingNumberText(withoutPounds(text), ExponentLetter::Ends, separator);
}

std::string expectedUnit(std::string_view expected, char separator)
{
    // A prefixed pound sign is the unit; otherwise the unit is whatever follows the leading
    // number, so "2.5cm" gives "cm" and "7" gives "".
    if (expected.starts_with("\xA3"))
        return "\xA3";
    if (expected.starts_with("-\xA3"))
        return "-\xA3";
    return std::string(expected.substr(leadingNumberText(expected, ExponentLetter::Ends, separator).size()));
}

bool addLeadingZero(std::string& answer, char separator)
{
    if (!answer.empty() && answer.front() == separator) {
        answer.insert(0, "0");
        return true;
    }
    if (answer.size() >= 2 && answer[0] == '-' && answer[1] == separator) {
        answer = "-0" + answer.substr(1);
        return true;
    }
    return false;
}

Normalised normalise(std::string_view answer, bool stripTrailingZeros, bool keepLeadingZeros, char separator)
{
    Normalised out{std::string(answer), false};
    std::string& text = out.text;
    // Zeros are stripped only when a separator is present, so "400" keeps its zeros. "4.50"
    // becomes "4.5", while "4.0" becomes "4" with pointDropped set.
    if (stripTrailingZeros && text.find(separator) != std::string::npos) {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == separator) {
            text.pop_back();
            out.pointDropped = true;
        }
    }
    // This catches "0." when stripping was not asked for; with stripping it has already become
    // "0".
    if (text.size() == 2 && text[0] == '0' && text[1] == separator)
        text = "0";
    if (!keepLeadingZeros) {
        // Leading zeros go one at a time but stop at a lone "0" or a "0" before the separator:
        // "007" gives "7", "00.5" gives "0.5" and "000" gives "0". A minus in front stops the
        // loop.
        while (text != "0" && !text.empty() && text.front() == '0' && !(text.size() > 1 && text[1] == separator))
            text.erase(0, 1);
    }
    return out;
}

std::string expectedInLocale(std::string_view expected, char separator)
{
    std::string out(expected);
    // A point with a digit on either side changes, so ".5" and "5." both convert, while a point
    // between letters does not.
    for (size_t i = 0; i < out.size(); ++i)
        if (out[i] == '.' && ((i > 0 && isDigit(out[i - 1])) || (i + 1 < out.size() && isDigit(out[i + 1]))))
            out[i] = separator;
    return out;
}

std::string localiseNumbers(std::string_view text, char separator)
{
    std::string out(text);
    // The loop skips the first and last characters so both neighbours exist; ".5" and a
    // sentence-ending "5." stay unchanged.
    for (size_t i = 1; i + 1 < out.size(); ++i)
        if (out[i] == '.' && isDigit(out[i - 1]) && isDigit(out[i + 1]))
            out[i] = separator;
    return out;
}

} // namespace AnswerText
