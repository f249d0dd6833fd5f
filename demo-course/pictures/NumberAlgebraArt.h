#pragma once
// Pictures of the demo course's Number and Algebra pages (files named "na..."): ratio bars,
// a rounding number line, index boxes, matchstick patterns, straight-line graphs and like terms.

#include <QPainter>
#include <QPointF>

#include <string>

namespace demo_media {

// Squared paper for graphs: one unit is ux pixels across and uy pixels up from the origin.
struct Grid {
    QPointF origin;
    double ux, uy;
    QPointF at(double x, double y) const { return {origin.x() + x * ux, origin.y() - y * uy}; }
};

// White squared paper from (xFrom, yFrom) to (xTo, yTo) in units, with both axes drawn.
void gridLines(QPainter& p, const Grid& g, int xFrom, int xTo, int yFrom, int yTo);

// Draws the picture whose file stem is 'stem'; false when the stem is not one of these pictures.
bool drawNumberAlgebraContent(QPainter& p, const std::string& stem);

}  // namespace demo_media
