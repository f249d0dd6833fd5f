/*
 * Draws the course's "sh" pictures of shape and space with Qt: circle parts, polygon angles,
 * solids, a bearing, reflection, rotation and enlargement, a construction, a circle theorem,
 * vectors, and labelled triangles and a cuboid. One static table pairs each picture's record,
 * which holds its file name and a description, with the function that draws it. shapeSpacePictures
 * lists the records in table order. drawShapeSpaceContent draws the first entry whose file name,
 * up to its first dot, equals the stem. Local helpers for polygons, labels, dashed lines, arrows,
 * arcs and squared paper serve the drawings, which use fixed coordinates.
 */
#include "pictures/ShapeSpaceArt.h"

#include "pictures/Cartoon.h"

#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <functional>
#include <map>

namespace demo_media {

namespace {

using namespace cartoon;

// Degrees to radians, for std::cos and std::sin in polar.
constexpr double kDegree = 3.14159265358979323846 / 180.0;

// A point at a distance and a compass-free maths angle (degrees anticlockwise from east) from c.
QPointF polar(QPointF c, double radius, double degrees) {
    // The sine term is negated because screen y grows downward, so positive angles turn
    // anticlockwise on the page. For example, polar(c, 36, 90) is 36 pixels straight above c.
    return c + QPointF(radius * std::cos(degrees * kDegree), -radius * std::sin(degrees * kDegree));
}

void outlined(QPainter& p, const QPolygonF& corners, const QColor& fill) {
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    shape(p, path, fill, 1.5);
}

void letter(QPainter& p, QPointF centre, const QString& s, const QColor& colour = ink(Outline), int size = 11) {
    // A 40 by 16 box centred on the point, for single letters and short labels.
    text(p, QRectF(centre.x() - 20, centre.y() - 8, 40, 16), s, size, colour);
}

void brokenLine(QPainter& p, QPointF a, QPointF b, const QColor& colour) {
    p.save();
    QPen pen(colour, 1.2, Qt::DashLine);
    // The dash pattern is in pen widths: three on, three off.
    pen.setDashPattern({3, 3});
    p.setPen(pen);
    p.drawLine(a, b);
    p.restore();
}

void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour, double width = 2) {
    line(p, from, to, colour, width);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    // A zero-length arrow draws only the line and skips the head, so nothing is divided by zero.
    if (len <= 0) return;
    // u points along the shaft and n across it. The head is a triangle 7 long and 7 wide at its
    // base, filled with no outline.
    const QPointF u = d / len, n(-u.y(), u.x());
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - u * 7 + n * 3.5);
    head.lineTo(to - u * 7 - n * 3.5);
    head.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(head);
    p.restore();
}

// An arc at a vertex from one maths angle to another (degrees, anticlockwise).
void turn(QPainter& p, QPointF vertex, double radius, double fromDegrees, double toDegrees, const QColor& colour) {
    p.save();
    p.setPen(QPen(colour, 1.5));
    p.setBrush(Qt::NoBrush);
    // The angles are the same anticlockwise-from-east degrees as in polar, which is what drawArc
    // takes in sixteenths. An arc from 60 to 180 therefore sweeps 120 degrees anticlockwise.
    p.drawArc(QRectF(vertex.x() - radius, vertex.y() - radius, 2 * radius, 2 * radius),
              static_cast<int>(fromDegrees * 16), static_cast<int>((toDegrees - fromDegrees) * 16));
    p.restore();
}

void squaredPaper(QPainter& p, QRectF area, double cell) {
    p.fillRect(area, ink(White));
    // The 0.1 allowance keeps the last line on the right or bottom edge despite rounding. From 0.5
    // to 120.5 in steps of 10, that is 13 lines.
    for (double x = area.left(); x <= area.right() + 0.1; x += cell)
        line(p, {x, area.top()}, {x, area.bottom()}, ink(PaperLine), 1);
    for (double y = area.top(); y <= area.bottom() + 0.1; y += cell)
        line(p, {area.left(), y}, {area.right(), y}, ink(PaperLine), 1);
}

// --- The pictures --------------------------------------------------------------------------

