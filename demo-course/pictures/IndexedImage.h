#pragma once
// A palettised picture in memory: one palette index per pixel, rows top to bottom.

#include "pictures/DemoPalette.h"

#include <cstdint>
#include <vector>

namespace demo_media {

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height indices, top row first
    Palette palette{};

    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace demo_media
