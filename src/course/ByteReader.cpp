/*
 * Each read first asks take, which only tests the length and clears ok_ for good on a shortfall,
 * then decodes at pos_ and advances it. Multi-byte fields are assembled least significant byte
 * first, matching ByteWriter, so one failed field makes every later read fail without touching the
 * output.
 */
#include "course/ByteReader.h"
#include <bit>
#include <cstring>

bool ByteReader::take(std::size_t count)
{
    if (!ok_ || count > remaining()) {
        ok_ = false;
        return false;
    }
    return true;
}

// Bytes 0x34 0x12 give 0x1234 (4660); 0xFF 0xFF gives -1 through the unsigned cast.
bool ByteReader::i16(std::int16_t& value)
{
    if (!take(2))
        return false;
    const auto lo = static_cast<std::uint8_t>(bytes_[pos_]);
    const auto hi = static_cast<std::uint8_t>(bytes_[pos_ + 1]);
    value = static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
    pos_ += 2;
    return true;
}

bool ByteReader::u8(std::uint8_t& value)
{
    if (!take(1))
        return false;
    value = static_cast<std::uint8_t>(bytes_[pos_++]);
    return true;
}

bool ByteReader::f32(float& value)
{
    if (!take(4))
        return false;
    std::uint32_t raw = 0;
    // Byte 3 is shifted in first and ends up highest, so the four bytes are read little-endian
    // too.
    for (int i = 3; i >= 0; --i)
        raw = (raw << 8) | static_cast<std::uint8_t>(bytes_[pos_ + static_cast<std::size_t>(i)]);
    value = std::bit_cast<float>(raw);
    pos_ += 4;
    return true;
}

bool ByteReader::string(std::string& value)
{
    std::int16_t count = 0;
    if (!i16(count))
        return false;
    // A negative count fails the reader; the two count bytes stay consumed.
    if (count < 0) {
        ok_ = false;
        return false;
    }
    if (!take(static_cast<std::size_t>(count)))
        return false;
    value.assign(bytes_.substr(pos_, static_cast<std::size_t>(count)));
    pos_ += static_cast<std::size_t>(count);
    return true;
}

bool ByteReader::bytes(char* out, std::size_t count)
{
    if (!take(count))
        return false;
    std::memcpy(out, bytes_.data() + pos_, count);
    pos_ += count;
    return true;
}
