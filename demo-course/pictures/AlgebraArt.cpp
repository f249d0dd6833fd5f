/*
 * Draws the demo course's Algebra pictures, one small painter routine per file stem, built on the
 * cartoon helpers. algebraPictures lists each file with its size and description, and
 * drawAlgebraContent maps a stem to its routine. For a stem it does not know, drawAlgebraContent
 * returns false so a caller can try other picture sets. The graph pictures share a Grid: gridLines
 * draws the paper, curve samples a function onto it, paperOf gives the clip rectangle and
 * axisNumbers labels the ticks. Number lines take an Inequality that describes both ends.
 */
#include "pictures/AlgebraArt.h"

#include "pictures/Cartoon.h"
#include "pictures/NumberAlgebraArt.h"

#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <cmath>
#include <functional>

namespace demo_media {

namespace {

using namespace cartoon;

// The signs are kept as QStrings so they can be joined into labels with +.
const QString kLessOrEqual = QStringLiteral("\u2264");
const QString kMoreOrEqual = QStringLiteral("\u2265");
const QString kSquared = QStringLiteral("\u00B2");
const QString kProportional = QStringLiteral("\u221D");

// Only forwards to text, with a default of size 10 in the outline ink.
void caption(QPainter& p, const QRectF& where, const QString& s, int size = 10, const QColor& c = ink(Outline)) {
    text(p, where, s, size, c);
}

// 3x + 12 as a rectangle of height 3 cut into x and 4: the common factor is the height.
void factorArea(QPainter& p) {
    // Worked: the x part spans 18..88 and the 4 part spans 88..128, so "= 3(x + 4)" starts at 132.
    const double top = 16, height = 28, xWidth = 70, fourWidth = 40, left = 18;
    box(p, QRectF(left, top, xWidth, height), 0, ink(Sky), 1.2);
    box(p, QRectF(left + xWidth, top, fourWidth, height), 0, ink(Gold), 1.2);
    caption(p, QRectF(left, top, xWidth, height), "3x", 11);
    caption(p, QRectF(left + xWidth, top, fourWidth, height), "12", 11);
    caption(p, QRectF(left, 2, xWidth, 13), "x", 10, ink(JacketBlueShade));
    caption(p, QRectF(left + xWidth, 2, fourWidth, 13), "4", 10, ink(JacketBlueShade));
    // The common factor 3 sits in the 2..16 gutter to the left of the rectangle.
    caption(p, QRectF(2, top, 14, height), "3", 11, ink(Red));
    caption(p, QRectF(left + xWidth + fourWidth + 4, top, 70, height), "= 3(x + 4)", 10, ink(Red));
}

// A rectangle x wide and x + 5 long, its sides labelled: the perimeter goes all the way round.
void labelledRectangle(QPainter& p) {
    // The width label goes under the box at bottom + 2 = 48, and "x cm" goes beside both short
    // sides.
    const QRectF r(44, 6, 110, 40);
    box(p, r, 0, ink(Sky), 1.5);
    caption(p, QRectF(r.left(), r.bottom() + 2, r.width(), 13), "(x + 5) cm", 10, ink(JacketBlueShade));
    caption(p, QRectF(0, r.top(), r.left() - 4, r.height()), "x cm", 10, ink(JacketBlueShade));
    caption(p, QRectF(r.right() + 4, r.top(), 50, r.height()), "x cm", 10, ink(JacketBlueShade));
}

// A number line from 'from' to 'to' with an inequality drawn on it. A filled circle means the end
// number is included; an open one that it is not. 'right'/'left' arrows mean the values go on.
struct Inequality {
    // When lowOpenEnded is set, low and lowIncluded are ignored, and high works the same way;
    // Included chooses a filled circle over an open one.
    double low;
    bool lowIncluded;
    bool lowOpenEnded;  // no lower end: the arrow goes on to the left
    double high;
    bool highIncluded;
    bool highOpenEnded;
};

void numberLine(QPainter& p, double width, int from, int to, const Inequality& in, const QString& label) {
    // Spreads to - from units over the width minus 20 px of margin, so to must differ from from.
    // For example, width 220 over -2..6 gives 25 px per unit, so xAt(2) = 10 + 4 * 25 = 110.
    const double left = 10, axis = 24, step = (width - 20) / (to - from);
    auto xAt = [&](double v) { return left + (v - from) * step; };
    line(p, {left - 4, axis}, {xAt(to) + 4, axis}, ink(Outline), 1.2);
    for (int v = from; v <= to; ++v) {
        line(p, {xAt(v), axis - 3}, {xAt(v), axis + 3}, ink(Outline), 1);
        caption(p, QRectF(xAt(v) - 9, axis + 4, 18, 11), QString::number(v), 8);
    }
    // An open-ended side runs 2 px past the first or last tick, and the arrow head is drawn there.
    const double start = in.lowOpenEnded ? xAt(from) - 2 : xAt(in.low);
    const double end = in.highOpenEnded ? xAt(to) + 2 : xAt(in.high);
    line(p, {start, axis - 8}, {end, axis - 8}, ink(Red), 2);
    // A direction of +1 points right and -1 points left. Each stroke runs 5 px back from the tip
    // and 4 px up or down.
    auto arrowHead = [&](double x, double direction) {
        line(p, {x, axis - 8}, {x - direction * 5, axis - 12}, ink(Red), 2);
        line(p, {x, axis - 8}, {x - direction * 5, axis - 4}, ink(Red), 2);
    };
    auto endCircle = [&](double x, bool included) {
        // save/restore keeps the pen and brush out of later drawing. An open circle is filled
        // white so the red line does not show through it.
        p.save();
        p.setPen(QPen(ink(Red), 1.5));
        p.setBrush(included ? ink(Red) : ink(White));
        p.drawEllipse(QPointF(x, axis - 8), 3.5, 3.5);
        p.restore();
    };
    if (in.lowOpenEnded) arrowHead(start, -1); else endCircle(start, in.lowIncluded);
    if (in.highOpenEnded) arrowHead(end, 1); else endCircle(end, in.highIncluded);
    if (!label.isEmpty()) text(p, QRectF(0, 0, width - 4, 12), label, 10, ink(Red), true, Qt::AlignRight | Qt::AlignTop);
}

// Plots y = f(x) over [x0, x1] inside the grid, clipped to the paper.
void curve(QPainter& p, const Grid& g, const std::function<double(double)>& f, double x0, double x1,
           const QRectF& paper, const QColor& colour) {
    p.save();
    p.setClipRect(paper);
    p.setPen(QPen(colour, 2));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    bool started = false;
    // Steps of 0.05. The 1e-9 lets x1 itself be sampled despite rounding in the repeated sums.
    for (double x = x0; x <= x1 + 1e-9; x += 0.05) {
        const double y = f(x);
        // A non-finite value or one with |y| > 40 breaks the path. The next good point starts a
        // new subpath with moveTo, so the parts on either side of a gap are not joined.
        if (!std::isfinite(y) || std::abs(y) > 40) { started = false; continue; }
        if (!started) path.moveTo(g.at(x, y)); else path.lineTo(g.at(x, y));
        started = true;
    }
    p.drawPath(path);
    p.restore();
}

QRectF paperOf(const Grid& g, int xFrom, int xTo, int yFrom, int yTo) {
    // Built from the corners (xFrom, yTo) and (xTo, yFrom), so it covers both value ranges of the
    // paper.
    return QRectF(g.at(xFrom, yTo), g.at(xTo, yFrom));
}

void axisNumbers(QPainter& p, const Grid& g, std::initializer_list<int> xs, std::initializer_list<int> ys) {
    // x numbers are centred 16 px wide just under each tick. y numbers sit 17 px to the left of
    // the y-axis.
    for (int v : xs) caption(p, QRectF(g.at(v, 0).x() - 8, g.at(v, 0).y() + 1, 16, 11), QString::number(v), 8);
    for (int v : ys) caption(p, QRectF(g.at(0, v).x() - 17, g.at(0, v).y() - 6, 15, 11), QString::number(v), 8);
}

// x + y = 5 and y = 2x - 1 meet at (2, 3): the solution of the pair of equations.
void simultaneousLines(QPainter& p) {
    const Grid g{{24, 118}, 20, 12};
    gridLines(p, g, -1, 5, -1, 7);
    const QRectF paper = paperOf(g, -1, 5, -1, 7);
    curve(p, g, [](double x) { return 5 - x; }, -1, 5, paper, ink(JacketBlue));
    curve(p, g, [](double x) { return 2 * x - 1; }, -1, 5, paper, ink(Red));
    axisNumbers(p, g, {1, 2, 3, 4}, {2, 4, 6});
    // (2, 3) lies on both lines: 5 - 2 = 3 and 2 * 2 - 1 = 3.
    dot(p, g.at(2, 3), 3.5, ink(Outline));
    text(p, QRectF(g.at(2, 3).x() + 6, g.at(2, 3).y() - 4, 44, 12), "(2, 3)", 9, ink(Outline), true,
         Qt::AlignLeft | Qt::AlignVCenter);
    text(p, QRectF(4, 0, 70, 13), "x + y = 5", 10, ink(JacketBlue), true, Qt::AlignLeft | Qt::AlignTop);
    text(p, QRectF(80, 0, 76, 13), "y = 2x - 1", 10, ink(Red), true, Qt::AlignLeft | Qt::AlignTop);
}

// A quadratic curve on squared paper, with the points where it crosses the x-axis marked.
void quadraticGraph(QPainter& p, double b, double c, int xFrom, int xTo, double root1, double root2,
                    const QString& label) {
    // The first coordinate grows by 18 for each unit that xFrom lies below zero: xFrom -2 gives 54
    // and xFrom -3 gives 72.
    const Grid g{{18 + (0 - xFrom) * 18.0, 64}, 18, 10};
    gridLines(p, g, xFrom, xTo, -4, 5);
    // The curve is x² + bx + c. The roots are passed in, not computed, so callers must give
    // matching ones: b = -2, c = -3 gives 0 at -1 (1 + 2 - 3) and at 3 (9 - 6 - 3).
    curve(p, g, [b, c](double x) { return x * x + b * x + c; }, xFrom, xTo, paperOf(g, xFrom, xTo, -4, 5), ink(Red));
    for (double r : {root1, root2}) dot(p, g.at(r, 0), 3.5, ink(JacketBlue));
    std::initializer_list<int> xs = {-2, -1, 1, 2, 3};
    axisNumbers(p, g, xs, {2, 4});
    caption(p, QRectF(g.at(xTo, 0).x() - 12, g.at(0, 0).y() - 14, 12, 12), "x", 9);
    caption(p, QRectF(g.at(0, 5).x() + 2, g.at(0, 5).y() - 1, 10, 12), "y", 9);
    text(p, QRectF(0, 0, g.at(xTo, 0).x(), 12), label, 9, ink(Red), true, Qt::AlignRight | Qt::AlignTop);
}

// Direct proportion (a line through the origin) beside inverse proportion (a curve that falls).
void proportionGraphs(QPainter& p) {
    const Grid left{{14, 70}, 13, 13};
    const Grid right{{124, 70}, 13, 13};
    for (const Grid& g : {left, right}) {
        gridLines(p, g, 0, 6, 0, 4);
        caption(p, QRectF(g.at(6, 0).x() - 4, g.at(0, 0).y(), 10, 11), "x", 9);
        caption(p, QRectF(g.at(0, 4).x() - 11, g.at(0, 4).y() - 2, 10, 11), "y", 9);
    }
    curve(p, left, [](double x) { return 0.6 * x; }, 0, 6, paperOf(left, 0, 6, 0, 4), ink(Red));
    // The inverse curve starts at 0.55, not 0, which avoids dividing by zero. There 2.4 / 0.55 ≈
    // 4.36, just above the grid's top of 4, so the curve enters from above and is clipped.
    curve(p, right, [](double x) { return 2.4 / x; }, 0.55, 6, paperOf(right, 0, 6, 0, 4), ink(JacketBlue));
    caption(p, QRectF(14, 0, 80, 14), "y " + kProportional + " x", 10, ink(Red));
    caption(p, QRectF(124, 0, 80, 14), "y " + kProportional + " 1/x", 10, ink(JacketBlue));
}

// A small graph card for the picture answers, on axes from -3 to 3.
void functionCard(QPainter& p, const std::function<double(double)>& f) {
    const Grid g{{30, 30}, 8, 8};
    gridLines(p, g, -3, 3, -3, 3);
    curve(p, g, f, -3, 3, paperOf(g, -3, 3, -3, 3), ink(Red));
    caption(p, QRectF(g.at(3, 0).x() - 9, g.at(0, 0).y() + 1, 8, 9), "x", 8);
    caption(p, QRectF(g.at(0, 3).x() + 2, g.at(0, 3).y(), 8, 9), "y", 8);
}

}  // namespace

// Built once, on the first call; each entry gives the file name, pixel width, height and a
// description.
const std::vector<ContentPicture>& algebraPictures() {
    static const std::vector<ContentPicture> list = {
        {"alfact.bmp", 200, 48, "3x + 12 as a rectangle 3 high, cut into x and 4: 3(x + 4)"},
        {"alrect.bmp", 210, 62, "rectangle x cm by (x + 5) cm with its sides labelled"},
        {"alineq1.bmp", 220, 40, "number line: x > 2, open circle at 2, arrow to the right"},
        {"alineq2.bmp", 220, 40, "number line: -1 < x <= 3, open circle at -1, filled at 3"},
        {"alnl1.bmp", 100, 40, "small number line: x >= -1, filled circle, arrow right"},
        {"alnl2.bmp", 100, 40, "small number line: x > -1, open circle, arrow right"},
        {"alnl3.bmp", 100, 40, "small number line: x <= -1, filled circle, arrow left"},
        {"alsim.bmp", 160, 130, "lines x + y = 5 and y = 2x - 1 crossing at (2, 3)"},
        {"alcurve.bmp", 150, 108, "curve of y = x squared - 4 for x from -3 to 3"},
        {"alroots.bmp", 150, 108, "curve of y = x squared - 2x - 3 crossing the x-axis at -1 and 3"},
        {"alprop.bmp", 220, 84, "direct proportion line beside inverse proportion curve"},
        {"alga.bmp", 60, 60, "small graph of y = x squared - 2"},
        {"algb.bmp", 60, 60, "small graph of y = 2 - x squared"},
        {"algc.bmp", 60, 60, "small graph of y = x - 2"},
    };
    return list;
}

// Stems are tested in turn. For alnl3 the low side is open-ended, so low = 0 is ignored and the
// line shows x ≤ -1, filled at -1, with an arrow to the left.
bool drawAlgebraContent(QPainter& p, const std::string& stem) {
    if (stem == "alfact") factorArea(p);
    else if (stem == "alrect") labelledRectangle(p);
    else if (stem == "alineq1") numberLine(p, 220, -2, 6, {2, false, false, 0, false, true}, "x > 2");
    else if (stem == "alineq2") numberLine(p, 220, -2, 6, {-1, false, false, 3, true, false}, "-1 < x " + kLessOrEqual + " 3");
    else if (stem == "alnl1") numberLine(p, 100, -3, 3, {-1, true, false, 0, false, true}, QString());
    else if (stem == "alnl2") numberLine(p, 100, -3, 3, {-1, false, false, 0, false, true}, QString());
    else if (stem == "alnl3") numberLine(p, 100, -3, 3, {0, false, true, -1, true, false}, QString());
    else if (stem == "alsim") simultaneousLines(p);
    else if (stem == "alcurve") quadraticGraph(p, 0, -4, -3, 3, -2, 2, "y = x" + kSquared + " - 4");
    else if (stem == "alroots") quadraticGraph(p, -2, -3, -2, 4, -1, 3, "y = x" + kSquared + " - 2x - 3");
    else if (stem == "alprop") proportionGraphs(p);
    else if (stem == "alga") functionCard(p, [](double x) { return x * x - 2; });
    else if (stem == "algb") functionCard(p, [](double x) { return 2 - x * x; });
    else if (stem == "algc") functionCard(p, [](double x) { return x - 2; });
    else return false;
    return true;
}

}  // namespace demo_media
