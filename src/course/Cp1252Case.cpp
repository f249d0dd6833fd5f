/*
 * Lower-cases code-page-1252 text one byte at a time, so a lowered string keeps its length and two
 * strings compare equal only when their lengths match.
 */
#include "course/Cp1252Case.h"

namespace {
unsigned char lower(unsigned char c)
{
    // Capitals in these two ranges sit 0x20 below their small letters; 0xD7 inside the upper range
    // stays as it is.
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return static_cast<unsigned char>(c + 0x20);
    switch (c) {
    case 0x8A: return 0x9A;  // S caron
    case 0x8C: return 0x9C;  // OE
    case 0x8E: return 0x9E;  // Z caron
    case 0x9F: return 0xFF;  // Y diaeresis
    default: return c;
    }
}
} // namespace

std::string cp1252Lower(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(lower(static_cast<unsigned char>(c)));
    return out;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
