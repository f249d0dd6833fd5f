/*
 * Assembles WAV test input from little-endian integers, RIFF chunks and format bodies, so tests
 * can build honest files as well as ones with chosen sizes. Declared sizes default to the true
 * ones. simpleWav combines the pieces into a complete PCM file with sample bytes sized from its
 * format.
 */
#include "WavBytes.h"

namespace wavbytes {

std::string le16(std::uint16_t value)
{
    // Low byte first: 0x1234 gives 0x34, then 0x12.
    return {static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}

std::string le32(std::uint32_t value)
{
    // Two 16-bit halves, low half first, so 0x12345678 becomes 78 56 34 12.
    return le16(static_cast<std::uint16_t>(value & 0xFFFF)) + le16(static_cast<std::uint16_t>(value >> 16));
}

std::string chunk(std::string_view id, std::string_view body, std::optional<std::uint32_t> declaredSize)
{
    std::string out(id);
    out += le32(declaredSize.value_or(static_cast<std::uint32_t>(body.size())));
    out += body;
    // Chunks are padded to an even length: a 5-byte body gives 8 header bytes, 5 body bytes and
    // one pad byte. With a declared size no pad is added, so truncated and streamed data stay
    // exactly as given.
    if (!declaredSize && body.size() % 2 != 0)
        out += '\0';
    return out;
}

std::string riff(std::string_view chunks, std::optional<std::uint32_t> declaredSize)
{
    // The true size counts the 4 bytes of WAVE plus every chunk, but not the RIFF tag or the size
    // field itself.
    return "RIFF" + le32(declaredSize.value_or(static_cast<std::uint32_t>(4 + chunks.size()))) + "WAVE" +
           std::string(chunks);
}

std::string pcmFormat(int channels, int rate, int bits, std::uint16_t formatTag)
{
    // Two channels of 16 bits give a 4-byte block and, at 8000 Hz, a byte rate of 32000.
    const int blockAlign = channels * bits / 8;
    return le16(formatTag) + le16(static_cast<std::uint16_t>(channels)) + le32(static_cast<std::uint32_t>(rate)) +
           le32(static_cast<std::uint32_t>(rate * blockAlign)) + le16(static_cast<std::uint16_t>(blockAlign)) +
           le16(static_cast<std::uint16_t>(bits));
}

std::string extensibleFormat(int channels, int rate, int bits, std::uint16_t subFormat)
{
    // The plain 16-byte body under tag 0xFFFE, followed by 24 more bytes to make 40.
    std::string body = pcmFormat(channels, rate, bits, 0xFFFE);
    body += le16(22);                                     // cbSize
    body += le16(static_cast<std::uint16_t>(bits));       // valid bits
    body += le32(channels == 1 ? 0x4 : 0x3);              // speaker positions
    body += le16(subFormat);                              // sub-format GUID ...
    body += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    return body;
}

std::string sampleBytes(std::size_t count)
{
    std::string out(count, '\0');
    for (std::size_t i = 0; i < count; ++i)
        out[i] = static_cast<char>(1 + i % 251);
    return out;
}

std::string simpleWav(int channels, int rate, int bits, int frames)
{
    // The data size is frames times the block size: 8000 mono 8-bit frames give 8000 bytes.
    const std::size_t size = static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels * bits / 8);
    return riff(chunk("fmt ", pcmFormat(channels, rate, bits)) + chunk("data", sampleBytes(size)));
}

} // namespace wavbytes
