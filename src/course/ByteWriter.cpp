/*
 * Appends each field to one growing buffer in the byte order ByteReader expects, with no check
 * except the text length.
 */
#include "course/ByteWriter.h"
#include <bit>
#include <stdexcept>

void ByteWriter::i16(std::int16_t value)
{
    // -1 is written as 0xFF 0xFF, low byte first.
    const auto raw = static_cast<std::uint16_t>(value);
    out_.push_back(static_cast<char>(raw & 0xFF));
    out_.push_back(static_cast<char>(raw >> 8));
}

void ByteWriter::u8(std::uint8_t value) { out_.push_back(static_cast<char>(value)); }

void ByteWriter::f32(float value)
{
    auto raw = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        out_.push_back(static_cast<char>(raw & 0xFF));
        raw >>= 8;
    }
}

void ByteWriter::string(std::string_view value)
{
    // The check comes before the count is written, so a refused text leaves the buffer unchanged.
    if (value.size() > kMaxString)
        throw std::length_error("text of " + std::to_string(value.size()) + " bytes is longer than " +
                                std::to_string(kMaxString));
    i16(static_cast<std::int16_t>(value.size()));
    out_.append(value);
}

void ByteWriter::bytes(const char* data, std::size_t count) { out_.append(data, count); }
