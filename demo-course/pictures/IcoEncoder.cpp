/*
 * Turns an IndexedImage into the bytes of a one-image 8-bit icon file, written in file order. The
 * order is the directory and its one entry, the 40-byte bitmap header, the palette as
 * blue-green-red-zero quads, the colour rows, then the mask rows. All sizes are worked out first
 * so the entry and header can state them.
 */
#include "pictures/IcoEncoder.h"

#include "pictures/BmpEncoder.h"
#include "pictures/LittleEndian.h"

#include <stdexcept>

namespace demo_media {

std::vector<std::uint8_t> encodeIco8(const IndexedImage& image) {
    // Sizes over 256 don't fit the entry's one-byte fields, and a pixel count other than width ×
    // height would send at() out of range.
    if (image.width <= 0 || image.height <= 0 || image.width > 256 || image.height > 256 ||
        image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
        throw std::invalid_argument("encodeIco8: unusable icon size");

    const int colourStride = bmpRowStride(image.width);
    // Mask rows hold one bit per pixel, padded to whole 32-bit words: width 20 gives (51 / 32) × 4
    // = 4 bytes.
    const int maskStride = ((image.width + 31) / 32) * 4;
    const std::uint32_t dibBytes = 40 + kBmpPaletteBytes +
                                   static_cast<std::uint32_t>(colourStride + maskStride) * image.height;

    std::vector<std::uint8_t> out;
    putLe16(out, 0);
    putLe16(out, 1);  // icon
    putLe16(out, 1);  // one image
    // 256 wraps to 0, which is how the format writes 256 in one byte.
    out.push_back(static_cast<std::uint8_t>(image.width % 256));
    out.push_back(static_cast<std::uint8_t>(image.height % 256));
    out.push_back(0);  // 256 colours
    out.push_back(0);
    putLe16(out, 1);
    putLe16(out, 8);
    putLe32(out, dibBytes);
    // The bitmap begins right after the 6-byte directory and the single 16-byte entry.
    putLe32(out, 6 + 16);

    putLe32(out, 40);
    putLe32(out, static_cast<std::uint32_t>(image.width));
    putLe32(out, static_cast<std::uint32_t>(image.height * 2));
    putLe16(out, 1);
    putLe16(out, 8);
    putLe32(out, 0);
    // Counts both the colour rows and the mask rows.
    putLe32(out, static_cast<std::uint32_t>(colourStride + maskStride) * image.height);
    putLe32(out, 0);
    putLe32(out, 0);
    putLe32(out, 256);
    putLe32(out, 0);
    for (QRgb c : image.palette) {
        out.push_back(static_cast<std::uint8_t>(qBlue(c)));
        out.push_back(static_cast<std::uint8_t>(qGreen(c)));
        out.push_back(static_cast<std::uint8_t>(qRed(c)));
        out.push_back(0);
    }
    // Bitmap rows are stored bottom row first, so y counts down; each row is padded with zeros to
    // colourStride.
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t idx = image.at(x, y);
            out.push_back(idx == kTransparentIndex ? 0 : idx);
        }
        out.insert(out.end(), static_cast<std::size_t>(colourStride - image.width), 0);
    }
    for (int y = image.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(maskStride), 0);
        for (int x = 0; x < image.width; ++x)
            if (image.at(x, y) == kTransparentIndex) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

}  // namespace demo_media
