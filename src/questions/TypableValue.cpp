#include "questions/TypableValue.h"
#include "tools/NumberTexts.h"

namespace {
using namespace NumberCodes;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// "×10", an optional superscript minus and two superscript digits, and nothing after them.
bool isStandardFormTail(std::string_view tail)
{
    constexpr std::string_view times = "\xD7" "10";
    if (!tail.starts_with(times))
        return false;
    tail.remove_prefix(times.size());
    if (!tail.empty() && tail.front() == byte(kSuperscriptMinus))
        tail.remove_prefix(1);
    return tail.size() == 2 && isSuperscriptDigit(tail[0]) && isSuperscriptDigit(tail[1]);
}

// A character the keys, the drop of a unit or the marking would read as part of a number.
bool belongsToNumbers(char c, char separator)
{
    const auto code = static_cast<unsigned char>(c);
    return isDigit(c) || isSuperscriptDigit(c) || c == separator || c == '.' || c == '-' || c == '+' ||
           code == kExponentGap || code == kSuperscriptMinus || code == kTimes;
}
} // namespace

namespace TypableValue {

bool isNumber(std::string_view number, char decimalSeparator)
{
    if (!number.empty() && number.front() == '-')
        number.remove_prefix(1);
    int digits = 0;
    bool separator = false;
    std::size_t i = 0;
    for (; i < number.size(); ++i) {
        const char c = number[i];
        if (isDigit(c)) {
            ++digits;
        } else if (c == decimalSeparator && !separator) {
            separator = true;
        } else {
            break;
        }
    }
    if (digits == 0 || digits > kMaxDigits)
        return false;
    if (i == number.size())
        return true;
    return isDigit(number[i - 1]) && isStandardFormTail(number.substr(i));
}

bool isUnitCode(std::string_view code, char decimalSeparator)
{
    if (code.starts_with("<-"))
        code.remove_prefix(2);
    else if (code.starts_with("<") || code.starts_with(">"))
        code.remove_prefix(1);
    else
        return false;
    if (code.empty())
        return false;
    // Superscript digits may end a symbol (square and cubic units), never start one: the number
    // would take them for its own.
    if (isSuperscriptDigit(code.front()))
        return false;
    for (const char c : code)
        if ((belongsToNumbers(c, decimalSeparator) && !isSuperscriptDigit(c)) || static_cast<unsigned char>(c) <= ' ' ||
            c == ',' || c == '<' || c == '>')
            return false;
    return true;
}

} // namespace TypableValue
