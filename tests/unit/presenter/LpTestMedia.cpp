/*
 * Builds small BMP and WAV files in memory so tests get known media bytes. put16 and put32 append
 * integers low byte first. bitmap lays out the file header, the 40-byte info header, a 256-entry
 * palette for 8-bit images and zero-padded pixel rows. bitmap8, bitmap24 and wav wrap these
 * layouts.
 */
#include "LpTestMedia.h"

namespace lptest {
namespace {
void put16(std::string& out, unsigned v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
void put32(std::string& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

std::string bitmap(int width, int height, int bits, std::uint8_t fill)
{
    // Rows are padded to a multiple of four bytes: width 3 at 24 bits gives (72 + 31) / 32 * 4 =
    // 12 bytes, and at 8 bits gives 4.
    const int stride = (width * bits + 31) / 32 * 4;
    const int paletteSize = bits == 8 ? 256 : 0;
    std::string out = "BM";
    put32(out, static_cast<std::uint32_t>(14 + 40 + paletteSize * 4 + stride * height));
    put32(out, 0);
    put32(out, static_cast<std::uint32_t>(14 + 40 + paletteSize * 4));
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));
    put16(out, 1);
    put16(out, static_cast<unsigned>(bits));
    put32(out, 0);
    put32(out, static_cast<std::uint32_t>(stride * height));
    put32(out, 2835);
    put32(out, 2835);
    put32(out, static_cast<std::uint32_t>(paletteSize));
    put32(out, 0);
    for (int i = 0; i < paletteSize; ++i) {
        // Written low byte first, so 0xFF0000 lands as bytes 00 00 FF 00, a palette entry's
        // blue-green-red order.
        std::uint32_t c = 0x808080;
        switch (i) {
        case 0: c = 0xFFFFFF; break;
        case 1: c = 0x000000; break;
        case 2: c = 0xFF0000; break;
        case 3: c = 0x00FF00; break;
        case 10: c = 0xFF00FF; break;
        default: break;
        }
        put32(out, c);
    }
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            if (bits == 8) {
                row.push_back(static_cast<char>(fill));
            } else {
                row.append(3, static_cast<char>(0x40));
            }
        }
        row.resize(static_cast<size_t>(stride), '\0');
        out += row;
    }
    return out;
}
} // namespace

std::string bitmap8(int width, int height, std::uint8_t fill) { return bitmap(width, height, 8, fill); }

std::string bitmap24(int width, int height) { return bitmap(width, height, 24, 0); }

std::string wav(int milliseconds)
{
    // 8 frames per millisecond at 8000 Hz and 2 bytes per mono 16-bit frame: 250 ms gives 2000
    // frames and 4000 data bytes.
    const std::uint32_t frames = static_cast<std::uint32_t>(milliseconds) * 8;
    const std::uint32_t dataSize = frames * 2;
    std::string out = "RIFF";
    // The RIFF size counts the 36 header bytes after this field plus the samples.
    put32(out, 36 + dataSize);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);
    put16(out, 1);
    put32(out, 8000);
    put32(out, 16000);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, dataSize);
    out.append(dataSize, '\0');
    return out;
}

} // namespace lptest
