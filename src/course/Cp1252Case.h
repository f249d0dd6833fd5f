#pragma once
#include <string>
#include <string_view>

// Lower case of code-page-1252 text, accented capitals included, as the course's
// case-insensitive lookups compare names.
std::string cp1252Lower(std::string_view text);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