void circleParts(QPainter& p) {
    const QPointF o(50, 46);
    const double r = 38;
    blob(p, QRectF(o.x() - r, o.y() - r, 2 * r, 2 * r), ink(Sky));
    line(p, o + QPointF(-r, 0), o + QPointF(r, 0), ink(Navy), 2);
    // The radius leaves at 60 degrees, away from the horizontal diameter, so the two do not
    // overlap.
    line(p, o, polar(o, r, 60), ink(Red), 2);
    dot(p, o, 2.5, ink(Outline));
    letter(p, polar(o, r * 0.55, 60) + QPointF(-8, 0), "r", ink(Red));
    letter(p, o + QPointF(-r * 0.5, 8), "d", ink(Navy));
}

void hexagonAngles(QPainter& p) {
    const QPointF c(50, 50);
    QPolygonF hex;
    // Corners at 0, 60, up to 300 degrees, so hex[4] and hex[5] are the bottom-left and
    // bottom-right corners.
    for (int k = 0; k < 6; ++k) hex << polar(c, 36, 60 * k);
    outlined(p, hex, ink(KeyBlueLight));
    // Extend the bottom side past its right-hand corner to show the exterior angle.
    const QPointF corner = hex[5], before = hex[4];
    // From hex[5], the side to hex[0] leaves at 60 degrees and the side to hex[4] at 180, so the
    // navy arc covers the 120-degree interior angle. The extension leaves at 0, so the red arc
    // from 0 to 60 is the exterior angle.
    brokenLine(p, corner, corner + (corner - before) * 0.9, ink(Outline));
    turn(p, corner, 13, 60, 180, ink(Navy));
    turn(p, corner, 10, 0, 60, ink(Red));
    letter(p, corner + QPointF(-14, -10), "i", ink(Navy));
    letter(p, corner + QPointF(21, -8), "e", ink(Red));
}

void triangularPrism(QPainter& p) {
    // back is the front triangle moved by depth. Only the sloping face joining the two hypotenuse
    // edges is filled, and the three edges meeting at the hidden back corner back[0] are dashed.
    const QPointF depth(48, -26);
    const QPolygonF front({{10, 76}, {60, 76}, {10, 36}});
    QPolygonF back;
    for (const QPointF& pt : front) back << pt + depth;
    outlined(p, QPolygonF({front[1], front[2], back[2], back[1]}), ink(KeyBlueLight));
    for (const QPointF& hiddenEnd : {front[0], back[1], back[2]}) brokenLine(p, back[0], hiddenEnd, ink(Outline));
    // The front face is drawn after the dashed edges so it lies over them.
    outlined(p, front, ink(Gold));
    letter(p, {24, 64}, "A");
    letter(p, mix(front[1], back[1], 0.5) + QPointF(12, 6), "l");
}

void cylinder(QPainter& p) {
    const double left = 12, right = 68, top = 16, bottom = 84, rim = 9;
    // The body runs down the left side, round the front half of the bottom rim (from 180 degrees,
    // sweeping 180 through the bottom), up the right side and back along the top. The top ellipse
    // is drawn over it afterwards.
    QPainterPath body;
    body.moveTo(left, top);
    body.lineTo(left, bottom);
    body.arcTo(QRectF(left, bottom - rim, right - left, 2 * rim), 180, 180);
    body.lineTo(right, top);
    body.closeSubpath();
    shape(p, body, ink(KeyBlueLight), 1.5);
    blob(p, QRectF(left, top - rim, right - left, 2 * rim), ink(Sky));
    const QPointF centre((left + right) / 2, top);
    line(p, centre, {right, top}, ink(Red), 2);
    dot(p, centre, 2, ink(Outline));
    letter(p, {(centre.x() + right) / 2, top - 6}, "r", ink(Red));
    // Two arrows from the middle make a double-headed height marker beside the right side.
    arrow(p, {right + 6, (top + bottom) / 2}, {right + 6, top}, ink(Navy), 1.2);
    arrow(p, {right + 6, (top + bottom) / 2}, {right + 6, bottom}, ink(Navy), 1.2);
    letter(p, {right + 14, (top + bottom) / 2}, "h", ink(Navy));
}

