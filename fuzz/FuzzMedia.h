#pragma once
#include <cstdint>
#include <string>

// Small media files for the engines' targets, so that picture and sound commands find files.
namespace fuzzmedia {
inline void put16(std::string& out, unsigned v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
inline void put32(std::string& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}
} // namespace fuzzmedia

// An 8-bit picture of palette entry 1 (red); entry 10 is the see-through magenta.
inline std::string fuzzBitmap(int width, int height)
{
    using namespace fuzzmedia;
    const int colours = 16;
    const int stride = (width + 3) / 4 * 4;
    const std::uint32_t offset = 14 + 40 + colours * 4;
    std::string b = "BM";
    put32(b, offset + static_cast<std::uint32_t>(stride * height));
    put32(b, 0);
    put32(b, offset);
    put32(b, 40);
    put32(b, static_cast<std::uint32_t>(width));
    put32(b, static_cast<std::uint32_t>(height));
    put16(b, 1);
    put16(b, 8);
    put32(b, 0);
    put32(b, static_cast<std::uint32_t>(stride * height));
    put32(b, 2835);
    put32(b, 2835);
    put32(b, colours);
    put32(b, 0);
    for (int i = 0; i < colours; ++i)
        put32(b, i == 1 ? 0xFF0000 : i == 10 ? 0xFF00FF : 0xFFFFFF);
    b.append(static_cast<std::size_t>(stride * height), '\1');
    return b;
}

// A tenth of a second of silent mono 16-bit sound at 8000 frames per second.
inline std::string fuzzWav()
{
    using namespace fuzzmedia;
    const std::uint32_t dataBytes = 800 * 2;
    std::string w = "RIFF";
    put32(w, 36 + dataBytes);
    w += "WAVEfmt ";
    put32(w, 16);
    put16(w, 1);
    put16(w, 1);
    put32(w, 8000);
    put32(w, 16000);
    put16(w, 2);
    put16(w, 16);
    w += "data";
    put32(w, dataBytes);
    w.append(dataBytes, '\0');
    return w;
}
