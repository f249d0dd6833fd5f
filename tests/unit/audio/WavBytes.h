#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Building WAV files byte by byte, so that each test shows exactly which header it feeds in.
namespace wavbytes {

std::string le16(std::uint16_t value);
std::string le32(std::uint32_t value);

// A chunk with its header; an odd-sized body gets its pad byte unless `declaredSize` overrides
// the size field (streamed and truncated files), in which case the body is written as given.
std::string chunk(std::string_view id, std::string_view body, std::optional<std::uint32_t> declaredSize = {});
// "RIFF", size, "WAVE", then the chunks; the size field is honest unless given.
std::string riff(std::string_view chunks, std::optional<std::uint32_t> declaredSize = {});

// The 16-byte body of a plain "fmt " chunk.
std::string pcmFormat(int channels, int rate, int bits, std::uint16_t formatTag = 1);
// The 40-byte body of a WAVE_FORMAT_EXTENSIBLE "fmt " chunk with the given sub-format tag.
std::string extensibleFormat(int channels, int rate, int bits, std::uint16_t subFormat = 1);

// Recognisable sample bytes (never two equal neighbours), `count` bytes long.
std::string sampleBytes(std::size_t count);

// A complete, honest PCM file of `frames` frames.
std::string simpleWav(int channels, int rate, int bits, int frames);

} // namespace wavbytes
