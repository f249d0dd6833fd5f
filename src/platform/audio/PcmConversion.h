#pragma once
#include "platform/audio/AudioQueueDevice.h"
#include "platform/audio/WavSound.h"
#include <optional>
#include <string>
#include <string_view>

// The samples of a parsed WAV (8-bit unsigned or 16-bit little-endian, mono or stereo, any rate)
// converted to what a queue device plays: signed 16-bit in machine order at the device's rate and
// channel count. Nothing when the conversion cannot be set up or the result would be too large.
std::optional<std::string> convertToDevice(const WavSound& sound, std::string_view wavBytes,
                                           const AudioQueueDevice::Format& device);
