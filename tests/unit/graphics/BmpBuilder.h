#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Writes small Windows bitmaps for the tests, byte by byte, so that each test shows exactly the
// layout it exercises (palette size, row padding, row order, header form).
struct BmpBuilder {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 8;
    bool topDown = false;
    bool fileHeader = true;
    std::vector<std::uint32_t> palette;        // 0x00RRGGBB
    std::vector<std::uint32_t> pixels;         // row-major from the top: index, or 0x00RRGGBB

    static void put16(std::string& out, unsigned v)
    {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>((v >> 8) & 0xFF));
    }
    static void put32(std::string& out, std::uint32_t v)
    {
        put16(out, v & 0xFFFF);
        put16(out, v >> 16);
    }

    std::string build() const
    {
        const int stride = (width * bitsPerPixel + 31) / 32 * 4;
        std::string info;
        put32(info, 40);
        put32(info, static_cast<std::uint32_t>(width));
        put32(info, static_cast<std::uint32_t>(topDown ? -height : height));
        put16(info, 1);
        put16(info, static_cast<unsigned>(bitsPerPixel));
        put32(info, 0);
        put32(info, static_cast<std::uint32_t>(stride * height));
        put32(info, 2835);
        put32(info, 2835);
        put32(info, static_cast<std::uint32_t>(palette.size()));
        put32(info, 0);
        for (std::uint32_t c : palette)
            put32(info, c);
        std::string data;
        for (int r = 0; r < height; ++r) {
            const int y = topDown ? r : height - 1 - r;
            std::string row;
            for (int x = 0; x < width; ++x) {
                const std::uint32_t p = pixels[static_cast<size_t>(y * width + x)];
                if (bitsPerPixel == 8) {
                    row.push_back(static_cast<char>(p));
                } else {
                    row.push_back(static_cast<char>(p & 0xFF));
                    row.push_back(static_cast<char>((p >> 8) & 0xFF));
                    row.push_back(static_cast<char>((p >> 16) & 0xFF));
                    if (bitsPerPixel == 32)
                        row.push_back(0);
                }
            }
            row.resize(static_cast<size_t>(stride), '\0');
            data += row;
        }
        std::string out;
        if (fileHeader) {
            out += "BM";
            put32(out, static_cast<std::uint32_t>(14 + info.size() + data.size()));
            put32(out, 0);
            put32(out, static_cast<std::uint32_t>(14 + info.size()));
        }
        return out + info + data;
    }

    // An 8-bit picture of the given indices with a 256-entry palette where entry i is grey i,
    // except where `colours` says otherwise.
    static BmpBuilder indexed(int w, int h, std::vector<std::uint32_t> indices)
    {
        BmpBuilder b;
        b.width = w;
        b.height = h;
        b.pixels = std::move(indices);
        for (std::uint32_t i = 0; i < 256; ++i)
            b.palette.push_back(i | (i << 8) | (i << 16));
        return b;
    }
};
