/*
 * Implements the shared cartoon drawing helpers on top of QPainter. The drawing helpers save the
 * painter, set their own pen and brush, draw, and restore, so the caller's pen, brush and font are
 * left as they were. Outlined strokes come from drawing the same polyline twice: a wider outline
 * pen first, then the fill pen on top. Text resolves its font family once through sansFamily. arm
 * builds a bent arm by combining mix, limb and blob.
 */
#include "pictures/Cartoon.h"

#include <QFont>
#include <QFontDatabase>
#include <QPolygonF>

#include <cmath>

namespace demo_media::cartoon {

namespace {

// Each family name is resolved once, on the first call, and kept in a function static. If a font
// file can't be added or names no family, the regular face falls back to the generic "Sans Serif"
// and the bold face falls back to whatever regular resolved to.
QString sansFamily(bool bold) {
    static const QString regular = [] {
        const int id = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf");
        const QStringList f = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        return f.isEmpty() ? QString("Sans Serif") : f.first();
    }();
    static const QString heavy = [] {
        const int id = QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf");
        const QStringList f = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
        return f.isEmpty() ? regular : f.first();
    }();
    return bold ? heavy : regular;
}

// Round caps and joins keep the ends and corners of the doubled limb strokes smooth.
QPen roundPen(const QColor& c, double w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

}  // namespace

void limb(QPainter& p, std::initializer_list<QPointF> points, double width, const QColor& fill) {
    QPolygonF poly;
    for (const QPointF& pt : points) poly << pt;
    p.save();
    p.setBrush(Qt::NoBrush);
    // The outline pen is 2 px wider than the fill drawn over it. For example, width 6 lays an 8 px
    // dark stroke under a 6 px fill.
    p.setPen(roundPen(ink(Outline), width + 2.0));
    p.drawPolyline(poly);
    p.setPen(roundPen(fill, width));
    p.drawPolyline(poly);
    p.restore();
}

void blob(QPainter& p, const QRectF& r, const QColor& fill) {
    p.save();
    p.setPen(roundPen(ink(Outline), 1.0));
    p.setBrush(fill);
    p.drawEllipse(r);
    p.restore();
}

void shape(QPainter& p, const QPainterPath& path, const QColor& fill, double outline) {
    p.save();
    // An outline of 0 or less gives a fill with no edge.
    if (outline > 0) p.setPen(roundPen(ink(Outline), outline));
    else p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void box(QPainter& p, const QRectF& r, double radius, const QColor& fill, double outline) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    shape(p, path, fill, outline);
}

void dot(QPainter& p, QPointF c, double radius, const QColor& colour) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(c, radius, radius);
    p.restore();
}

void line(QPainter& p, QPointF a, QPointF b, const QColor& colour, double width) {
    p.save();
    p.setPen(roundPen(colour, width));
    p.drawLine(a, b);
    p.restore();
}

void text(QPainter& p, const QRectF& where, const QString& s, int pixelSize, const QColor& colour, bool bold,
          int flags) {
    QFont f(sansFamily(bold));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    p.save();
    p.setFont(f);
    p.setPen(colour);
    p.drawText(where, flags, s);
    p.restore();
}

QPointF mix(QPointF a, QPointF b, double t) { return a + (b - a) * t; }

void arm(QPainter& p, QPointF shoulder, QPointF hand, double bend, double width, const QColor& sleeve,
         const QColor& skin) {
    const QPointF mid = mix(shoulder, hand, 0.5);
    const QPointF d = hand - shoulder;
    const double len = std::hypot(d.x(), d.y());
    // This is the unit perpendicular to the shoulder-hand line. For points less than 0.01 apart it
    // is zero, so the elbow stays on the midpoint instead of dividing by a tiny length. For
    // example, shoulder (0,0) and hand (10,0) give normal (0,1), so bend 4 puts the elbow at
    // (5,4).
    QPointF normal = len > 0.01 ? QPointF(-d.y() / len, d.x() / len) : QPointF(0, 0);
    const QPointF elbow = mid + normal * bend;
    // The sleeve stops 80% of the way from elbow to hand; the round hand blob is then drawn
    // centred on the hand point.
    limb(p, {shoulder, elbow, mix(elbow, hand, 0.8)}, width, sleeve);
    blob(p, QRectF(hand.x() - width * 0.6, hand.y() - width * 0.6, width * 1.2, width * 1.2), skin);
}

}  // namespace demo_media::cartoon
