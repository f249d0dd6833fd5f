/*
 * Encodes an IndexedImage as an 8-bit palettised BMP: the two headers, the palette, then the rows
 * from last to first, each padded to four bytes. encodeBmp8 first checks that the pixel count
 * equals width × height and throws invalid_argument if it does not.
 */
#include "pictures/BmpEncoder.h"

#include "pictures/LittleEndian.h"

#include <stdexcept>

namespace demo_media {

// Rounds up to a multiple of 4: width 5 gives 8, and width 8 stays 8.
int bmpRowStride(int width) { return (width + 3) / 4 * 4; }

std::vector<std::uint8_t> encodeBmp8(const IndexedImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
        throw std::invalid_argument("encodeBmp8: picture size and pixel count disagree");

    const int stride = bmpRowStride(image.width);
    const std::uint32_t imageBytes = static_cast<std::uint32_t>(stride) * image.height;
    // Pixels start after 54 header bytes and 1024 palette bytes, at byte 1078.
    const std::uint32_t offset = kBmpHeaderBytes + kBmpPaletteBytes;

    std::vector<std::uint8_t> out;
    out.reserve(offset + imageBytes);
    // BITMAPFILEHEADER
    out.push_back('B');
    out.push_back('M');
    putLe32(out, offset + imageBytes);
    putLe16(out, 0);
    putLe16(out, 0);
    putLe32(out, offset);
    // BITMAPINFOHEADER; a positive height means the rows are stored bottom-up.
    putLe32(out, 40);
    putLe32(out, static_cast<std::uint32_t>(image.width));
    putLe32(out, static_cast<std::uint32_t>(image.height));
    putLe16(out, 1);
    putLe16(out, 8);
    putLe32(out, 0);  // BI_RGB
    putLe32(out, imageBytes);
    putLe32(out, 3780);  // 96 dots per inch
    putLe32(out, 3780);
    putLe32(out, 256);
    putLe32(out, 0);
    // Each entry is written as blue, green, red and a zero byte. The offset above holds only when
    // the palette has exactly 256 entries.
    for (QRgb c : image.palette) {
        out.push_back(static_cast<std::uint8_t>(qBlue(c)));
        out.push_back(static_cast<std::uint8_t>(qGreen(c)));
        out.push_back(static_cast<std::uint8_t>(qRed(c)));
        out.push_back(0);
    }
    // Rows go from the last to the first. Each row is followed by stride - width zero bytes: width
    // 5 adds 3.
    for (int y = image.height - 1; y >= 0; --y) {
        const auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
        out.insert(out.end(), row, row + image.width);
        out.insert(out.end(), static_cast<std::size_t>(stride - image.width), 0);
    }
    return out;
}

}  // namespace demo_media
