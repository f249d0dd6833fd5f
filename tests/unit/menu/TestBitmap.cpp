/*
 * Writes a Windows bitmap byte by byte: a 14-byte file header, a 40-byte info header, a 256-colour
 * palette and 8-bit pixel rows, with every number little-endian through put16 and put32.
 */
#include "TestBitmap.h"
#include <cstdint>

namespace {
void put16(std::string& out, int v)
{
    // The low byte goes first.
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
}
void put32(std::string& out, std::uint32_t v)
{
    put16(out, static_cast<int>(v & 0xffff));
    put16(out, static_cast<int>(v >> 16));
}
} // namespace

std::string testBitmap(int width, int height, int paletteIndex)
{
    // Rows are padded to a multiple of 4 bytes, so width 5 becomes 8 and width 8 stays 8.
    const int stride = (width + 3) / 4 * 4;
    const std::uint32_t pixels = static_cast<std::uint32_t>(stride * height);
    // The pixels start 14 + 40 + 1024 = 1078 bytes in.
    const std::uint32_t offset = 14 + 40 + 256 * 4;
    std::string out = "BM";
    put32(out, offset + pixels);
    put32(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    // A positive height stores rows bottom-up; a single-colour image looks the same either way.
    put32(out, static_cast<std::uint32_t>(height));
    put16(out, 1);
    put16(out, 8);
    put32(out, 0);
    put32(out, pixels);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 256);
    put32(out, 0);
    for (int i = 0; i < 256; ++i) {
        // blue, green, red, reserved; entry 10 magenta, the rest shades of grey.
        const int grey = i;
        out += static_cast<char>(i == 10 ? 255 : grey);
        out += static_cast<char>(i == 10 ? 0 : grey);
        out += static_cast<char>(i == 10 ? 255 : grey);
        out += '\0';
    }
    // Every pixel byte is paletteIndex, so an 8x8 image holds 64 such bytes.
    out.append(pixels, static_cast<char>(paletteIndex));
    return out;
}
