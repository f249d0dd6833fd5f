#pragma once
// Writes single-image 8-bit icon files (.ico): ICONDIR, one ICONDIRENTRY, then a DIB whose
// height is doubled to cover the colour bits and the 1-bit AND mask. Pixels with the palette's
// transparent index get AND bit 1 and colour index 0, as the icon format wants.

#include "pictures/IndexedImage.h"

#include <cstdint>
#include <vector>

namespace demo_media {

std::vector<std::uint8_t> encodeIco8(const IndexedImage& image);

}  // namespace demo_media
