#pragma once
#include <cstdint>
#include <string>

// Small media files for the learning-point tests, written byte by byte.
namespace lptest {

// An 8-bit bitmap filled with one palette index. Index 10 is the see-through colour of sprites;
// the palette gives 0 white, 1 black, 2 red, 3 green, 10 magenta.
std::string bitmap8(int width, int height, std::uint8_t fill);
// A 24-bit bitmap, which sprites refuse.
std::string bitmap24(int width, int height);
// A mono 16-bit PCM WAV file lasting `milliseconds` at 8000 frames per second.
std::string wav(int milliseconds);

} // namespace lptest
