#pragma once
#include <QColor>
#include <QRgb>
#include <cstdint>

// Colours in scripts and window designs are written the old way, &HBBGGRR: blue in the high
// byte, red in the low one. Everything that turns such a value into a Qt colour goes through here,
// so that a swapped channel can only ever be wrong in one place.
QColor vbColour(std::uint32_t bbggrr);
QRgb vbRgb(std::uint32_t bbggrr);
std::uint32_t toVbColour(const QColor& colour);

namespace VbColours {
constexpr std::uint32_t black = 0x000000;
constexpr std::uint32_t white = 0xFFFFFF;
}
