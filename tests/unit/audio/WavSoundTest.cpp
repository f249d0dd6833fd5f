/*
 * Runs one table of WAV inputs through parseWav and compares the reported format, frame count,
 * duration and data location with each case. Playable cases cover streamed and truncated sizes,
 * padded odd chunks, unknown chunks, and data before format; every other case must be refused. A
 * second test checks one file's duration both in seconds and in milliseconds.
 */
#include "WavBytes.h"
#include "platform/audio/WavSound.h"
#include <gtest/gtest.h>

using namespace wavbytes;

namespace {

struct WavCase {
    const char* name;
    std::string bytes;
    // Unplayable cases give only name, bytes and false; the remaining fields keep their zero
    // defaults and are never compared.
    bool playable;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::int64_t frames = 0;
    std::int64_t durationMs = 0;
    std::string samples = {}; // what the data view must hold; empty: not checked
};

std::vector<WavCase> wavCases()
{
    const std::string fmt16Mono = chunk("fmt ", pcmFormat(1, 22050, 16));
    const std::string fmt8Mono = chunk("fmt ", pcmFormat(1, 11025, 8));
    const std::string second16 = sampleBytes(44100); // one second of 16-bit mono at 22050 Hz
    const std::string odd8 = sampleBytes(11);        // 11 frames of 8-bit mono: pad byte follows
    // Five bytes long, so the chunk carries a pad byte that the parser must step over to reach the
    // next chunk.
    const std::string list5 = chunk("LIST", "INFOx"); // odd-sized, with its pad byte

    // Expected durations are frames over rate, rounded to whole milliseconds. 17420 frames at
    // 11025 Hz is 1580.04 ms. 11 frames at 11025 Hz is 0.998 ms and expects 1. The truncated
    // case's 1201 bytes hold 600 whole 16-bit frames, which is 27.2 ms. Streamed and lying sizes
    // must give way to the bytes actually present.
    std::vector<WavCase> cases = {
        {"16-bit mono", simpleWav(1, 22050, 16, 22050), true, 1, 22050, 16, 22050, 1000},
        {"8-bit mono", simpleWav(1, 11025, 8, 17420), true, 1, 11025, 8, 17420, 1580},
        {"16-bit stereo", simpleWav(2, 44100, 16, 4410), true, 2, 44100, 16, 4410, 100},
        {"8-bit stereo", simpleWav(2, 8000, 8, 800), true, 2, 8000, 8, 800, 100},
        // What a speech synthesiser writes to a pipe: sizes it cannot know yet.
        {"streamed size 0x7ffff000", riff(fmt16Mono + chunk("data", second16, 0x7ffff000u), 0x7ffff024u), true, 1,
         22050, 16, 22050, 1000, second16},
        {"streamed size 0xFFFFFFFF", riff(fmt16Mono + chunk("data", second16, 0xFFFFFFFFu), 0xFFFFFFFFu), true, 1,
         22050, 16, 22050, 1000, second16},
        // Cut off part way through a sample: only whole frames count.
        {"truncated data", riff(fmt16Mono + chunk("data", sampleBytes(1201), 2000)), true, 1, 22050, 16, 600, 27,
         sampleBytes(1200)},
        {"odd-sized LIST chunk before data", riff(fmt16Mono + list5 + chunk("data", second16)), true, 1, 22050, 16,
         22050, 1000, second16},
        {"unknown chunks are skipped", riff(chunk("JUNK", sampleBytes(6)) + fmt16Mono + chunk("fact", le32(22050)) +
                                            chunk("data", second16) + chunk("LIST", "INFOx")),
         true, 1, 22050, 16, 22050, 1000, second16},
        {"extensible PCM", riff(chunk("fmt ", extensibleFormat(2, 22050, 16)) + chunk("data", sampleBytes(88200))),
         true, 2, 22050, 16, 22050, 1000},
        {"8-bit odd sample count with pad byte", riff(fmt8Mono + chunk("data", odd8) + list5), true, 1, 11025, 8, 11,
         1, odd8},
        {"data before format", riff(chunk("data", odd8) + fmt8Mono), true, 1, 11025, 8, 11, 1, odd8},
        {"no samples", riff(fmt16Mono + chunk("data", "")), true, 1, 22050, 16, 0, 0},
        {"lying RIFF size", riff(fmt16Mono + chunk("data", second16), 40), true, 1, 22050, 16, 22050, 1000},

        {"empty file", "", false},
        {"not a WAV", "Hello, this is plain text and no sound at all.", false},
        {"RIFF but not WAVE", "RIFF" + le32(4) + "AVI ", false},
        {"no data chunk", riff(fmt16Mono + list5), false},
        {"no format chunk", riff(chunk("data", second16)), false},
        {"format chunk too short", riff(chunk("fmt ", pcmFormat(1, 22050, 16).substr(0, 14)) + chunk("data", odd8)),
         false},
        {"file ends inside the format", riff(fmt16Mono).substr(0, 30), false},
        {"IMA ADPCM", riff(chunk("fmt ", pcmFormat(1, 22050, 4, 0x11)) + chunk("data", odd8)), false},
        {"IEEE float", riff(chunk("fmt ", pcmFormat(1, 22050, 32, 3)) + chunk("data", second16)), false},
        {"mu-law", riff(chunk("fmt ", pcmFormat(1, 8000, 8, 7)) + chunk("data", odd8)), false},
        {"extensible float", riff(chunk("fmt ", extensibleFormat(1, 22050, 32, 3)) + chunk("data", second16)), false},
        {"24-bit PCM", riff(chunk("fmt ", pcmFormat(1, 22050, 24)) + chunk("data", sampleBytes(30))), false},
        {"three channels", riff(chunk("fmt ", pcmFormat(3, 22050, 16)) + chunk("data", sampleBytes(60))), false},
        {"rate zero", riff(chunk("fmt ", pcmFormat(1, 0, 16)) + chunk("data", second16)), false},
    };
    return cases;
}

} // namespace

TEST(ParseWav, Variants)
{
    for (const WavCase& c : wavCases()) {
        SCOPED_TRACE(c.name);
        const std::optional<WavSound> sound = parseWav(c.bytes);
        ASSERT_EQ(sound.has_value(), c.playable);
        // A refused case has nothing more to compare.
        if (!sound)
            continue;
        EXPECT_EQ(sound->channels, c.channels);
        EXPECT_EQ(sound->sampleRate, c.rate);
        EXPECT_EQ(sound->bitsPerSample, c.bits);
        EXPECT_EQ(sound->frames(), c.frames);
        EXPECT_EQ(sound->durationMs(), c.durationMs);
        // Every accepted case must keep its data view inside the bytes, including the streamed
        // ones whose declared data size runs far past the end.
        ASSERT_LE(sound->dataOffset + sound->dataSize, c.bytes.size());
        if (!c.samples.empty()) {
            // Sample bytes are compared only where the case lists them, for example the truncated
            // case's first 1200 bytes without its trailing odd byte.
            EXPECT_EQ(c.bytes.substr(sound->dataOffset, sound->dataSize), c.samples);
        }
    }
}

TEST(ParseWav, DurationIsFramesOverRate)
{
    // 1.580 s of 8-bit speech at 22050 Hz: 34839 frames is 1579.99 ms.
    const std::optional<WavSound> sound = parseWav(simpleWav(1, 22050, 8, 34839));
    ASSERT_TRUE(sound);
    // durationSeconds is not rounded, so it needs a tolerance, while durationMs must round the
    // value up to 1580.
    EXPECT_NEAR(sound->durationSeconds(), 1.58, 0.0001);
    EXPECT_EQ(sound->durationMs(), 1580);
}
