/*
 * Feeds hand-made picture and sound bytes to MediaFileCheck and compares its verdicts with those
 * the program's reader and players would reach. Pictures are built from a plain grey 8-bit bitmap
 * and then altered field by field, and each table row gives the words expected in the fault
 * message and whether the fault is only a warning. Sounds are built with the wavbytes helpers.
 */
#include "authoring/check/MediaFileCheck.h"
#include "support/ParamNames.h"
#include "unit/audio/WavBytes.h"
#include "unit/graphics/BmpBuilder.h"
#include <gtest/gtest.h>
#include <functional>

namespace {

using namespace wavbytes;

// Every pixel of the w by h picture uses palette index 7, so the only thing that varies between
// calls is the size.
std::string grey(int w, int h) { return BmpBuilder::indexed(w, h, std::vector<std::uint32_t>(static_cast<size_t>(w * h), 7)).build(); }

// An 8-bit run-length picture of the given rows (after the headers and palette).
std::string runLength(int w, int h, const std::string& rows)
{
    std::string header = grey(w, h);
    // Each 8-bit row is padded to a multiple of 4 bytes, so a 2 by 1 picture loses 4 bytes and a 3
    // by 2 picture loses 8, leaving the headers and palette.
    header.resize(header.size() - static_cast<size_t>((w + 3) / 4 * 4 * h));
    // Byte 30 of a bitmap is the low byte of the info header's compression field, and 1 there
    // marks 8-bit run-length data.
    header[30] = 1;
    return header + rows;
}

struct PictureCase {
    const char* name;
    std::function<std::string()> bytes;
    const char* words;   // nullptr: the program draws it as it is
    bool warning;
};

class PictureVerdicts : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureVerdicts, AreThoseOfTheProgramsReader)
{
    // An empty result means the program draws the picture as it is; a fault carries the message,
    // whether it is only a warning, and whether the file is missing.
    const auto fault = MediaFileCheck::pictureFault(GetParam().bytes());
    if (!GetParam().words) {
        EXPECT_FALSE(fault) << GetParam().name << ": " << fault->message;
        return;
    }
    ASSERT_TRUE(fault) << GetParam().name;
    EXPECT_NE(fault->message.find(GetParam().words), std::string::npos) << GetParam().name << ": " << fault->message;
    EXPECT_EQ(fault->warning, GetParam().warning) << GetParam().name;
    // These checks read bytes already in memory, so no verdict may call the picture missing.
    EXPECT_FALSE(fault->missing);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PictureVerdicts,
    testing::Values(
        PictureCase{"8-bit", [] { return grey(3, 2); }, nullptr, false},
        PictureCase{"24-bit", [] {
                        BmpBuilder b;
                        b.width = 2;
                        b.height = 1;
                        b.bitsPerPixel = 24;
                        b.pixels = {0x112233, 0x445566};
                        return b.build();
                    }, "24 bits per pixel; the program draws only 8-bit pictures", false},
        PictureCase{"not a bitmap", [] { return std::string("GIF89a and more bytes here"); }, "cannot be read as a picture", false},
        PictureCase{"cut short", [] { const std::string g = grey(3, 2); return g.substr(0, g.size() - 1); },
                    "pixel data ends before the picture does", false},
        PictureCase{"zero height", [] {
                        std::string g = grey(3, 2);
                        // Bytes 22 to 25 hold the bitmap's height, so the height becomes 0.
                        g[22] = g[23] = g[24] = g[25] = 0;
                        return g;
                    }, "width or height outside", false},
        PictureCase{"data offset past the end", [] {
                        std::string g = grey(3, 2);
                        // This pushes the pixel data offset far beyond the size of the small file.
                        g[10] = '\xFF';
                        g[11] = '\x7F';
                        return g;
                    }, "offset lies past the end", false},
        PictureCase{"data offset inside the headers", [] {
                        std::string g = grey(3, 2);
                        // An offset of 20 points inside the headers, before the palette and pixel
                        // data begin.
                        g[10] = 20;
                        g[11] = g[12] = g[13] = 0;
                        return g;
                    }, "offset inside its headers", false},
        PictureCase{"run-length overrun", [] { return runLength(2, 1, std::string("\xFF\x03\x00\x01", 4)); },
                    "runs past the picture's edges", false},
        PictureCase{"run-length data cut short", [] { return runLength(2, 2, std::string("\x02\x03\x00\x00", 4)); },
                    "run-length data ends before the picture does", false},
        PictureCase{"wider than the mask", [] { return grey(641, 1); }, "outside 1 to 640 by 1 to 480", false}),
    NamedAfterTheCase{});

TEST(SoundVerdicts, AreThoseOfTheProgramsPlayers)
{
    // Both mono 16-bit and stereo 8-bit sound at these rates are played, so neither yields a
    // fault.
    EXPECT_FALSE(MediaFileCheck::soundFault(simpleWav(1, 22050, 16, 100)));
    EXPECT_FALSE(MediaFileCheck::soundFault(simpleWav(2, 44100, 8, 10)));
    // The refused bytes are plain text, a 24-bit format, a format built with a fourth argument of
    // 3, and a format with no data chunk; each must be an error, not a warning.
    for (const std::string& refused : {std::string("not a wav at all"), riff(chunk("fmt ", pcmFormat(1, 22050, 24))
                                                                               + chunk("data", sampleBytes(30))),
                                       riff(chunk("fmt ", pcmFormat(1, 22050, 16, 3)) + chunk("data", sampleBytes(30))),
                                       riff(chunk("fmt ", pcmFormat(1, 22050, 16)))}) {
        const auto fault = MediaFileCheck::soundFault(refused);
        ASSERT_TRUE(fault);
        EXPECT_FALSE(fault->warning);
        EXPECT_NE(fault->message.find("not a sound the player plays"), std::string::npos);
    }
    // A sound with no samples is accepted by the players, so it is reported only as a warning.
    const auto silent = MediaFileCheck::soundFault(simpleWav(1, 22050, 16, 0));
    ASSERT_TRUE(silent);
    EXPECT_TRUE(silent->warning);
}

} // namespace
