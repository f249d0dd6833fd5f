#include "pictures/IcoEncoder.h"

#include "support/QtTestApp.h"

#include <QImage>

#include <gtest/gtest.h>

using namespace demo_media;

namespace {

std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

// 32 x 32, transparent except an opaque red square in the top-left 8 x 8 corner.
IndexedImage cornerSquare() {
    IndexedImage img;
    img.width = img.height = 32;
    img.palette = demoPalette();
    img.pixels.assign(32 * 32, kTransparentIndex);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) img.pixels[y * 32 + x] = Red;
    return img;
}

}  // namespace

TEST(IcoEncoder, DirectoryAndHeaderDescribeOne8BitIcon) {
    const auto bytes = encodeIco8(cornerSquare());
    EXPECT_EQ(bytes[2], 1);   // type: icon
    EXPECT_EQ(bytes[4], 1);   // one image
    EXPECT_EQ(bytes[6], 32);  // width
    EXPECT_EQ(bytes[7], 32);  // height
    EXPECT_EQ(le32(bytes, 18), 22u);                       // image offset
    EXPECT_EQ(le32(bytes, 14), bytes.size() - 22);         // image bytes
    EXPECT_EQ(le32(bytes, 22 + 8), 64u);                   // DIB height covers colour and mask
    EXPECT_EQ(bytes[22 + 14], 8);                          // bits per pixel
}

TEST(IcoEncoder, TransparentPixelsAreMaskedAndBlackInTheColourBits) {
    const auto bytes = encodeIco8(cornerSquare());
    const std::size_t colours = 22 + 40 + 1024;
    const std::size_t mask = colours + 32 * 32;
    // File rows are bottom-up: the last stored row is the picture's top row.
    const std::size_t topRow = colours + 31 * 32;
    EXPECT_EQ(bytes[topRow + 0], Red);
    EXPECT_EQ(bytes[topRow + 8], 0);  // transparent: colour index 0
    const std::size_t topMask = mask + 31 * 4;
    EXPECT_EQ(bytes[topMask], 0x00);      // first 8 pixels opaque
    EXPECT_EQ(bytes[topMask + 1], 0xFF);  // the rest transparent
    EXPECT_EQ(bytes[mask], 0xFF);         // bottom row: all transparent
    EXPECT_EQ(bytes.size(), mask + 32 * 4);
}

TEST(IcoEncoder, QtReadsTheIconWithItsTransparency) {
    ensureQtApplication();
    const auto bytes = encodeIco8(cornerSquare());
    const QImage read = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "ICO");
    if (read.isNull()) GTEST_SKIP() << "no icon reader plugin on this machine";
    EXPECT_EQ(read.size(), QSize(32, 32));
    EXPECT_EQ(qAlpha(read.pixel(20, 20)), 0);
    EXPECT_EQ(read.pixel(2, 2), qRgb(255, 0, 0));
}
