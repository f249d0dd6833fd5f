/*
 * Converts a parsed WAV's sample data to the device's signed 16-bit native-order samples, channel
 * count and rate using SDL's audio conversion. It checks that the data range lies inside the bytes
 * and that the device format is usable. It then copies the samples into a buffer large enough for
 * SDL's in-place conversion and trims it to the converted length. Any failure gives nullopt.
 */
#include "platform/audio/PcmConversion.h"
#include "platform/audio/SdlLibrary.h"
#include <climits>
#include <cstring>

std::optional<std::string> convertToDevice(const WavSound& sound, std::string_view wavBytes,
                                           const AudioQueueDevice::Format& device)
{
    // The range check uses a subtraction so dataOffset plus dataSize cannot overflow.
    if (sound.dataOffset > wavBytes.size() || sound.dataSize > wavBytes.size() - sound.dataOffset)
        return std::nullopt;
    if (device.sampleRate <= 0 || device.channels < 1 || device.channels > 8)
        return std::nullopt;
    const SdlLibrary* sdl = SdlLibrary::get();
    if (!sdl)
        return std::nullopt;
    const std::string_view samples = wavBytes.substr(sound.dataOffset, sound.dataSize);
    SDL_AudioCVT cvt;
    // 8-bit data is read as unsigned and every other depth as signed 16-bit little-endian.
    const SDL_AudioFormat from = sound.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    const int built = sdl->buildAudioCVT(&cvt, from, static_cast<Uint8>(sound.channels), sound.sampleRate,
                                         AUDIO_S16SYS, static_cast<Uint8>(device.channels), device.sampleRate);
    if (built < 0)
        return std::nullopt;
    // A return of 0 means no conversion is needed, so the samples are returned as they are.
    if (built == 0)
        return std::string(samples);
    // SDL converts in place and needs room for the largest intermediate stage.
    if (cvt.len_mult <= 0 || samples.size() > static_cast<std::size_t>(INT_MAX / cvt.len_mult))
        return std::nullopt;
    // Example: 1000 bytes with len_mult 4 give a 4000-byte buffer whose first 1000 bytes, marked
    // by cvt.len, are the input.
    std::string buffer(samples.size() * static_cast<std::size_t>(cvt.len_mult), '\0');
    if (!samples.empty())
        std::memcpy(buffer.data(), samples.data(), samples.size());
    cvt.buf = reinterpret_cast<Uint8*>(buffer.data());
    cvt.len = static_cast<int>(samples.size());
    if (sdl->convertAudio(&cvt) != 0)
        return std::nullopt;
    // Only the len_cvt bytes SDL produced are kept.
    buffer.resize(static_cast<std::size_t>(cvt.len_cvt));
    return buffer;
}
