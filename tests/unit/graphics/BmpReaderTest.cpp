/*
 * Tests BmpReader on pictures built byte by byte with BmpBuilder. The cases cover 8-bit indexed
 * pictures in both row orders with and without a file header, short palettes, 24-bit true colour,
 * run-length coding, damaged and truncated files, and runs that overshoot the picture. read()
 * gives a result that tests as false on refusal. readForScreen() must match read() followed by
 * screenPicture(), and shape() reports size and depth from the header.
 */
#include "BmpBuilder.h"
#include "platform/graphics/BmpReader.h"
#include "platform/graphics/ScreenPicture.h"
#include <gtest/gtest.h>

namespace {
// A 3 x 2 picture: rows of 3 bytes need one byte of padding each.
BmpBuilder threeByTwo()
{
    BmpBuilder b = BmpBuilder::indexed(3, 2, {1, 2, 3, 4, 5, 6});
    // Entries 1 and 6 get distinct colours so the test can tell they came through in place.
    b.palette[1] = 0xFF0000;
    b.palette[6] = 0x0000FF;
    return b;
}
} // namespace

// The parameters are (top-down, file header); Combine over two Bools gives all four layouts.
class BmpRowOrderTest : public ::testing::TestWithParam<std::tuple<bool, bool>> {};

TEST_P(BmpRowOrderTest, EightBitPicturesKeepTheirIndicesAndPalette)
{
    BmpBuilder b = threeByTwo();
    b.topDown = std::get<0>(GetParam());
    b.fileHeader = std::get<1>(GetParam());
    const auto image = BmpReader::read(b.build());
    ASSERT_TRUE(image);
    ASSERT_EQ(image->format(), QImage::Format_Indexed8);
    ASSERT_EQ(image->size(), QSize(3, 2));
    // Row 0 is the top row of the image and holds indices 1 to 3, whichever order the rows were
    // stored in.
    EXPECT_EQ(image->pixelIndex(0, 0), 1);
    EXPECT_EQ(image->pixelIndex(2, 0), 3);
    EXPECT_EQ(image->pixelIndex(0, 1), 4);
    EXPECT_EQ(image->pixelIndex(2, 1), 6);
    EXPECT_EQ(image->color(1), qRgb(255, 0, 0));
    EXPECT_EQ(image->color(6), qRgb(0, 0, 255));
    // All 256 palette entries written by the builder are kept.
    EXPECT_EQ(image->colorCount(), 256);
}

INSTANTIATE_TEST_SUITE_P(Layouts, BmpRowOrderTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()));

TEST(BmpReaderTest, ShortPaletteIsPaddedSoEveryIndexHasAColour)
{
    BmpBuilder b = BmpBuilder::indexed(2, 1, {0, 200});
    // Only one palette entry is written, yet index 200 must still get a colour, and it comes back
    // black.
    b.palette = {0x00FF00};
    const auto image = BmpReader::read(b.build());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->color(0), qRgb(0, 255, 0));
    EXPECT_EQ(image->pixelIndex(1, 0), 200);
    EXPECT_EQ(image->color(200), qRgb(0, 0, 0));
}

TEST(BmpReaderTest, TwentyFourBitPicturesComeBackAsTrueColour)
{
    BmpBuilder b;
    b.width = 3;
    b.height = 1;
    b.bitsPerPixel = 24;
    b.pixels = {0x112233, 0x445566, 0x778899};   // 9 bytes in a row: 3 bytes of padding
    const auto image = BmpReader::read(b.build());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->format(), QImage::Format_RGB32);
    // RGB32 fills the top byte, so only the low 24 bits are compared.
    EXPECT_EQ(image->pixel(0, 0) & 0xFFFFFFu, 0x112233u);
    EXPECT_EQ(image->pixel(2, 0) & 0xFFFFFFu, 0x778899u);
}

TEST(BmpReaderTest, RunLengthEncodedEightBit)
{
    BmpBuilder b = BmpBuilder::indexed(4, 2, std::vector<std::uint32_t>(8, 0));
    std::string header = b.build();
    header.resize(header.size() - 8);   // keep the headers and the palette, drop the plain rows
    // Compression 1 at offset 14 + 16.
    header[30] = 1;
    // Bottom row first: four of index 7; then a literal run of 2, 3, 4, 5 (even: no padding).
    const std::string rows = std::string("\x04\x07\x00\x00", 4) + std::string("\x00\x04\x02\x03\x04\x05\x00\x01", 8);
    const auto image = BmpReader::read(header + rows);
    ASSERT_TRUE(image);
    // The bottom row, written first, is image row 1.
    EXPECT_EQ(image->pixelIndex(0, 1), 7);
    EXPECT_EQ(image->pixelIndex(3, 1), 7);
    EXPECT_EQ(image->pixelIndex(0, 0), 2);
    EXPECT_EQ(image->pixelIndex(3, 0), 5);
}

