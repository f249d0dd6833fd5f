#pragma once
// Pictures of the demo course's Number and Algebra pages (files named "na..."): ratio bars,
// a rounding number line, index boxes, matchstick patterns, straight-line graphs and like terms.

#include <QPainter>

#include <string>

namespace demo_media {

// Draws the picture whose file stem is 'stem'; false when the stem is not one of these pictures.
bool drawNumberAlgebraContent(QPainter& p, const std::string& stem);

}  // namespace demo_media
