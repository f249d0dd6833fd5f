#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Writes the little-endian fields of the course and learner files.
class ByteWriter {
public:
    // The longest text a 16-bit byte count can describe.
    static constexpr std::size_t kMaxString = 32767;

    void i16(std::int16_t value);
    void u8(std::uint8_t value);
    void f32(float value);
    // A 16-bit byte count followed by the bytes. Throws std::length_error above kMaxString: a
    // longer text cannot be stored in these formats and must be refused before writing.
    void string(std::string_view value);
    void bytes(const char* data, std::size_t count);

    const std::string& data() const { return out_; }
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};