TEST(BmpReaderTest, DamagedFilesAreRefused)
{
    const std::string good = threeByTwo().build();
    EXPECT_FALSE(BmpReader::read(""));
    EXPECT_FALSE(BmpReader::read("BM"));
    EXPECT_FALSE(BmpReader::read(good.substr(0, good.size() - 1))) << "last row cut short";
    std::string huge = good;
    // Overwrites the low three bytes of the width, making it 0x0FFFFF, over a million pixels.
    huge[18] = '\xFF';
    huge[19] = '\xFF';
    huge[20] = '\x0F';
    EXPECT_FALSE(BmpReader::read(huge)) << "absurd width";
    std::string badDepth = good;
    // Sets the bit depth at offset 28 to 7, which the reader refuses.
    badDepth[28] = 7;
    EXPECT_FALSE(BmpReader::read(badDepth));
    std::string zeroHeight = good;
    // A height of zero is refused.
    zeroHeight[22] = zeroHeight[23] = zeroHeight[24] = zeroHeight[25] = 0;
    EXPECT_FALSE(BmpReader::read(zeroHeight));
}

TEST(BmpReaderTest, EveryShortenedCopyOfAFileIsReadSafely)
{
    // Each row of 5 bytes is padded to 8, and every prefix shorter than the whole file is refused,
    // including the one missing only the last padding byte.
    BmpBuilder b = BmpBuilder::indexed(5, 3, std::vector<std::uint32_t>(15, 7));
    const std::string whole = b.build();
    for (size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(BmpReader::read(whole.substr(0, length))) << length;
    EXPECT_TRUE(BmpReader::read(whole));
}

TEST(BmpReaderTest, RunLengthDataThatRunsPastThePictureStaysInside)
{
    BmpBuilder b = BmpBuilder::indexed(2, 1, std::vector<std::uint32_t>(2, 0));
    std::string header = b.build();
    header.resize(header.size() - 4);
    header[30] = 1;
    // A run of 255 pixels into a 2-pixel row, a delta far outside, then the end.
    const std::string rows("\xFF\x03\x00\x02\x7F\x7F\x00\x01", 8);
    const auto image = BmpReader::read(header + rows);
    ASSERT_TRUE(image);
    // The run fills the 2-pixel row without writing past it, and the picture is still read.
    EXPECT_EQ(image->pixelIndex(1, 0), 3);
}

// Reading for the screen in one step gives what reading and then converting gives, for every
// layout the reader knows, opaque and with a see-through entry.
TEST(BmpReaderTest, ReadingForTheScreenMatchesReadingThenConverting)
{
    BmpBuilder shortPalette = BmpBuilder::indexed(7, 3, {0, 1, 2, 200, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19});
    // With only 16 entries, indices 16 to 19 and 200 have no palette colour, so both readers have
    // to cover for the missing entries.
    shortPalette.palette.resize(16);          // index 200 lies past the palette
    BmpBuilder topDown = threeByTwo();
    topDown.topDown = true;
    BmpBuilder bare = threeByTwo();
    bare.fileHeader = false;
    BmpBuilder trueColour;
    trueColour.width = 2;
    trueColour.height = 2;
    trueColour.bitsPerPixel = 24;
    trueColour.pixels = {0x112233, 0x445566, 0x778899, 0xAABBCC};
    std::string runLength = BmpBuilder::indexed(4, 2, std::vector<std::uint32_t>(8, 0)).build();
    runLength.resize(runLength.size() - 8);
    runLength[30] = 1;
    runLength += std::string("\x04\x07\x00\x00\x00\x04\x02\x03\x04\x05\x00\x01", 12);
    const std::pair<const char*, std::string> files[] = {
        {"bottom-up, padded rows", threeByTwo().build()}, {"top-down", topDown.build()},
        {"no file header", bare.build()},                  {"short palette", shortPalette.build()},
        {"24-bit", trueColour.build()},                    {"run-length", runLength}};
    for (const auto& [name, bytes] : files) {
        // -1 stands for an opaque picture; 0 and 3 are two different palette indices used as the
        // see-through entry.
        for (const int seeThrough : {-1, 0, 3}) {
            const auto direct = BmpReader::readForScreen(bytes, seeThrough);
            const auto read = BmpReader::read(bytes);
            ASSERT_TRUE(direct && read) << name;
            const QImage converted = screenPicture(*read, seeThrough);
            // Both the format and every pixel must agree.
            EXPECT_EQ(direct->format(), converted.format()) << name << " " << seeThrough;
            EXPECT_EQ(*direct, converted) << name << " " << seeThrough;
        }
    }
    // readForScreen refuses every truncated copy, just as read does.
    const std::string whole = threeByTwo().build();
    for (size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(BmpReader::readForScreen(whole.substr(0, length))) << length;
    // shape() gives the width, height and bit depth taken from the header of the threeByTwo file.
    const auto shape = BmpReader::shape(whole);
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->width, 3);
    EXPECT_EQ(shape->height, 2);
    EXPECT_EQ(shape->bitsPerPixel, 8);
}