void bearing(QPainter& p) {
    const QPointF a(36, 80);
    arrow(p, a, a + QPointF(0, -68), ink(Outline), 1.5);
    letter(p, a + QPointF(0, -74), "N");
    // A bearing is measured clockwise from north, so 060 becomes the maths angle 90 - 60 = 30. The
    // red arc then runs from 30 to 90, the north line.
    const QPointF b = polar(a, 70, 90 - 60);
    line(p, a, b, ink(Navy), 2);
    turn(p, a, 20, 30, 90, ink(Red));
    dot(p, a, 3, ink(Outline));
    dot(p, b, 3, ink(Outline));
    letter(p, a + QPointF(-9, 8), "A");
    letter(p, b + QPointF(8, 4), "B");
    letter(p, polar(a, 32, 62) + QPointF(4, -2), "060\u00B0", ink(Red), 10);
}

void reflection(QPainter& p) {
    const double cell = 10;
    squaredPaper(p, QRectF(0.5, 0.5, 120, 80), cell);
    const double mirror = 60.5;
    line(p, {mirror, 0.5}, {mirror, 80.5}, ink(Red), 2);
    const QPolygonF shape({{20.5, 60.5}, {40.5, 60.5}, {20.5, 20.5}});
    QPolygonF image;
    // The mirror is at x 60.5, so x maps to 121 - x: 20.5 goes to 100.5 and 40.5 to 80.5, with y
    // unchanged.
    for (const QPointF& pt : shape) image << QPointF(2 * mirror - pt.x(), pt.y());
    outlined(p, shape, ink(Gold));
    outlined(p, image, ink(KeyBlueLight));
    letter(p, {26, 50}, "A");
    letter(p, {95, 50}, "B");
}

void rotation(QPainter& p) {
    const double cell = 10;
    squaredPaper(p, QRectF(0.5, 0.5, 120, 80), cell);
    const QPointF centre(60.5, 50.5);
    // Legs of different lengths, so that the turn cannot be mistaken for a flip.
    const QPolygonF shape({{20.5, 70.5}, {40.5, 70.5}, {20.5, 40.5}});
    QPolygonF image;
    // (dx, dy) to (-dy, dx) turns clockwise here because y grows downward. The corner (20.5,
    // 70.5), offset (-40, 20) from the centre, goes to (40.5, 10.5).
    for (const QPointF& pt : shape) {
        const QPointF d = pt - centre;
        image << centre + QPointF(-d.y(), d.x());  // a quarter turn clockwise on the page
    }
    outlined(p, shape, ink(Gold));
    outlined(p, image, ink(KeyBlueLight));
    dot(p, centre, 3, ink(Red));
    letter(p, {26, 62}, "A");
    letter(p, {50, 17}, "B");
}

void enlargement(QPainter& p) {
    const double cell = 10;
    squaredPaper(p, QRectF(0.5, 0.5, 130, 90), cell);
    const QPointF o(10.5, 80.5);
    const QPolygonF small({{30.5, 70.5}, {50.5, 70.5}, {30.5, 50.5}});
    QPolygonF big;
    // Each corner moves twice as far from O, so (50.5, 70.5), offset (40, -10), goes to (90.5,
    // 60.5).
    for (const QPointF& pt : small) big << o + (pt - o) * 2;
    // The rays from O to the large corners are drawn first so both triangles lie over them.
    for (const QPointF& pt : big) brokenLine(p, o, pt, ink(Outline));
    outlined(p, big, ink(KeyBlueLight));
    outlined(p, small, ink(Gold));
    dot(p, o, 3, ink(Red));
    letter(p, o + QPointF(-2, -9), "O", ink(Red));
}

void perpendicularBisector(QPainter& p) {
    const QPointF a(28, 50), b(88, 50);
    // The radius of 42 exceeds half of AB, 30, so the arcs from A and B cross at x 58, about 29.4
    // above and below the line. That is about 44.4 degrees from AB, inside the 35 to 55 span that
    // each arc covers on either side of the direction to the other point.
    const double r = 42;
    for (const QPointF& c : {a, b}) {
        // The direction to the other point: 0 degrees, east, from A, and 180 from B.
        const double towards = c == a ? 0 : 180;
        turn(p, c, r, towards - 55, towards - 35, ink(Navy));
        turn(p, c, r, towards + 35, towards + 55, ink(Navy));
    }
    line(p, a, b, ink(Outline), 1.5);
    brokenLine(p, {58, 4}, {58, 96}, ink(Red));
    dot(p, a, 3, ink(Outline));
    dot(p, b, 3, ink(Outline));
    letter(p, a + QPointF(-10, 0), "A");
    letter(p, b + QPointF(10, 0), "B");
}

