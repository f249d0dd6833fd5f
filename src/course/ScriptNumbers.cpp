/*
 * Checks that a command argument has the plain shape of a number before converting it, so text
 * such as "1e3", "0x10" or "3,5" is refused rather than partly read. The whole-number form then
 * rounds that value and checks its range.
 */
#include "course/ScriptNumbers.h"
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

std::optional<double> scriptNumber(std::string_view text)
{
    // Only spaces are trimmed: a tab around the number fails the character check below.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    // from_chars reads "." whatever the locale says, and takes no "+" sign.
    if (text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::optional<int> scriptWholeNumber(std::string_view text)
{
    const auto value = scriptNumber(text);
    if (!value)
        return std::nullopt;
    // For example 2.5 gives 2 and 3.5 gives 4, while 32767.6 rounds to 32768 and is refused.
    const double rounded = std::nearbyint(*value);   // the default rounding mode: halves to even
    if (rounded < std::numeric_limits<std::int16_t>::min() || rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<int>(rounded);
}
