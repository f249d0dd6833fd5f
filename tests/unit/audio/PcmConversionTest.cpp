/*
 * Tests convertToDevice, which rewrites a parsed WAV's samples in a device's format, read back
 * here as 16-bit samples with channels interleaved. The local convert runs parseWav first and
 * gives nullopt when parsing fails, so every test also asserts that the bytes parsed.
 * expectSamplesNear allows one step of rounding. The cases cover widening 8-bit to 16-bit, copying
 * mono to stereo, folding stereo to mono, resampling, and an empty sound.
 */
#include "WavBytes.h"
#include "platform/audio/PcmConversion.h"
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

using namespace wavbytes;

namespace {

std::vector<std::int16_t> asSamples(const std::string& bytes)
{
    // An odd trailing byte is dropped by the division.
    std::vector<std::int16_t> out(bytes.size() / 2);
    std::memcpy(out.data(), bytes.data(), out.size() * 2);
    return out;
}

// SDL converts through floating point, so a sample may come out one step off.
void expectSamplesNear(const std::string& bytes, const std::vector<std::int16_t>& expected)
{
    const std::vector<std::int16_t> actual = asSamples(bytes);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1) << "sample " << i;
}

std::optional<std::string> convert(const std::string& wav, AudioQueueDevice::Format device)
{
    const std::optional<WavSound> sound = parseWav(wav);
    if (!sound)
        return std::nullopt;
    return convertToDevice(*sound, wav, device);
}

} // namespace

TEST(PcmConversion, EightBitMonoBecomesSignedStereo)
{
    // Unsigned 8-bit: 0x80 is silence, 0x00 the lowest and 0xFF the highest level.
    const std::string wav =
        riff(chunk("fmt ", pcmFormat(1, 22050, 8)) + chunk("data", std::string("\x80\xC0\x00\xFF", 4)));
    const std::optional<std::string> out = convert(wav, {22050, 2, 512});
    ASSERT_TRUE(out);
    // Each mono sample is written to both channels, and 8-bit samples are centred and shifted up
    // by 8 bits: 0xC0 gives (0xC0 - 0x80) << 8 = 0x4000, 0x00 gives -0x8000, and 0xFF gives
    // 0x7F00.
    expectSamplesNear(*out, {0, 0, 0x4000, 0x4000, -0x8000, -0x8000, 0x7F00, 0x7F00});
}

TEST(PcmConversion, SixteenBitStereoPassesThroughUnchanged)
{
    const std::string samples = le16(1) + le16(0xFFFF) + le16(0x1234) + le16(0x8000);
    const std::string wav = riff(chunk("fmt ", pcmFormat(2, 44100, 16)) + chunk("data", samples));
    const std::optional<std::string> out = convert(wav, {44100, 2, 1024});
    ASSERT_TRUE(out);
    // Same rate and layout: the bytes come back as they went in, so 0xFFFF reads as -1 and 0x8000
    // as -32768.
    const std::vector<std::int16_t> expected = {1, -1, 0x1234, -0x8000};
    EXPECT_EQ(asSamples(*out), expected);
}

TEST(PcmConversion, StereoFoldsToAMonoDevice)
{
    const std::string samples = le16(1000) + le16(3000) + le16(0xFC18) + le16(0xFC18); // (1000, 3000), (-1000, -1000)
    const std::string wav = riff(chunk("fmt ", pcmFormat(2, 22050, 16)) + chunk("data", samples));
    const std::optional<std::string> out = convert(wav, {22050, 1, 1024});
    ASSERT_TRUE(out);
    // The two channels are averaged: (1000 + 3000) / 2 = 2000 and (-1000 - 1000) / 2 = -1000.
    expectSamplesNear(*out, {2000, -1000});
}

TEST(PcmConversion, ResamplingKeepsTheDuration)
{
    // One second at 11025 Hz played on a 44100 Hz stereo device: one second of device frames.
    const std::optional<std::string> out = convert(simpleWav(1, 11025, 8, 11025), {44100, 2, 1024});
    ASSERT_TRUE(out);
    // A stereo 16-bit frame is 4 bytes, so 11025 source frames should become about 44100 device
    // frames; the 1% margin allows for the resampler's edges.
    const double frames = static_cast<double>(out->size()) / 4;
    EXPECT_NEAR(frames, 44100, 44100 * 0.01);
}

TEST(PcmConversion, EmptySoundGivesNoSamples)
{
    // A sound with no samples still converts and gives a present but empty result, not nullopt.
    const std::optional<std::string> out = convert(simpleWav(1, 22050, 16, 0), {44100, 2, 1024});
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->empty());
}