void labelledTriangle(QPainter& p) {
    // Each lower-case side letter sits beside the side opposite its capital corner.
    const QPointF a(10, 78), b(112, 78), c(40, 14);
    outlined(p, QPolygonF({a, b, c}), ink(Sky));
    letter(p, a + QPointF(-4, 8), "A");
    letter(p, b + QPointF(4, 8), "B");
    letter(p, c + QPointF(0, -8), "C");
    letter(p, mix(b, c, 0.5) + QPointF(8, -4), "a", ink(Navy));
    letter(p, mix(a, c, 0.5) + QPointF(-10, 0), "b", ink(Navy));
    letter(p, mix(a, b, 0.5) + QPointF(0, 8), "c", ink(Navy));
}

void angleAtCentre(QPainter& p) {
    const QPointF o(50, 58);
    const double r = 40;
    blob(p, QRectF(o.x() - r, o.y() - r, 2 * r, 2 * r), ink(White));
    // A, B and C sit at 215, 325 and 100 degrees. The arc at O from 215 to 325 passes through 270,
    // below O, and marks 110 degrees, so the angle x at C on the other side is 55.
    const QPointF a = polar(o, r, 215), b = polar(o, r, 325), c = polar(o, r, 100);
    line(p, a, o, ink(Navy), 1.5);
    line(p, o, b, ink(Navy), 1.5);
    line(p, a, c, ink(Red), 1.5);
    line(p, c, b, ink(Red), 1.5);
    turn(p, o, 9, 215, 325, ink(Navy));
    dot(p, o, 2.5, ink(Outline));
    letter(p, o + QPointF(0, 18), "2x", ink(Navy));
    letter(p, c + QPointF(2, 16), "x", ink(Red));
    letter(p, a + QPointF(-7, 6), "A");
    letter(p, b + QPointF(7, 6), "B");
    letter(p, c + QPointF(0, -8), "C");
    letter(p, o + QPointF(10, -4), "O");
}

void vectorSum(QPainter& p) {
    const double cell = 10;
    squaredPaper(p, QRectF(0.5, 0.5, 120, 80), cell);
    // On 10-pixel squares, a is 4 right and 2 up, b is 3 right and 4 up, and a + b, from start to
    // end, is 7 right and 6 up.
    const QPointF start(10.5, 70.5), mid(50.5, 50.5), end(80.5, 10.5);
    arrow(p, start, mid, ink(Navy));
    arrow(p, mid, end, ink(Red));
    arrow(p, start, end, ink(TunicGreenShade));
    letter(p, mix(start, mid, 0.5) + QPointF(2, 9), "a", ink(Navy));
    letter(p, mix(mid, end, 0.5) + QPointF(9, 2), "b", ink(Red));
    letter(p, mix(start, end, 0.5) + QPointF(-14, -4), "a + b", ink(TunicGreenShade), 10);
}

// A right-angled triangle, right angle at its bottom right, with the angle at the left corner
// and the hypotenuse and opposite side labelled.
void rightTriangle(QPainter& p, const QString& angle, const QString& hypotenuse, const QString& opposite) {
    const QPointF a(8, 78), b(92, 78), c(92, 20);
    outlined(p, QPolygonF({a, b, c}), ink(Sky));
    // The two short lines draw an 8-pixel right-angle mark inside the corner at b.
    line(p, b + QPointF(-8, 0), b + QPointF(-8, -8), ink(Outline), 1);
    line(p, b + QPointF(-8, -8), b + QPointF(0, -8), ink(Outline), 1);
    // The arc is fixed at 0 to 34 degrees, whatever label is passed. This is close to the drawn
    // angle at a, atan(58 / 84), about 34.6.
    turn(p, a, 18, 0, 34, ink(Red));
    letter(p, a + QPointF(30, -6), angle, ink(Red), 10);
    letter(p, mix(a, c, 0.5) + QPointF(-12, -8), hypotenuse, ink(Navy), 10);
    letter(p, mix(b, c, 0.5) + QPointF(14, 0), opposite, ink(Navy), 10);
}

