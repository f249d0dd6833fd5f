/*
 * Tests encodeBmp8, which writes an IndexedImage as an uncompressed 8-bit BMP. An IndexedImage
 * holds a width, a height, a palette and one palette index per pixel. The size cases use widths
 * that need 0 to 3 padding bytes per row. Each case checks the header fields, the bottom-up padded
 * rows, and that Qt decodes the same indices. Separate tests check the palette's byte order and
 * the refusal of images whose pixel count does not match their size.
 */
#include "pictures/BmpEncoder.h"

#include "support/QtTestApp.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace demo_media;

namespace {

std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    // The last byte is widened to 32 bits before the 24-bit shift, so a value of 128 or more is
    // not shifted into int's sign bit.
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// A picture whose every pixel index says where it is: index = 10 * row + column + 1.
IndexedImage numbered(int w, int h) {
    IndexedImage img;
    img.width = w;
    img.height = h;
    img.palette = demoPalette();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.pixels.push_back(static_cast<std::uint8_t>(10 * y + x + 1));
    return img;
}

// A 14-byte file header, a 40-byte info header and 256 four-byte palette entries put the pixels at
// byte 1078.
constexpr std::size_t kPixelsAt = 14 + 40 + 1024;

}  // namespace

// stride is the row length rounded up to a multiple of 4: width 5 gives 8 and width 9 gives 12.
struct BmpSizeCase { int width, height, stride; };

class BmpEncoderSizes : public ::testing::TestWithParam<BmpSizeCase> {};

TEST_P(BmpEncoderSizes, HeaderFieldsDescribeAnUncompressed8BitBottomUpPicture) {
    const auto [w, h, stride] = GetParam();
    const auto bytes = encodeBmp8(numbered(w, h));
    ASSERT_EQ(bytes.size(), kPixelsAt + static_cast<std::size_t>(stride) * h);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(le32(bytes, 2), bytes.size());   // file size
    EXPECT_EQ(le32(bytes, 6), 0u);             // reserved
    EXPECT_EQ(le32(bytes, 10), kPixelsAt);     // pixel offset
    EXPECT_EQ(le32(bytes, 14), 40u);           // BITMAPINFOHEADER
    EXPECT_EQ(le32(bytes, 18), static_cast<std::uint32_t>(w));
    EXPECT_EQ(le32(bytes, 22), static_cast<std::uint32_t>(h));  // positive: bottom-up
    EXPECT_EQ(le16(bytes, 26), 1);             // planes
    EXPECT_EQ(le16(bytes, 28), 8);             // bits per pixel
    EXPECT_EQ(le32(bytes, 30), 0u);            // BI_RGB
    // The image size field counts the padding, stride times height.
    EXPECT_EQ(le32(bytes, 34), static_cast<std::uint32_t>(stride * h));
    EXPECT_EQ(le32(bytes, 46), 256u);          // colours used
}

TEST_P(BmpEncoderSizes, RowsAreStoredBottomUpAndPaddedWithZeros) {
    const auto [w, h, stride] = GetParam();
    const auto bytes = encodeBmp8(numbered(w, h));
    for (int fileRow = 0; fileRow < h; ++fileRow) {
        // The first stored row is the picture's bottom row.
        const int pictureRow = h - 1 - fileRow;
        const std::size_t start = kPixelsAt + static_cast<std::size_t>(fileRow) * stride;
        for (int x = 0; x < w; ++x) EXPECT_EQ(bytes[start + x], 10 * pictureRow + x + 1) << "row " << pictureRow;
        for (int pad = w; pad < stride; ++pad) EXPECT_EQ(bytes[start + pad], 0) << "padding of row " << pictureRow;
    }
}

// Qt decodes the file independently of the encoder, and pixelIndex reads rows top-down.
TEST_P(BmpEncoderSizes, QtReadsTheSamePixelsBack) {
    ensureQtApplication();
    const auto [w, h, stride] = GetParam();
    const IndexedImage source = numbered(w, h);
    const auto bytes = encodeBmp8(source);
    const QImage read = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "BMP");
    ASSERT_FALSE(read.isNull());
    ASSERT_EQ(read.format(), QImage::Format_Indexed8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) EXPECT_EQ(read.pixelIndex(x, y), source.at(x, y));
}

INSTANTIATE_TEST_SUITE_P(OddAndEvenWidths, BmpEncoderSizes,
                         ::testing::Values(BmpSizeCase{1, 1, 4}, BmpSizeCase{2, 3, 4}, BmpSizeCase{3, 2, 4},
                                           BmpSizeCase{4, 2, 4}, BmpSizeCase{5, 3, 8}, BmpSizeCase{7, 1, 8},
                                           BmpSizeCase{9, 2, 12}));

// The palette starts right after the two headers, at byte 54. qRgb(0x11, 0x22, 0x33) must appear
// as 33 22 11 00.
TEST(BmpEncoder, PaletteIsWrittenAsBlueGreenRedZero) {
    IndexedImage img = numbered(1, 1);
    img.palette[0] = qRgb(0x11, 0x22, 0x33);
    img.palette[255] = qRgb(0xAA, 0xBB, 0xCC);
    const auto bytes = encodeBmp8(img);
    EXPECT_EQ(bytes[54], 0x33);
    EXPECT_EQ(bytes[55], 0x22);
    EXPECT_EQ(bytes[56], 0x11);
    EXPECT_EQ(bytes[57], 0x00);
    EXPECT_EQ(bytes[54 + 4 * 255], 0xCC);
    EXPECT_EQ(bytes[54 + 4 * 255 + 2], 0xAA);
    // numbered uses demoPalette, whose transparent entry is expected to be magenta.
    EXPECT_EQ(bytes[54 + 4 * kTransparentIndex], 0xFF);      // magenta: blue
    EXPECT_EQ(bytes[54 + 4 * kTransparentIndex + 1], 0x00);  // green
    EXPECT_EQ(bytes[54 + 4 * kTransparentIndex + 2], 0xFF);  // red
}

TEST(BmpEncoder, RefusesAPictureWhosePixelsDoNotMatchItsSize) {
    IndexedImage img = numbered(3, 3);
    img.pixels.pop_back();
    // The image is one pixel short of 3 by 3.
    EXPECT_THROW(encodeBmp8(img), std::invalid_argument);
    IndexedImage empty;
    // A default-constructed image is refused too.
    EXPECT_THROW(encodeBmp8(empty), std::invalid_argument);
}
