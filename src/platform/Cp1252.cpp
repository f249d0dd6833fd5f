#include "platform/Cp1252.h"
#include <array>
#include <optional>

namespace {
// 0x80..0x9F of code page 1252; 0 where the code page leaves the byte undefined.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
} // namespace

QString cp1252ToUnicode(const std::string& bytes)
{
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    for (unsigned char c : bytes) {
        if (c >= 0x80 && c < 0xA0 && kHigh[c - 0x80] != 0)
            out.append(QChar(kHigh[c - 0x80]));
        else
            out.append(QChar(static_cast<char16_t>(c)));
    }
    return out;
}

namespace {
// The byte of a character in code page 1252; nothing when the code page has none.
std::optional<char> cp1252Byte(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == u && u != 0)
            return static_cast<char>(0x80 + i);
    if (u >= 0x80 && u < 0xA0)
        return static_cast<char>(u); // undefined control bytes travel through unchanged
    return std::nullopt;
}
} // namespace

bool cp1252CanHold(char16_t character) { return cp1252Byte(character).has_value(); }

std::string unicodeToCp1252(const QString& text)
{
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    for (QChar ch : text)
        out.push_back(cp1252Byte(ch.unicode()).value_or('?'));
    return out;
}
