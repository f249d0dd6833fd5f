#pragma once
// Pictures of the demo course's shape-and-measures and handling-data pages whose file names
// start with "sd": right-angled triangles, squares on their sides, rectangles, tally
// charts, spinners, bags of counters and tree diagrams.

#include <QPainter>

#include <string>

namespace demo_media {

// Draws the picture of that stem (file name without extension) and returns true, or returns
// false and draws nothing when the stem is not one of these pictures.
bool drawShapeDataContent(QPainter& p, const std::string& stem);

}  // namespace demo_media
