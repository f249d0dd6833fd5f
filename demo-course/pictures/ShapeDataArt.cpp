/*
 * Draws the course's "sd" pictures with Qt: shape-and-measures diagrams (right-angled triangles,
 * squares on their sides, rectangles of squares, a ladder) and handling-data diagrams (a
 * probability scale, bags of counters, tally tables, a spinner, tree diagrams). Local helpers
 * build closed polygons, labels, dashed lines and angle marks on top of the cartoon drawing calls.
 * The picture functions use them at fixed coordinates, and several take a parameter so that one
 * function serves each stage of a page. A static table built on first use maps each stem to a
 * drawing callable, and drawShapeDataContent hands that table and the stem to drawWithArtist.
 */
#include "pictures/ShapeDataArt.h"

#include "pictures/Cartoon.h"
#include "pictures/ContentPicture.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace demo_media {

namespace {

using namespace cartoon;

// Used only to turn the radians from std::atan2 into the degrees that QPainter::drawArc expects.
constexpr double kPi = 3.14159265358979323846;

// --- Drawing vocabulary of these pictures -------------------------------------------------

void polygon(QPainter& p, const std::vector<QPointF>& points, const QColor& fill, double outline = 1.5) {
    // The path is closed back to the first point, so callers list each corner once; the outline
    // width goes to shape.
    QPolygonF poly;
    for (const QPointF& pt : points) poly << pt;
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    shape(p, path, fill, outline);
}

// A label centred on a point.
void say(QPainter& p, QPointF centre, const QString& s, int pixelSize = 11, const QColor& colour = ink(Outline),
         bool bold = true) {
    // A fixed 80 by 16 box centred on the point, so a label is placed by its middle whatever its
    // length.
    text(p, QRectF(centre.x() - 40, centre.y() - 8, 80, 16), s, pixelSize, colour, bold);
}

// A label whose left (or right) edge is fixed, for text near a picture's border.
void sayFrom(QPainter& p, QPointF leftMiddle, const QString& s, int pixelSize = 11, const QColor& colour = ink(Outline),
             int align = Qt::AlignLeft) {
    // With Qt::AlignRight the 120-wide box ends at the given x instead of starting there, so the
    // text's right edge sits on that point. Any other value keeps the point as the left edge.
    const double x = align == Qt::AlignRight ? leftMiddle.x() - 120 : leftMiddle.x();
    text(p, QRectF(x, leftMiddle.y() - 8, 120, 16), s, pixelSize, colour, true, align | Qt::AlignVCenter);
}

void dashed(QPainter& p, QPointF a, QPointF b, const QColor& colour, double width = 1.2) {
    p.save();
    // Qt measures a dash pattern in pen widths, so {3, 2} gives dashes three widths long with gaps
    // of two. The flat cap keeps each dash from growing past that length, and save and restore
    // leave the caller's pen unchanged.
    QPen pen(colour, width, Qt::DashLine, Qt::FlatCap);
    pen.setDashPattern({3, 2});
    p.setPen(pen);
    p.drawLine(a, b);
    p.restore();
}

QPointF unit(QPointF v) {
    // A zero-length input returns the zero vector rather than dividing by zero, so a corner mark
    // whose side coincides with the corner collapses to a point.
    const double len = std::hypot(v.x(), v.y());
    return len > 0 ? v / len : QPointF(0, 0);
}

// The small square that marks a right angle at a corner, along the two sides that meet there.
void rightAngleMark(QPainter& p, QPointF corner, QPointF alongA, QPointF alongB, double size = 8) {
    // a and b run size pixels from the corner along each side. The polyline draws only the two
    // inner edges of the small square, because the sides themselves give the other two.
    const QPointF a = unit(alongA - corner) * size, b = unit(alongB - corner) * size;
    p.save();
    p.setPen(QPen(ink(Outline), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({corner + a, corner + a + b, corner + b}));
    p.restore();
}

// An arc marking the angle at a vertex, from the direction of one side to the other.
void angleArc(QPainter& p, QPointF vertex, QPointF toA, QPointF toB, double radius, const QColor& colour) {
    // Screen y grows downward, so dy is negated to get mathematical angles, anticlockwise from
    // east, which drawArc takes in sixteenths of a degree. In namedSides, toA due east gives 0 and
    // toB at (+88, -66) gives about 36.87, a span of 589 sixteenths. If b is less than a, the span
    // is negative and the arc runs clockwise.
    const double a = std::atan2(-(toA.y() - vertex.y()), toA.x() - vertex.x()) * 180 / kPi;
    const double b = std::atan2(-(toB.y() - vertex.y()), toB.x() - vertex.x()) * 180 / kPi;
    p.save();
    p.setPen(QPen(colour, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(vertex.x() - radius, vertex.y() - radius, 2 * radius, 2 * radius), static_cast<int>(a * 16),
              static_cast<int>((b - a) * 16));
    p.restore();
}

// A square (or any parallelogram) from a corner and two edge vectors, divided into n by n cells.
void gridSquare(QPainter& p, QPointF corner, QPointF e1, QPointF e2, int n, const QColor& fill) {
    // The filled outline comes first, then n - 1 thin lines each way at fractions i/n of the
    // edges. The cells therefore stay true on tilted edges such as the hypotenuse square, and an n
    // of 1 gives only the outline.
    polygon(p, {corner, corner + e1, corner + e1 + e2, corner + e2}, fill, 1.5);
    for (int i = 1; i < n; ++i) {
        const double t = static_cast<double>(i) / n;
        line(p, corner + e1 * t, corner + e1 * t + e2, ink(Outline, 110), 0.8);
        line(p, corner + e2 * t, corner + e2 * t + e1, ink(Outline, 110), 0.8);
    }
}

// A right-angled triangle with the right angle at c; the sides are drawn in the given colours.
struct Triangle {
    // triangle puts its right-angle mark at c, so every caller must put the right-angled corner
    // there.
    QPointF a, b, c;  // c is the right angle
};

void triangle(QPainter& p, const Triangle& t, const QColor& fill) {
    polygon(p, {t.a, t.b, t.c}, fill, 1.8);
    rightAngleMark(p, t.c, t.a, t.b);
}

// --- Shape, space and measures ------------------------------------------------------------

// The 3, 4, 5 triangle with the squares on its sides: 1 shows the square on 3, 2 adds the
// square on 4, 3 adds the square on the hypotenuse.
void squaresOnSides(QPainter& p, int shown) {
    // Each unit is 10 pixels. o is the right angle, top is 3 units above it and right is 4 units
    // to its right. Each stage adds to the one before, and the triangle is drawn last so its
    // outline lies over the squares.
    const double u = 10;
    const QPointF o(38, 78), top = o + QPointF(0, -3 * u), right = o + QPointF(4 * u, 0);
    if (shown >= 1) {
        // The square on the side of 3 lies to the left of the vertical side, from x 8 to 38.
        gridSquare(p, top, QPointF(-3 * u, 0), QPointF(0, 3 * u), 3, ink(Gold));
        say(p, o + QPointF(-1.5 * u, -1.5 * u), "9", 12);
    }
    if (shown >= 2) {
        // The square on 4 hangs below the base, from y 78 to 118.
        gridSquare(p, o, QPointF(4 * u, 0), QPointF(0, 4 * u), 4, ink(Sky));
        say(p, o + QPointF(2 * u, 2 * u), "16", 12);
    }
    if (shown >= 3) {
        const QPointF out(3 * u, -4 * u);  // at right angles to the hypotenuse, away from o
        // right - top is (40, 30) and out is (30, -40). Their dot product is zero and both are 50
        // long, five units, so the hypotenuse square gets 5 by 5 cells. top and right + out are
        // opposite corners, which places the 25 at its centre.
        gridSquare(p, top, right - top, out, 5, ink(TunicGreen));
        say(p, mix(top, right + out, 0.5), "25", 13, ink(White));
    }
    triangle(p, {top, right, o}, ink(White));
}

// A rectangle of 7 by 4 centimetre squares; rows (from the bottom) shaded as far as asked.
void rectangleOfSquares(QPainter& p, int shadedRows) {
    const double u = 10;
    const QPointF corner(6, 4);
    // Row 0 is the bottom row, at y offset 3u. The order is white ground, then shaded rows, then
    // grid lines, then the frame with a transparent fill, so the frame lies over everything.
    p.fillRect(QRectF(corner, QSizeF(7 * u, 4 * u)), ink(White));
    for (int row = 0; row < shadedRows; ++row)
        p.fillRect(QRectF(corner.x(), corner.y() + (3 - row) * u, 7 * u, u), ink(Sky));
    for (int i = 1; i < 7; ++i) line(p, corner + QPointF(i * u, 0), corner + QPointF(i * u, 4 * u), ink(Outline, 110), 0.8);
    for (int i = 1; i < 4; ++i) line(p, corner + QPointF(0, i * u), corner + QPointF(7 * u, i * u), ink(Outline, 110), 0.8);
    box(p, QRectF(corner, QSizeF(7 * u, 4 * u)), 0, Qt::transparent, 1.8);
    say(p, corner + QPointF(3.5 * u, 4 * u + 8), "7 cm", 10);
    sayFrom(p, corner + QPointF(7 * u + 4, 2 * u), "4 cm", 10);
    // The count is centred in the shaded band. For 2 rows it reads 14 at (4 - 1) * 10 = 30 below
    // the top, halfway down the band from 20 to 40.
    if (shadedRows > 0)
        say(p, corner + QPointF(3.5 * u, (4 - shadedRows / 2.0) * u), QString::number(7 * shadedRows), 11, ink(Navy));
}

// The triangle of base 8 and height 5 inside the rectangle round it.
void triangleInRectangle(QPainter& p) {
    const double u = 10;
    // bl is (6, 56), br is (86, 56) and apex is (31, 6). Three dashed sides of the enclosing
    // rectangle come first; its fourth side is the triangle's base.
    const QPointF bl(6, 56), br = bl + QPointF(8 * u, 0), apex = bl + QPointF(2.5 * u, -5 * u);
    dashed(p, bl, bl + QPointF(0, -5 * u), ink(Outline));
    dashed(p, bl + QPointF(0, -5 * u), br + QPointF(0, -5 * u), ink(Outline));
    dashed(p, br, br + QPointF(0, -5 * u), ink(Outline));
    polygon(p, {bl, br, apex}, ink(Gold), 1.8);
    // The red height drops straight from the apex to the base at x 31, where the right-angle mark
    // sits.
    dashed(p, apex, QPointF(apex.x(), bl.y()), ink(Red), 1.4);
    rightAngleMark(p, QPointF(apex.x(), bl.y()), br, apex, 6);
    say(p, mix(bl, br, 0.5) + QPointF(0, 10), "8 cm", 10);
    sayFrom(p, QPointF(apex.x() + 3, bl.y() - 2.5 * u), "5 cm", 10, ink(Red));
}

// The triangle for naming the sides from the angle x; labelled or bare.
void namedSides(QPainter& p, bool labelled) {
    const Triangle t{{8, 80}, {96, 14}, {96, 80}};  // a: the angle x, b: the top, c: the right angle
    triangle(p, t, ink(White));
    // Only the labelled form colours the three sides over the outline; the angle arc and the x
    // show in both forms.
    if (labelled) {
        line(p, t.a, t.b, ink(Red), 3);
        line(p, t.b, t.c, ink(JacketBlue), 3);
        line(p, t.a, t.c, ink(TunicGreenShade), 3);
        say(p, mix(t.a, t.b, 0.5) + QPointF(-12, -10), "hyp", 11, ink(Red));
        sayFrom(p, mix(t.b, t.c, 0.5) + QPointF(4, 0), "opp", 11, ink(JacketBlue));
        say(p, mix(t.a, t.c, 0.5) + QPointF(0, 9), "adj", 11, ink(TunicGreenShade));
    }
    angleArc(p, t.a, t.c, t.b, 18, ink(Violet));
    say(p, t.a + QPointF(26, -6), "x", 11, ink(Violet));
}

// A right-angled triangle with the angle at a, given labels for the angle and the three sides.
void labelledTriangle(QPainter& p, const Triangle& t, const QString& angle, const QString& hyp, const QString& opp,
                      const QString& adj) {
    triangle(p, t, ink(KeyBlueLight));
    angleArc(p, t.a, t.c, t.b, 16, ink(Violet));
    // An empty label skips that side. Every table entry that uses this function leaves adj blank.
    if (!angle.isEmpty()) sayFrom(p, t.a + QPointF(22, -6), angle, 10, ink(Violet));
    if (!hyp.isEmpty()) say(p, mix(t.a, t.b, 0.5) + QPointF(-14, -9), hyp, 11);
    if (!opp.isEmpty()) sayFrom(p, mix(t.b, t.c, 0.5) + QPointF(4, 0), opp, 11);
    if (!adj.isEmpty()) say(p, mix(t.a, t.c, 0.5) + QPointF(0, 9), adj, 11);
}

void hypotenuseQuestion(QPainter& p) {
    // The legs are 54 and 72 pixels for 9 and 12 cm, six pixels to a centimetre, so the drawn
    // hypotenuse of 90 pixels matches 15 cm.
    const Triangle t{{36, 26}, {108, 80}, {36, 80}};
    triangle(p, t, ink(KeyBlueLight));
    // Right alignment ends the 9 cm label 4 pixels left of the vertical side.
    sayFrom(p, mix(t.a, t.c, 0.5) + QPointF(-4, 0), "9 cm", 10, ink(Outline), Qt::AlignRight);
    say(p, mix(t.c, t.b, 0.5) + QPointF(0, 10), "12 cm", 10);
    say(p, mix(t.a, t.b, 0.5) + QPointF(8, -8), "x", 12, ink(Red));
}

void ladder(QPainter& p) {
    // The wall fills x 80 to 94 down to the ground at y 96. The ladder runs from the ground at x
    // 30 to the wall at y 14.
    const QPointF foot(30, 96), top(80, 14);
    p.fillRect(QRectF(80, 4, 14, 92), ink(Wood));
    for (int y = 10; y < 96; y += 10) line(p, {80, double(y)}, {94, double(y)}, ink(WoodDark), 0.8);
    line(p, {4, 96}, {96, 96}, ink(TunicGreenShade), 2);
    rightAngleMark(p, {80, 96}, {80, 60}, {40, 96}, 7);
    // side is a 4-pixel normal to the ladder: (top - foot) is (50, -82), which rotates to (82, 50)
    // and is then scaled. The two rails therefore lie 8 pixels apart.
    const QPointF side = unit(QPointF(-(top - foot).y(), (top - foot).x())) * 4;
    line(p, foot - side, top - side, ink(Outline), 2);
    line(p, foot + side, top + side, ink(Outline), 2);
    // The fractions 1/9 to 8/9 give 8 rungs, none at the ends.
    for (int i = 1; i < 9; ++i) line(p, mix(foot, top, i / 9.0) - side, mix(foot, top, i / 9.0) + side, ink(Outline), 1.5);
    say(p, mix(foot, top, 0.5) + QPointF(-22, -4), "6.5 m", 10, ink(Red));
    say(p, QPointF(55, 104), "2.5 m", 10);
    sayFrom(p, QPointF(98, 50), "?", 13, ink(Red), Qt::AlignLeft);
}

void rectangleQuestion(QPainter& p) {
    // 90 by 50 pixels for 9 by 5 cm, ten pixels to a centimetre.
    box(p, QRectF(6, 6, 90, 50), 0, ink(Sky), 1.8);
    say(p, QPointF(51, 66), "9 cm", 10);
    sayFrom(p, QPointF(100, 31), "5 cm", 10);
}

void triangleQuestion(QPainter& p) {
    // The base is 90 pixels and the height 54, for 10 and 6 cm. With the apex at x 35, the foot of
    // the height falls inside the base.
    const QPointF bl(8, 70), br(98, 70), apex(35, 16);
    polygon(p, {bl, br, apex}, ink(Gold), 1.8);
    dashed(p, apex, QPointF(apex.x(), bl.y()), ink(Red), 1.4);
    rightAngleMark(p, QPointF(apex.x(), bl.y()), br, apex, 6);
    say(p, QPointF(53, 80), "10 cm", 10);
    sayFrom(p, QPointF(apex.x() + 3, 46), "6 cm", 10, ink(Red));
}

// --- Handling data -------------------------------------------------------------------------

void probabilityScale(QPainter& p) {
    // The scale runs from x 12 to 222 at y 18, and the end labels are fitted to a width of 233.
    const double left = 12, right = 222, y = 18;
    line(p, {left, y}, {right, y}, ink(Outline), 2);
    const char* words[] = {"impossible", "unlikely", "even chance", "likely", "certain"};
    for (int i = 0; i <= 4; ++i) {
        // Ticks fall at 12, 64.5, 117, 169.5 and 222.
        const double x = left + (right - left) * i / 4;
        line(p, {x, y - 5}, {x, y + 5}, ink(Outline), 1.5);
        const int align = i == 0 ? Qt::AlignLeft : i == 4 ? Qt::AlignRight : Qt::AlignHCenter;
        // Each word gets a 70-wide box centred on its tick. The end words are the exception: one
        // box starts at 0 and the other ends at 233, so both stay inside the picture.
        const double boxLeft = i == 0 ? 0 : i == 4 ? 233 - 70 : x - 35;
        const double row = i % 2 == 0 ? y + 7 : y + 19;  // alternate rows, so that the words never touch
        text(p, QRectF(boxLeft, row, 70, 14), words[i], 10, ink(Outline), false, align | Qt::AlignVCenter);
    }
    say(p, {left, y - 12}, "0", 11, ink(Red));
    say(p, {(left + right) / 2, y - 12}, "1/2", 11, ink(Red));
    say(p, {right, y - 12}, "1", 11, ink(Red));
}

// A bag with counters of the given colours, laid out in rows inside it.
void bag(QPainter& p, QSizeF size, const std::vector<std::pair<Ink, int>>& counters, double radius) {
    const double w = size.width(), h = size.height();
    QPainterPath sack;
    // The sack is two curves from the neck at 0.3 and 0.7 of the width down to the bottom middle.
    // A dark line then crosses the neck.
    sack.moveTo(w * 0.3, 10);
    sack.cubicTo(w * 0.05, h * 0.35, 2, h - 4, w * 0.5, h - 2);
    sack.cubicTo(w - 2, h - 4, w * 0.95, h * 0.35, w * 0.7, 10);
    sack.closeSubpath();
    shape(p, sack, ink(WoodLight), 1.8);
    line(p, {w * 0.3, 10}, {w * 0.7, 10}, ink(WoodDark), 3);
    // The colour and count pairs expand into one list in the order given, so the first colours
    // fill the bottom rows.
    std::vector<Ink> all;
    for (const auto& [colour, n] : counters)
        for (int i = 0; i < n; ++i) all.push_back(colour);
    // Counters sit gap apart, a diameter plus 2. A row holds as many as fit in 72 per cent of the
    // width, but never fewer than one. For sdbag, a width of 80 and radius 6 give a gap of 14 and
    // 57.6 / 14, so 4 per row, centred from x 19.
    const double gap = radius * 2 + 2;
    const int perRow = std::max(1, static_cast<int>((w * 0.72) / gap));
    const double left = (w - perRow * gap) / 2 + radius + 1;
    // Rows start at the bottom and move up by gap whenever a new row begins. sdbag's 10 counters
    // make rows of 4, 4 and 2 at y 76, 62 and 48.
    double y = h - 8 - radius;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const int column = static_cast<int>(i % perRow);
        if (i > 0 && column == 0) y -= gap;
        blob(p, QRectF(left + column * gap - radius, y - radius, radius * 2, radius * 2), ink(all[i]));
    }
}

// Tally marks for a count: gates of four strokes with one across them, then single strokes.
void tally(QPainter& p, QPointF start, int count, double height) {
    // Each gate is four strokes 4 pixels apart with a diagonal from below the first to above the
    // last, and the next group starts 24 pixels on. A count of 9 draws one gate and four strokes,
    // 10 draws two gates, and 0 draws nothing.
    double x = start.x();
    const QColor c = ink(Outline);
    for (int gate = 0; gate < count / 5; ++gate) {
        for (int s = 0; s < 4; ++s) line(p, {x + s * 4, start.y()}, {x + s * 4, start.y() + height}, c, 1.5);
        line(p, {x - 2, start.y() + height - 2}, {x + 14, start.y() + 2}, c, 1.5);
        x += 24;
    }
    for (int s = 0; s < count % 5; ++s) line(p, {x + s * 4, start.y()}, {x + s * 4, start.y() + height}, c, 1.5);
}

struct TallyRow {
    const char* name;
    int count;
};

void tallyTable(QPainter& p, QSizeF size, const char* heading, const std::vector<TallyRow>& rows, bool frequencies) {
    // With frequencies, the tally column is the width less the name column and 66 for the
    // frequency column; without them, less 2. For sdtally, 234 gives a 112-wide tally column and a
    // table 232 wide. For sdq45t, 180 gives 122 and 178.
    const double rowHeight = 15, nameWidth = 56, tallyWidth = frequencies ? size.width() - nameWidth - 66 : size.width() - nameWidth - 2;
    const double width = nameWidth + tallyWidth + (frequencies ? 64 : 0);
    // The height is one heading row plus one row per entry, 15 each. sdtally's 5 rows give 75,
    // which ends at 76 with the 1-pixel offset.
    box(p, QRectF(1, 1, width, rowHeight * (rows.size() + 1)), 0, ink(White), 1.2);
    // The heading fill is inset by half a pixel so the frame stays visible around it.
    p.fillRect(QRectF(1.5, 1.5, width - 1, rowHeight - 1), ink(KeyBlueLight));
    const auto column = [&](double x) { line(p, {x, 1}, {x, 1 + rowHeight * (rows.size() + 1)}, ink(Outline), 1); };
    column(1 + nameWidth);
    if (frequencies) column(1 + nameWidth + tallyWidth);
    text(p, QRectF(4, 1, nameWidth - 4, rowHeight), heading, 10, ink(Outline), true, Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(1 + nameWidth, 1, tallyWidth, rowHeight), "Tally", 10, ink(Outline));
    if (frequencies) text(p, QRectF(1 + nameWidth + tallyWidth, 1, 64, rowHeight), "Frequency", 10, ink(Outline));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const double top = 1 + rowHeight * (r + 1);
        line(p, {1, top}, {1 + width, top}, ink(Outline), 1);
        text(p, QRectF(4, top, nameWidth - 4, rowHeight), rows[r].name, 10, ink(Outline), false,
             Qt::AlignLeft | Qt::AlignVCenter);
        // Marks start 8 pixels into the tally column and 3 below the row top, and they are 9 high.
        tally(p, {1 + nameWidth + 8, top + 3}, rows[r].count, rowHeight - 6);
        if (frequencies)
            text(p, QRectF(1 + nameWidth + tallyWidth, top, 64, rowHeight), QString::number(rows[r].count), 10, ink(Navy));
    }
}

void spinner(QPainter& p) {
    // Eight 45-degree slices: three red, four blue and one green.
    const Ink parts[] = {Red, JacketBlue, Red, JacketBlue, Red, JacketBlue, TunicGreen, JacketBlue};
    const QRectF disc(5, 5, 80, 80);
    for (int i = 0; i < 8; ++i) {
        QPainterPath slice;
        slice.moveTo(disc.center());
        // Slice i starts at 90 - 45i degrees, so slice 0 begins at the top, and each slice sweeps
        // 45 degrees clockwise.
        slice.arcTo(disc, 90 - i * 45, -45);
        slice.closeSubpath();
        shape(p, slice, ink(parts[i]), 1.5);
    }
    // The pointer and the gold hub come after the slices so they lie on top.
    limb(p, {disc.center(), disc.center() + QPointF(22, -16)}, 3, ink(Outline));
    dot(p, disc.center(), 4, ink(Gold));
}

// A two-stage tree: first-stage labels and probabilities, then the same split after each.
struct Branch {
    // The first character of label forms the outcome codes in tree; chance is printed beside the
    // branch.
    QString label;
    QString chance;
};

void tree(QPainter& p, QSizeF size, const Branch first[2], const Branch second[2], bool outcomes, int fontPx) {
    const double h = size.height();
    // x1 is where first-stage branches end. Second-stage branches stop at 0.74 of the width when
    // outcome codes need room at the right edge, and at 0.8 otherwise. For sdtree, 146 wide, these
    // are 52.6 and 108.0.
    const double x0 = 6, x1 = size.width() * 0.36, x2 = size.width() * (outcomes ? 0.74 : 0.8);
    const QPointF root(x0, h / 2);
    // First-stage ends sit at a quarter and three quarters of the height, 32 and 96 for sdtree.
    const QPointF mids[2] = {{x1, h * 0.25}, {x1, h * 0.75}};
    const QColor pen = ink(Outline);
    for (int i = 0; i < 2; ++i) {
        line(p, root, mids[i], pen, 1.5);
        // Chances go above the upper branch and below the lower one.
        say(p, mix(root, mids[i], 0.5) + QPointF(-4, i == 0 ? -9 : 9), first[i].chance, fontPx, ink(Red));
        sayFrom(p, mids[i] + QPointF(2, 0), first[i].label, fontPx, ink(Navy));
        // The label width is estimated at 0.62 of the font size per character plus 4, and the
        // second stage starts just after it. "Rain" at 11 pixels gives about 31.3; "R" gives about
        // 10.8.
        const double labelWidth = first[i].label.size() * fontPx * 0.62 + 4;
        const QPointF from = mids[i] + QPointF(labelWidth, 0);
        for (int j = 0; j < 2; ++j) {
            // Second-stage ends lie 0.12 of the height above and below their first-stage end. The
            // same second pair follows each first branch.
            const QPointF to(x2, mids[i].y() + (j == 0 ? -h * 0.12 : h * 0.12));
            line(p, from, to, pen, 1.5);
            say(p, mix(from, to, 0.55) + QPointF(0, j == 0 ? -8 : 8), second[j].chance, fontPx, ink(Red));
            sayFrom(p, to + QPointF(2, 0), second[j].label, fontPx, ink(Navy));
            // An outcome code joins the two first letters, as in "RB", right-aligned 2 pixels from
            // the right edge.
            if (outcomes)
                sayFrom(p, QPointF(size.width() - 2, to.y()), first[i].label.left(1) + second[j].label.left(1), fontPx,
                        ink(Outline), Qt::AlignRight);
        }
    }
}

// --- The table of pictures -------------------------------------------------------------------

const PictureArtists& artists() {
    // Built once, on the first call. It maps each stem to a callable that draws its picture, and
    // lambdas fix the parameters where pictures share a function, such as the shading stages of
    // the rectangle.
    static const PictureArtists table = {
        {"sdsq1", [](QPainter& p) { squaresOnSides(p, 1); }},
        {"sdsq2", [](QPainter& p) { squaresOnSides(p, 2); }},
        {"sdsq3", [](QPainter& p) { squaresOnSides(p, 3); }},
        {"sdrect", [](QPainter& p) { rectangleOfSquares(p, 0); }},
        {"sdfill1", [](QPainter& p) { rectangleOfSquares(p, 1); }},
        {"sdfill2", [](QPainter& p) { rectangleOfSquares(p, 2); }},
        {"sdfill3", [](QPainter& p) { rectangleOfSquares(p, 3); }},
        {"sdfill4", [](QPainter& p) { rectangleOfSquares(p, 4); }},
        {"sdtriar", triangleInRectangle},
        {"sdtrig", [](QPainter& p) { namedSides(p, false); }},
        {"sdtrigl", [](QPainter& p) { namedSides(p, true); }},
        {"sdtrig35",
         [](QPainter& p) { labelledTriangle(p, {{8, 76}, {88, 20}, {88, 76}}, "35\u00B0", "10 cm", "x", ""); }},
        {"sdq37", hypotenuseQuestion},
        {"sdladder", ladder},
        {"sdq39", rectangleQuestion},
        {"sdq40", triangleQuestion},
        {"sdq41", [](QPainter& p) { labelledTriangle(p, {{8, 86}, {96, 12}, {96, 86}}, "40\u00B0", "12 cm", "x", ""); }},
        {"sdq42", [](QPainter& p) { labelledTriangle(p, {{8, 84}, {96, 40}, {96, 84}}, "x", "9 cm", "4 cm", ""); }},
        {"sdscale", probabilityScale},
        {"sdbag", [](QPainter& p) { bag(p, {80, 90}, {{Red, 3}, {JacketBlue, 5}, {TunicGreen, 2}}, 6); }},
        {"sdbag2", [](QPainter& p) { bag(p, {84, 96}, {{Red, 4}, {JacketBlue, 6}, {Gold, 10}}, 5); }},
        {"sdspin8", spinner},
        {"sdtally",
         [](QPainter& p) {
             tallyTable(p, {234, 76}, "Fruit", {{"Apple", 10}, {"Pear", 6}, {"Plum", 9}, {"Kiwi", 5}}, true);
         }},
        {"sdq45t",
         [](QPainter& p) { tallyTable(p, {180, 62}, "Colour", {{"Red", 7}, {"Blue", 3}, {"Green", 5}}, false); }},
        {"sdtree",
         [](QPainter& p) {
             // Both stages use the same branches, so the outcome codes are RR, RB, BR and BB.
             const Branch b[2] = {{"R", "3/5"}, {"B", "2/5"}};
             tree(p, {146, 128}, b, b, true, 11);
         }},
        {"sdq47",
         [](QPainter& p) {
             // Every dry branch shows a: the page asks for it, so no branch may give it away.
             const Branch b[2] = {{"Rain", "0.3"}, {"Dry", "a"}};
             // The day headings sit above the tree, and the translation moves the tree 10 pixels
             // down below them.
             text(p, QRectF(40, 0, 60, 12), "Monday", 10, ink(Outline));
             text(p, QRectF(130, 0, 70, 12), "Tuesday", 10, ink(Outline));
             p.translate(0, 10);
             tree(p, {200, 112}, b, b, false, 11);
         }},
    };
    return table;
}

}  // namespace

// The result of drawWithArtist for the table above and the stem is returned unchanged.
bool drawShapeDataContent(QPainter& p, const std::string& stem) { return drawWithArtist(artists(), p, stem); }

}  // namespace demo_media
