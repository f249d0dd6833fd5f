/*
 * leadingValue parses a number at the start of a text, and keyStepEntryNumber applies it to an
 * entry's characters 3 to 11. keyStepTitle takes the first table entry whose number equals n.
 */
#include "presenter/KeyStepTitle.h"
#include <cctype>
#include <cmath>
#include <string_view>

double leadingValue(std::string_view text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    double value = 0;
    double scale = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        // Digits before the point build the whole part; after the point each digit is weighted by
        // a shrinking scale, so "12.5x" reads as 12.5.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            if (scale == 0) {
                value = value * 10 + (c - '0');
            } else {
                value += (c - '0') * scale;
                scale /= 10;
            }
        } else if (c == '.' && scale == 0) {
            scale = 0.1;
        } else {
            break;
        }
    }
    return negative ? -value : value;
}

double keyStepEntryNumber(const std::string& entry)
{
    if (entry.size() < 3)
        return 0;
    // substr(2, 9) takes up to nine characters from the third; "K:12,Tank" reads as 12.
    return leadingValue(std::string_view(entry).substr(2, 9));
}

std::string keyStepTitle(int n, const std::vector<std::string>& keyStepTable,
                         const std::vector<std::string>& argumentsFromSecond)
{
    constexpr size_t kLongestTitle = 199;
    if (n >= 9999) {
        std::string joined;
        for (size_t i = 0; i < argumentsFromSecond.size(); ++i) {
            if (i > 0)
                joined += ", ";
            joined += argumentsFromSecond[i];
        }
        return joined;
    }
    for (const std::string& entry : keyStepTable) {
        // The double is compared exactly with n, so an entry numbered 12.5 never matches.
        if (keyStepEntryNumber(entry) != n)
            continue;
        const auto comma = entry.find(',');
        // An entry with the right number but no comma gives an empty title and ends the search.
        if (comma == std::string::npos)
            return {};
        return entry.substr(comma + 1, kLongestTitle);
    }
    return {};
}