// A cuboid drawn in oblique view, its three edges labelled.
void labelledCuboid(QPainter& p, const QString& length, const QString& height, const QString& depth) {
    // o is the front bottom-left corner. The top and right faces are drawn before the front face,
    // so the front outline lies over their shared edges.
    const QPointF o(28, 76), across(70, 0), up(0, -36), back(26, -18);
    outlined(p, QPolygonF({o + up, o + up + across, o + up + across + back, o + up + back}), ink(Sky));
    outlined(p, QPolygonF({o + across, o + across + back, o + across + back + up, o + across + up}), ink(KeyBlue));
    outlined(p, QPolygonF({o, o + across, o + across + up, o + up}), ink(KeyBlueLight));
    letter(p, o + across * 0.5 + QPointF(0, 9), length, ink(Navy), 10);
    letter(p, o + up * 0.5 + QPointF(-15, 0), height, ink(Navy), 10);
    letter(p, o + across + back * 0.5 + QPointF(14, 8), depth, ink(Navy), 10);
}

struct Entry {
    // The record that shapeSpacePictures exposes, kept next to the function that draws that
    // picture.
    ContentPicture picture;
    std::function<void(QPainter&)> draw;
};

const std::vector<Entry>& entries() {
    // Built once, on the first call. The order here is the order of shapeSpacePictures and of the
    // lookup.
    static const std::vector<Entry> table = {
        {{"shcircle.bmp", 100, 92, "circle with its centre, a radius r and a diameter d"}, circleParts},
        {{"shhexang.bmp", 110, 96, "regular hexagon with an interior angle i and exterior angle e"}, hexagonAngles},
        {{"shprism.bmp", 122, 84, "triangular prism: cross-section A, length l"}, triangularPrism},
        {{"shcylind.bmp", 90, 96, "cylinder with radius r and height h"}, cylinder},
        {{"shbear.bmp", 110, 96, "bearing of 060 degrees from A to B, measured from north"}, bearing},
        {{"shreflec.bmp", 122, 82, "triangle A reflected in a red mirror line to triangle B"}, reflection},
        {{"shrotate.bmp", 122, 82, "triangle A turned a quarter turn clockwise about a red dot to triangle B"}, rotation},
        {{"shenlarg.bmp", 132, 92, "triangle enlarged by scale factor 2 from the centre O"}, enlargement},
        {{"shbisect.bmp", 118, 100, "perpendicular bisector of AB with its construction arcs"}, perpendicularBisector},
        {{"shtriabc.bmp", 122, 92, "triangle ABC with side a opposite A, b opposite B, c opposite C"}, labelledTriangle},
        {{"shcentre.bmp", 100, 108, "angle 2x at the centre O, angle x at the circumference"}, angleAtCentre},
        {{"shtrig35.bmp", 110, 92, "right-angled triangle: 35 degrees, hypotenuse 10 cm, opposite y"},
         [](QPainter& p) { rightTriangle(p, "35\u00B0", "10 cm", "y"); }},
        {{"shcubq.bmp", 140, 96, "cuboid with edges 6 cm, 4 cm and 3 cm"},
         [](QPainter& p) { labelledCuboid(p, "6 cm", "4 cm", "3 cm"); }},
        {{"shvector.bmp", 122, 82, "vectors a and b end to end on a grid, and a + b"}, vectorSum},
    };
    return table;
}

}  // namespace

const std::vector<ContentPicture>& shapeSpacePictures() {
    // Copied once from the table, so callers get only the records.
    static const std::vector<ContentPicture> list = [] {
        std::vector<ContentPicture> pictures;
        for (const Entry& e : entries()) pictures.push_back(e.picture);
        return pictures;
    }();
    return list;
}

bool drawShapeSpaceContent(QPainter& p, const std::string& stem) {
    for (const Entry& e : entries()) {
        const std::string name = e.picture.name;
        // The name is compared up to its first dot, so "shcircle.bmp" matches the stem "shcircle".
        // A name without a dot is compared whole, because find returns npos and substr then takes
        // all of it. The first match is drawn.
        if (name.substr(0, name.find('.')) == stem) {
            e.draw(p);
            return true;
        }
    }
    return false;
}

}  // namespace demo_media
