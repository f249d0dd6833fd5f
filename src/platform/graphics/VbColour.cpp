/*
 * Moves the low byte of an &HBBGGRR value to red and the third byte to blue, and back; any top
 * byte is dropped.
 */
#include "platform/graphics/VbColour.h"

QRgb vbRgb(std::uint32_t bbggrr)
{
    const int red = static_cast<int>(bbggrr & 0xFF);
    const int green = static_cast<int>((bbggrr >> 8) & 0xFF);
    const int blue = static_cast<int>((bbggrr >> 16) & 0xFF);
    // 0x0000FF gives opaque pure red.
    return qRgb(red, green, blue);
}

QColor vbColour(std::uint32_t bbggrr)
{
    return QColor(vbRgb(bbggrr));
}

std::uint32_t toVbColour(const QColor& colour)
{
    return static_cast<std::uint32_t>(colour.red()) | (static_cast<std::uint32_t>(colour.green()) << 8)
        | (static_cast<std::uint32_t>(colour.blue()) << 16);
}
