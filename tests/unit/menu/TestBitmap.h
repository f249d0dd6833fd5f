#pragma once
#include <string>

// The bytes of an 8-bit Windows bitmap of one palette colour, for pictures on a test volume.
// Palette entry 10 is the see-through colour of sprites.
std::string testBitmap(int width, int height, int paletteIndex);
