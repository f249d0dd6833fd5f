#pragma once
#include "platform/RegularFile.h"
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// What playback needs to know about a speech file: its sample layout and where its samples lie in
// the file's bytes. Only plain PCM (also inside a WAVE_FORMAT_EXTENSIBLE header), 8 or 16 bits,
// mono or stereo, is playable.
struct WavSound {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;     // 8 (unsigned samples) or 16 (signed, little-endian)
    std::size_t dataOffset = 0; // first sample byte in the file
    std::size_t dataSize = 0;   // whole frames only, never past the end of the file

    int frameBytes() const { return channels * bitsPerSample / 8; }
    std::int64_t frames() const { return frameBytes() > 0 ? static_cast<std::int64_t>(dataSize / frameBytes()) : 0; }
    double durationSeconds() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }
    // The duration rounded to the nearest millisecond: the moment the end of playback is due.
    std::int64_t durationMs() const;
};

// Reads the header of a WAV file held whole in memory. The chunk sizes written by streaming
// encoders (0x7ffff000, 0xFFFFFFFF) and by interrupted recordings are not trusted: the sample data
// is clamped to the bytes actually present. Nothing when the bytes are not a playable WAV.
std::optional<WavSound> parseWav(std::string_view bytes);

// What a speech file may be: a playable header within its first 64 KiB, and no more sample data
// than ten minutes of sound in its format, at most 64 MiB in all. A header that claims gigabytes
// is not believed, and such a file is never read whole.
FileLimit wavFileLimit();
