#pragma once
// Writes 8-bit palettised BMP/DIB files: BITMAPFILEHEADER, BITMAPINFOHEADER, a full
// 256-entry palette and bottom-up rows padded to four bytes, uncompressed.
// The same bytes serve for ".bmp" and ".dib" files.

#include "pictures/IndexedImage.h"

#include <cstdint>
#include <vector>

namespace demo_media {

constexpr int kBmpHeaderBytes = 14 + 40;
constexpr int kBmpPaletteBytes = 256 * 4;

int bmpRowStride(int width);
std::vector<std::uint8_t> encodeBmp8(const IndexedImage& image);

}  // namespace demo_media
