#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Reads the little-endian fields of the course and learner files. Every read is checked against
// the bytes present: once a field runs past the end the reader stays failed and every later read
// fails too, so a caller can read a whole layout and ask ok() once at the end.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    bool i16(std::int16_t& value);
    bool u8(std::uint8_t& value);
    bool f32(float& value);
    // A 16-bit byte count followed by that many bytes; a negative count is a damaged file.
    bool string(std::string& value);
    // Exactly `count` raw bytes into `out`.
    bool bytes(char* out, std::size_t count);

    bool ok() const { return ok_; }
    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return bytes_.size() - pos_; }
    bool atEnd() const { return pos_ == bytes_.size(); }

private:
    std::string_view bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
    bool take(std::size_t count);
};
