#pragma once
// Small drawing vocabulary shared by the artists: outlined limbs, blobs and shapes in the
// friendly thick-outline style of the tutors, and text in the program's sans-serif face.

#include "pictures/DemoPalette.h"

#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <initializer_list>

namespace demo_media::cartoon {

// A limb or stick along the points: dark outline one pixel wider on each side, then the fill.
void limb(QPainter& p, std::initializer_list<QPointF> points, double width, const QColor& fill);
void blob(QPainter& p, const QRectF& box, const QColor& fill);
void shape(QPainter& p, const QPainterPath& path, const QColor& fill, double outline = 1.0);
void box(QPainter& p, const QRectF& box, double radius, const QColor& fill, double outline = 1.0);
void dot(QPainter& p, QPointF centre, double radius, const QColor& colour);
void line(QPainter& p, QPointF a, QPointF b, const QColor& colour, double width = 1.0);
void text(QPainter& p, const QRectF& where, const QString& s, int pixelSize, const QColor& colour,
          bool bold = true, int flags = Qt::AlignCenter);
// The point at fraction t of the way from a to b.
QPointF mix(QPointF a, QPointF b, double t);
// A two-segment arm from shoulder to hand, bent outwards by 'bend' pixels at the elbow.
void arm(QPainter& p, QPointF shoulder, QPointF hand, double bend, double width, const QColor& sleeve,
         const QColor& skin);

}  // namespace demo_media::cartoon
