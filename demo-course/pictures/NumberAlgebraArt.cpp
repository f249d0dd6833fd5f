/*
 * Draws the number and algebra pictures whose stems start with na, each from fixed coordinates in
 * the picture's units. drawNumberAlgebraContent matches the stem, takes a frame or step number
 * from numbered stems, and calls one routine. The routines share three helpers: caption for text,
 * partBar for rows of five boxes, and gridLines with Grid::at for graph coordinates. gridLines is
 * the one drawing routine here with outside linkage; the rest are local.
 */
#include "pictures/NumberAlgebraArt.h"

#include "pictures/Cartoon.h"

#include <QRectF>
#include <QString>

namespace demo_media {

namespace {

using namespace cartoon;

// Pound, times and divide signs, joined into the sharing captions and the index picture.
const QString kPound = QStringLiteral("\u00A3");
const QString kTimes = QStringLiteral("\u00D7");
const QString kDivide = QStringLiteral("\u00F7");

// Uses font size 10 and outline ink unless the caller gives others.
void caption(QPainter& p, const QRectF& where, const QString& s, int size = 10, const QColor& c = ink(Outline)) {
    text(p, where, s, size, c);
}

// A bar of equal boxes: the ratio picture and the frames of the sharing cycle.
// fill[i] picks each box's colour; the label goes inside every box.
void partBar(QPainter& p, double top, const Ink (&fill)[5], const QString& label) {
    // Boxes are 26 wide from x 10, so box i spans 10 + 26i to 36 + 26i and the bar ends at 140.
    for (int i = 0; i < 5; ++i) {
        const QRectF r(10 + i * 26, top, 26, 18);
        box(p, r, 0, ink(fill[i]), 1.2);
        // An empty label leaves the boxes blank; text is white on a coloured box and outline ink
        // on a white one.
        if (!label.isEmpty()) caption(p, r, label, 10, fill[i] == White ? ink(Outline) : ink(White));
    }
}

void ratioBar(QPainter& p) {
    const Ink parts[5] = {Jumper, Jumper, JacketBlue, JacketBlue, JacketBlue};
    partBar(p, 4, parts, QString());
    // The underlines meet at x 62, the end of the second box, so Amy's covers her 2 parts and
    // Ben's the other 3.
    line(p, {10, 27}, {62, 27}, ink(Jumper), 1.5);
    line(p, {62, 27}, {140, 27}, ink(JacketBlue), 1.5);
    caption(p, QRectF(10, 29, 52, 14), "Amy: 2", 10, ink(JumperShade));
    caption(p, QRectF(62, 29, 78, 14), "Ben: 3", 10, ink(JacketBlueShade));
}

// The sharing cycle: £40 shared 2 : 3, one step a frame.
void shareFrame(QPainter& p, int frame) {
    // frame runs 1 to 4 and picks row frame − 1 of both tables: frame 1 shows five blank boxes
    // marked ?, frame 2 £8 in each, frames 3 and 4 colour Amy's 2 boxes and then Ben's 3.
    const QString heading[] = {kPound + "40 in 5 equal parts", kPound + "40 " + kDivide + " 5 = " + kPound + "8 a part",
                               "Amy: 2 " + kTimes + " " + kPound + "8 = " + kPound + "16",
                               "Ben: 3 " + kTimes + " " + kPound + "8 = " + kPound + "24"};
    const Ink colours[4][5] = {{White, White, White, White, White},
                               {White, White, White, White, White},
                               {Jumper, Jumper, White, White, White},
                               {Jumper, Jumper, JacketBlue, JacketBlue, JacketBlue}};
    caption(p, QRectF(0, 0, 150, 14), heading[frame - 1]);
    partBar(p, 18, colours[frame - 1], frame == 1 ? QString("?") : kPound + "8");
}

void roundingLine(QPainter& p) {
    // Eleven ticks 20 apart stand for 40 to 50, so value v sits at x = 10 + 20(v − 40); only 40,
    // 45 and 50 get numbers.
    const double left = 10, step = 20, axis = 22;
    line(p, {left - 4, axis}, {left + 10 * step + 4, axis}, ink(Outline), 1.5);
    for (int i = 0; i <= 10; ++i) {
        const double x = left + i * step;
        const bool labelled = i == 0 || i == 5 || i == 10;
        line(p, {x, axis - (labelled ? 6 : 4)}, {x, axis + (labelled ? 6 : 4)}, ink(Outline), labelled ? 1.5 : 1.0);
        if (labelled) caption(p, QRectF(x - 12, axis + 6, 24, 13), QString::number(40 + i));
    }
    // 47 sits at 10 + 7 × 20 = 150 and 50 at 210; the red hop arcs from 47 up to 50, the nearest
    // ten.
    const double at47 = left + 7 * step, at50 = left + 10 * step;
    dot(p, {at47, axis}, 4, ink(Red));
    caption(p, QRectF(at47 - 12, axis + 6, 24, 13), "47", 10, ink(Red));
    QPainterPath hop;
    hop.moveTo(at47, axis - 6);
    hop.quadTo((at47 + at50) / 2, axis - 24, at50 - 2, axis - 7);
    p.save();
    p.setPen(QPen(ink(Red), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(hop);
    p.restore();
    // Two short strokes form the arrowhead at the hop's end.
    line(p, {at50 - 2, axis - 7}, {at50 - 8, axis - 9}, ink(Red), 1.5);
    line(p, {at50 - 2, axis - 7}, {at50 - 4, axis - 13}, ink(Red), 1.5);
}

// a x a x a times a x a: three boxes and two boxes, five factors in all.
void indexBoxes(QPainter& p) {
    for (int i = 0; i < 5; ++i) {
        // The first three boxes sit at x 6, 30 and 54; the last two jump 18 further, to 96 and
        // 120, leaving 74 to 96 for the times sign.
        const double x = i < 3 ? 6 + i * 24 : 24 + i * 24;
        const QRectF r(x, 4, 20, 18);
        box(p, r, 3, ink(i < 3 ? Sky : Gold), 1.2);
        caption(p, r, "a", 11);
    }
    caption(p, QRectF(74, 4, 20, 18), kTimes, 12);
    // Each underline runs to box edges: 6 to 74 under the three boxes, 96 to 140 under the two.
    line(p, {6, 26}, {74, 26}, ink(Outline), 1);
    line(p, {96, 26}, {140, 26}, ink(Outline), 1);
    caption(p, QRectF(6, 27, 68, 13), "a" + QStringLiteral("\u00B3"));
    caption(p, QRectF(96, 27, 44, 13), "a" + QStringLiteral("\u00B2"));
    caption(p, QRectF(146, 4, 54, 18), "= a" + QStringLiteral("\u2075"), 12, ink(Red));
}

// k matchstick squares in a row, 3k + 1 sticks, with its count below.
void matchSquares(QPainter& p, QPointF at, int k, double side) {
    auto stick = [&](QPointF a, QPointF b) { limb(p, {a, b}, 2.5, ink(WoodLight)); };
    // k + 1 uprights and 2k rails give 3k + 1 sticks, the count growFrame prints: k 3 gives 10.
    for (int i = 0; i <= k; ++i) stick({at.x() + i * side, at.y() + side}, {at.x() + i * side, at.y()});
    for (int i = 0; i < k; ++i) {
        stick({at.x() + i * side, at.y()}, {at.x() + (i + 1) * side, at.y()});
        stick({at.x() + i * side, at.y() + side}, {at.x() + (i + 1) * side, at.y() + side});
    }
}

void growFrame(QPainter& p, int k) {
    // Starting at 50 − 9k with squares 18 wide centres the row on x 50 for every k.
    matchSquares(p, {50 - k * 9.0, 6}, k, 18);
    caption(p, QRectF(0, 30, 100, 14), QString::number(3 * k + 1) + " sticks");
}

// k matchstick triangles in a row, pointing up and down in turn: 2k + 1 sticks. The question's
// pattern differs from the squares the learning point counts, so the pupil works it out afresh.
void matchTriangles(QPainter& p, QPointF at, int k, double side) {
    auto stick = [&](QPointF a, QPointF b) { limb(p, {a, b}, 2.5, ink(WoodLight)); };
    // 0.866 is about √3 / 2, the height of an equilateral triangle with that side.
    const double height = side * 0.866;
    // The corners zigzag along the bottom and the top: even ones below, odd ones above.
    auto corner = [&](int i) {
        return QPointF(at.x() + i * side / 2, i % 2 == 0 ? at.y() + height : at.y());
    };
    // k + 1 slanted sticks join neighbouring corners, and the k sticks joining corners two apart
    // lie level on the top or bottom row; k 3 gives corners 0 to 4, 4 slanted plus 3 level, 7
    // sticks.
    for (int i = 0; i <= k; ++i) stick(corner(i), corner(i + 1));
    for (int i = 0; i < k; ++i) stick(corner(i), corner(i + 2));
}

void stickPatterns(QPainter& p) {
    const double side = 16;
    double x = 22;
    for (int k = 1; k <= 3; ++k) {
        // k triangles span from corner 0 to corner k + 1, that is (k + 1) × side / 2 across; the
        // next pattern starts 40 beyond.
        const double width = (k + 1) * side / 2;
        matchTriangles(p, {x, 6}, k, side);
        caption(p, QRectF(x + width / 2 - 30, 26, 60, 13), "Pattern " + QString::number(k), 9);
        x += width + 40;
    }
}

// y = 2x + 1 with the points of its table of values.
void lineGraph(QPainter& p) {
    const Grid g{{30, 100}, 20, 10};
    gridLines(p, g, -1, 4, -1, 9);
    for (int v : {1, 2, 3}) caption(p, QRectF(g.at(v, 0).x() - 8, 101, 16, 12), QString::number(v), 9);
    for (int v : {2, 4, 6, 8}) caption(p, QRectF(12, g.at(0, v).y() - 6, 16, 12), QString::number(v), 9);
    // The ends at x −0.5 and 3.5 are where 2x + 1 is 0 and 8, so the line stays within the grid's
    // y range.
    line(p, g.at(-0.5, 0), g.at(3.5, 8), ink(Red), 2);
    // Table points (0, 1), (1, 3), (2, 5) and (3, 7).
    for (int x = 0; x <= 3; ++x) dot(p, g.at(x, 2 * x + 1), 3, ink(JacketBlue));
    text(p, QRectF(74, 80, 56, 14), "y = 2x + 1", 10, ink(Red), true, Qt::AlignLeft | Qt::AlignVCenter);
    caption(p, QRectF(112, 92, 16, 12), "x", 10);
    caption(p, QRectF(32, 2, 16, 12), "y", 10);
}

// The gradient triangle between (1, 3) and (3, 7) on y = 2x + 1.
void gradientTriangle(QPainter& p) {
    const Grid g{{22, 90}, 20, 10};
    gridLines(p, g, -1, 4, -1, 8);
    line(p, g.at(-0.5, 0), g.at(3.5, 8), ink(Red), 2);
    // Across from x 1 to 3, then up from y 3 to 7: rise 4 over run 2 gives gradient 2.
    line(p, g.at(1, 3), g.at(3, 3), ink(JacketBlue), 2);
    line(p, g.at(3, 3), g.at(3, 7), ink(TunicGreenShade), 2);
    dot(p, g.at(1, 3), 3, ink(Outline));
    dot(p, g.at(3, 7), 3, ink(Outline));
    text(p, QRectF(g.at(1, 3).x() - 2, g.at(1, 3).y() + 1, 50, 12), "across 2", 9, ink(JacketBlue), true,
         Qt::AlignLeft | Qt::AlignTop);
    text(p, QRectF(g.at(3, 5).x() + 3, g.at(3, 5).y() - 6, 40, 12), "up 4", 9, ink(TunicGreenShade), true,
         Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(g.at(1, 3).x() - 36, g.at(1, 3).y() - 14, 40, 12), "(1, 3)", 9, ink(Outline), false,
         Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(g.at(3, 7).x() - 40, g.at(3, 7).y() - 6, 38, 12), "(3, 7)", 9, ink(Outline), false,
         Qt::AlignRight | Qt::AlignVCenter);
}

// A small graph card for the picture answers: y = m x + c on axes from -3 to 3.
void graphCard(QPainter& p, double m, double c) {
    const Grid g{{30, 30}, 8, 8};
    gridLines(p, g, -3, 3, -3, 3);
    p.save();
    // The line runs from x −4 to 4, past the card, and the clip keeps only the −3 to 3 square;
    // naga (m 2, c 2) goes from (−4, −6) to (4, 10).
    p.setClipRect(QRectF(g.at(-3, 3), g.at(3, -3)));
    line(p, g.at(-4, -4 * m + c), g.at(4, 4 * m + c), ink(Red), 2);
    p.restore();
    caption(p, QRectF(g.at(3, 0).x() - 9, g.at(0, 0).y() + 1, 8, 9), "x", 8);
    caption(p, QRectF(g.at(0, 3).x() + 2, g.at(0, 3).y(), 8, 9), "y", 8);
}

void termTile(QPainter& p, double x, double y, const QString& term, Ink colour) {
    const QRectF r(x, y, 26, 16);
    box(p, r, 3, ink(colour), 1.2);
    caption(p, r, term, 10);
}

// 3a + 2b + 4a + b, then the same terms sorted by letter.
void likeTerms(QPainter& p) {
    struct T { const char* term; Ink colour; };
    // Like terms share a colour, Sky for a and Gold for b; the second row puts them side by side.
    const T mixed[] = {{"3a", Sky}, {"2b", Gold}, {"4a", Sky}, {"b", Gold}};
    const T sorted[] = {{"3a", Sky}, {"4a", Sky}, {"2b", Gold}, {"b", Gold}};
    for (int i = 0; i < 4; ++i) {
        // Tiles are 26 wide and 40 apart, leaving 14 between for the plus sign at 30 + 40i.
        termTile(p, 4 + i * 40, 2, mixed[i].term, mixed[i].colour);
        termTile(p, 4 + i * 40, 28, sorted[i].term, sorted[i].colour);
        if (i < 3) {
            caption(p, QRectF(30 + i * 40, 2, 14, 16), "+", 11);
            caption(p, QRectF(30 + i * 40, 28, 14, 16), "+", 11);
        }
    }
    caption(p, QRectF(156, 28, 66, 16), "= 7a + 3b", 9, ink(Red));
}

}  // namespace

void gridLines(QPainter& p, const Grid& g, int xFrom, int xTo, int yFrom, int yTo) {
    // The white backing's corners are (xFrom, yTo) and (xTo, yFrom); the axes follow graph 0
    // across the full ranges, so they fall inside the grid only when each range holds 0.
    p.fillRect(QRectF(g.at(xFrom, yTo), g.at(xTo, yFrom)), ink(White));
    for (int x = xFrom; x <= xTo; ++x) line(p, g.at(x, yFrom), g.at(x, yTo), ink(PaperLine), 1);
    for (int y = yFrom; y <= yTo; ++y) line(p, g.at(xFrom, y), g.at(xTo, y), ink(PaperLine), 1);
    line(p, g.at(xFrom, 0), g.at(xTo, 0), ink(Outline), 1.2);
    line(p, g.at(0, yFrom), g.at(0, yTo), ink(Outline), 1.2);
}

bool drawNumberAlgebraContent(QPainter& p, const std::string& stem) {
    // Accepts only the prefix plus exactly one character and returns that digit when it lies in
    // first to last, else 0. nashare3 gives 3; nashare5, nashare12 and nashare give 0. Since 0 is
    // false in the if, the chain moves on to the next test.
    auto numbered = [&](const char* prefix, int first, int last) {
        const std::string s(prefix);
        if (stem.size() != s.size() + 1 || stem.compare(0, s.size(), s) != 0) return 0;
        const int n = stem.back() - '0';
        return n >= first && n <= last ? n : 0;
    };
    if (stem == "naratio") ratioBar(p);
    else if (const int f = numbered("nashare", 1, 4)) shareFrame(p, f);
    else if (stem == "naround") roundingLine(p);
    else if (stem == "naindex") indexBoxes(p);
    else if (const int k = numbered("nagrow", 1, 4)) growFrame(p, k);
    else if (stem == "nasticks") stickPatterns(p);
    else if (stem == "naline") lineGraph(p);
    else if (stem == "nagrad") gradientTriangle(p);
    else if (stem == "naga") graphCard(p, 2, 2);
    else if (stem == "nagb") graphCard(p, -2, 2);
    else if (stem == "nagc") graphCard(p, -2, -2);
    else if (stem == "nalike") likeTerms(p);
    else return false;
    // Reached only after one routine has drawn; an unmatched stem has already returned false
    // without painting.
    return true;
}

}  // namespace demo_media
