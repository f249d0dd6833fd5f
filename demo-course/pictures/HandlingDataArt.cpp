/*
 * Draws the handling-data pictures of the course: tables, bar charts, histograms, cumulative
 * frequency and scatter graphs, box plots and stem-and-leaf diagrams. Each picture is a lambda in
 * a static table keyed by stem, built on first use. drawHandlingDataContent looks a stem up there
 * through drawWithArtist, and handlingDataPictures lists the file name, size and description for
 * the same stems. The graph helpers share a Scale that maps data values to pixels, so axes, bars,
 * crosses and dashed reading lines drawn with one Scale line up. The lambdas draw at fixed pixel
 * positions chosen for the size listed for their stem.
 */
#include "pictures/HandlingDataArt.h"

#include "pictures/Cartoon.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace demo_media {

namespace {

using namespace cartoon;

// These strings are built once at static initialisation and reused by every table label that needs
// the signs.
const QString kLessEq = QStringLiteral("\u2264");
const QString kTimes = QStringLiteral("\u00D7");

// "0 < t <= 10" with the proper sign, for the class column of a table.
QString interval(int from, const char* letter, int to) {
    // For example, interval(10, "t", 20) gives "10 < t", the kLessEq sign, then "20".
    return QString("%1 < %2 %3 %4").arg(from).arg(letter).arg(kLessEq).arg(to);
}

// --- Tables -------------------------------------------------------------------------------

using Row = std::vector<QString>;

// A ruled table whose first row is the heading; 'widths' gives each column's width.
void ruledTable(QPainter& p, QPointF topLeft, const std::vector<double>& widths, const std::vector<Row>& rows,
           double rowHeight = 14, int fontPx = 10) {
    // The table is as wide as its columns added together and one rowHeight tall per row, the
    // heading row included.
    double width = 0;
    for (double w : widths) width += w;
    const QRectF whole(topLeft.x(), topLeft.y(), width, rowHeight * rows.size());
    box(p, whole, 0, ink(White), 1.2);
    // The heading tint is inset 0.6 px on each side so it doesn't cover the 1.2 px frame.
    p.fillRect(QRectF(whole.left() + 0.6, whole.top() + 0.6, width - 1.2, rowHeight - 1.2), ink(KeyBlueLight));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const double top = whole.top() + rowHeight * r;
        // Separators start at the second row, because the frame already draws the top edge.
        if (r > 0) line(p, {whole.left(), top}, {whole.right(), top}, ink(Outline), 1);
        double x = whole.left();
        // Columns stop at whichever runs out first, widths or cells. A short row leaves its last
        // columns blank, and cells beyond the widths are never drawn.
        for (std::size_t c = 0; c < widths.size() && c < rows[r].size(); ++c) {
            // Column dividers are drawn only while laying out the heading row, and they run the
            // full table height. The heading's own cell count therefore decides how many dividers
            // there are.
            if (r == 0 && c > 0) line(p, {x, whole.top()}, {x, whole.bottom()}, ink(Outline), 1);
            // The heading and first column are dark and the body values navy; only the heading is
            // bold.
            text(p, QRectF(x, top, widths[c], rowHeight), rows[r][c], fontPx, r == 0 || c == 0 ? ink(Outline) : ink(Navy),
                 r == 0);
            x += widths[c];
        }
    }
}

// A stem-and-leaf diagram: the stems, a rule, the leaves in order, and the key under them.
void stemAndLeaf(QPainter& p, const std::vector<std::pair<QString, QString>>& rows, const QString& key) {
    // Stems sit in a 14 px column left of the rule at x = 24, and leaves start 6 px right of it.
    // Each row is 15 px, so four rows end at y = 62 and the key is placed at y = 64.
    const double rowHeight = 15, stemX = 6, ruleX = 24;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const double top = 2 + rowHeight * r;
        text(p, QRectF(stemX, top, 14, rowHeight), rows[r].first, 11, ink(Outline));
        text(p, QRectF(ruleX + 6, top, 140, rowHeight), rows[r].second, 11, ink(Navy), true,
             Qt::AlignLeft | Qt::AlignVCenter);
    }
    line(p, {ruleX, 2}, {ruleX, 2 + rowHeight * rows.size()}, ink(Outline), 1.5);
    text(p, QRectF(stemX, 4 + rowHeight * rows.size(), 160, 14), key, 10, ink(Outline), false,
         Qt::AlignLeft | Qt::AlignVCenter);
}

// --- Graphs -------------------------------------------------------------------------------

// Where the values of a graph go on the picture.
struct Scale {
    QRectF plot;
    double x0, x1, y0, y1;
    // This is a linear map from data values to pixels, with y flipped so that y0 sits on the
    // plot's bottom edge. For example, with revisionScale (plot 40,6 170x100; x 0..9; y 0..100)
    // the value (4.5, 50) lands at (40 + 85, 106 - 50) = (125, 56).
    QPointF at(double x, double y) const {
        return {plot.left() + (x - x0) / (x1 - x0) * plot.width(), plot.bottom() - (y - y0) / (y1 - y0) * plot.height()};
    }
};

struct Ticks {
    double gridStep;   // faint grid lines
    double labelStep;  // numbered lines
};

// At most four significant digits are shown. Repeated addition of 0.2 reaches 0.6000000000000001,
// which still prints as 0.6.
QString number(double v) { return QString::number(v, 'g', 4); }

// A label written upwards, centred on 'centre', as the label of a vertical axis.
void sideTitle(QPainter& p, QPointF centre, double length, const QString& s, int fontPx) {
    p.save();
    // The origin moves to the centre and turns a quarter turn anticlockwise. The text box centred
    // on the new origin therefore reads bottom to top, and restore undoes the turn.
    p.translate(centre);
    p.rotate(-90);
    text(p, QRectF(-length / 2, -6, length, 12), s, fontPx, ink(Navy));
    p.restore();
}

// Grid, numbered scales and both axis labels; the y label is written up the left edge.
void axes(QPainter& p, const Scale& s, Ticks x, Ticks y, const QString& xTitle, const QString& yTitle, int fontPx = 9) {
    p.fillRect(s.plot, ink(White));
    // A step of 0 leaves that part out (bar charts name their bars instead of numbering them).
    for (double v = s.x0; x.gridStep > 0 && v <= s.x1 + 1e-9; v += x.gridStep)
        line(p, s.at(v, s.y0), s.at(v, s.y1), ink(LightGrey), 1);
    // The 1e-9 allowance keeps the last line when repeated addition overshoots the end slightly,
    // as 0.2 steps up to 4 can.
    for (double v = s.y0; y.gridStep > 0 && v <= s.y1 + 1e-9; v += y.gridStep)
        line(p, s.at(s.x0, v), s.at(s.x1, v), ink(LightGrey), 1);
    for (double v = s.x0; x.labelStep > 0 && v <= s.x1 + 1e-9; v += x.labelStep) {
        const QPointF at = s.at(v, s.y0);
        // Each x label is centred in a 24 px box just under the axis.
        text(p, QRectF(at.x() - 12, at.y() + 1, 24, 12), number(v), fontPx, ink(Outline));
    }
    for (double v = s.y0; y.labelStep > 0 && v <= s.y1 + 1e-9; v += y.labelStep) {
        const QPointF at = s.at(s.x0, v);
        // Each y label is right-aligned in a box that ends 2 px left of the axis.
        text(p, QRectF(at.x() - 25, at.y() - 6, 23, 12), number(v), fontPx, ink(Outline), true,
             Qt::AlignRight | Qt::AlignVCenter);
    }
    line(p, s.plot.bottomLeft(), s.plot.bottomRight(), ink(Outline), 1.5);
    line(p, s.plot.bottomLeft(), s.plot.topLeft(), ink(Outline), 1.5);
    text(p, QRectF(s.plot.left(), s.plot.bottom() + 12, s.plot.width(), 12), xTitle, fontPx, ink(Navy));
    // The y title is centred 32 px left of the plot, beyond the value labels, in a box 40 px
    // longer than the plot is high.
    sideTitle(p, {s.plot.left() - 32, s.plot.center().y()}, s.plot.height() + 40, yTitle, fontPx);
}

// The heading is centred across the whole picture width in the top 14 px.
void title(QPainter& p, double width, const QString& s, int fontPx = 10) {
    text(p, QRectF(0, 0, width, 14), s, fontPx, ink(Outline));
}

void cross(QPainter& p, QPointF c, const QColor& colour) {
    line(p, c + QPointF(-2.5, -2.5), c + QPointF(2.5, 2.5), colour, 1.5);
    line(p, c + QPointF(-2.5, 2.5), c + QPointF(2.5, -2.5), colour, 1.5);
}

void dashed(QPainter& p, QPointF a, QPointF b, const QColor& colour) {
    p.save();
    // Qt measures dash lengths in pen widths, so {3, 2} gives 3.6 px dashes and 2.4 px gaps. Flat
    // caps keep the gaps at that length.
    QPen pen(colour, 1.2, Qt::DashLine, Qt::FlatCap);
    pen.setDashPattern({3, 2});
    p.setPen(pen);
    p.drawLine(a, b);
    p.restore();
}

void polyline(QPainter& p, const Scale& s, const std::vector<QPointF>& values, const QColor& colour) {
    QPolygonF poly;
    for (const QPointF& v : values) poly << s.at(v.x(), v.y());
    p.save();
    p.setPen(QPen(colour, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(poly);
    p.restore();
    // The crosses come after the line, so every plotted point shows on top of it.
    for (const QPointF& v : values) cross(p, s.at(v.x(), v.y()), ink(Outline));
}

// Reading a graph: across from the y value to the line, then down to the x axis.
void readAcrossDown(QPainter& p, const Scale& s, double x, double y, const QColor& colour) {
    // Both dashes pass through (x, y): across from the y axis, then straight down to the x axis.
    dashed(p, s.at(s.x0, y), s.at(x, y), colour);
    dashed(p, s.at(x, y), s.at(x, s.y0), colour);
}

struct Bar {
    QString name;
    double value;
    Ink colour;
};

// A bar chart with gaps between the bars, its title and both axis labels.
void barChart(QPainter& p, QSizeF size, const QString& heading, const std::vector<Bar>& bars, double top, Ticks y,
              const QString& xTitle, const QString& yTitle) {
    title(p, size.width(), heading);
    // One x unit is given to each bar. The plot keeps 40 px on the left for the numbers and ends
    // 30 px above the bottom for names and title; for example, 140 x 124 gives a plot from (40,
    // 20) to (134, 94).
    const Scale s{QRectF(40, 20, size.width() - 46, size.height() - 50), 0, double(bars.size()), 0, top};
    // Zero ticks on x leave out its grid and numbers. An empty x title is passed because the real
    // title is drawn below the bar names afterwards.
    axes(p, s, {0, 0}, y, QString(), yTitle);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // Bar i covers i + 0.2 to i + 0.8 of its unit, leaving 0.4 between bars. For hdshoes, 94
        // px over four bars is 23.5 px a unit, so the first bar runs from 44.7 to 58.8.
        const QPointF low = s.at(i + 0.2, 0), high = s.at(i + 0.8, bars[i].value);
        box(p, QRectF(low.x(), high.y(), high.x() - low.x(), low.y() - high.y()), 0, ink(bars[i].colour), 1.2);
        const QPointF under = s.at(i + 0.5, 0);
        text(p, QRectF(under.x() - 20, under.y() + 1, 40, 12), bars[i].name, 9, ink(Outline));
    }
    text(p, QRectF(s.plot.left(), s.plot.bottom() + 13, s.plot.width(), 12), xTitle, 9, ink(Navy));
}

// A small bar chart of the colours red, blue and green, for choosing among several.
void colourBarChart(QPainter& p, QSizeF size, const int (&values)[3]) {
    title(p, size.width(), "Colours", 8);
    // Every colour chart uses the same 0..8 scale. The y ticks {1, 2} give a grid line at each
    // whole value and a number at every second one.
    const Scale s{QRectF(26, 16, size.width() - 30, size.height() - 42), 0, 3, 0, 8};
    axes(p, s, {0, 0}, {1, 2}, QString(), QString(), 8);
    // The title is drawn here because axes' own position, 32 px left of a plot starting at x = 26,
    // would fall at x = -6.
    sideTitle(p, {6, s.plot.center().y()}, s.plot.height() + 20, "Frequency", 8);
    const Ink colours[3] = {Red, JacketBlue, TunicGreen};
    const char* names[3] = {"R", "B", "G"};
    for (int i = 0; i < 3; ++i) {
        const QPointF low = s.at(i + 0.2, 0), high = s.at(i + 0.8, values[i]);
        box(p, QRectF(low.x(), high.y(), high.x() - low.x(), low.y() - high.y()), 0, ink(colours[i]), 1.2);
        const QPointF under = s.at(i + 0.5, 0);
        text(p, QRectF(under.x() - 8, under.y() + 1, 16, 11), names[i], 8, ink(Outline));
    }
    text(p, QRectF(s.plot.left() - 10, s.plot.bottom() + 12, s.plot.width() + 14, 11), "Colour", 8, ink(Navy));
}

// A histogram: bars that touch, each as wide as its class, as high as its frequency density.
struct HistogramClass {
    double from, to, density;
};

void histogram(QPainter& p, const Scale& s, const std::vector<HistogramClass>& classes, Ticks x, Ticks y,
               const QString& xTitle) {
    axes(p, s, x, y, xTitle, "Frequency density");
    for (const HistogramClass& c : classes) {
        // Each bar spans its class on x and rises to its density, so its area is width times
        // density. For example, {10, 15, 3} stands for a frequency of 5 x 3 = 15.
        const QPointF low = s.at(c.from, 0), high = s.at(c.to, c.density);
        box(p, QRectF(low.x(), high.y(), high.x() - low.x(), low.y() - high.y()), 0, ink(KeyBlueLight), 1.2);
    }
}

// One box plot: whiskers to the lowest and highest values, the box from quartile to quartile.
struct FiveNumbers {
    double lowest, lower, median, upper, highest;
};

void boxPlot(QPainter& p, const Scale& s, double middleY, const FiveNumbers& v, Ink fill) {
    const double half = 9;
    // Only the x of the scale is used; middleY places the plot in pixels directly.
    const auto x = [&](double value) { return s.at(value, 0).x(); };
    line(p, {x(v.lowest), middleY}, {x(v.lower), middleY}, ink(Outline), 1.5);
    line(p, {x(v.upper), middleY}, {x(v.highest), middleY}, ink(Outline), 1.5);
    for (double end : {v.lowest, v.highest}) line(p, {x(end), middleY - 5}, {x(end), middleY + 5}, ink(Outline), 1.5);
    // The box is 18 px tall (half = 9) and is drawn after the whiskers. The red median line is
    // drawn last so the box fill doesn't cover it.
    box(p, QRectF(x(v.lower), middleY - half, x(v.upper) - x(v.lower), 2 * half), 0, ink(fill), 1.5);
    line(p, {x(v.median), middleY - half}, {x(v.median), middleY + half}, ink(Red), 2);
}

// A number line under box plots, numbered every labelStep.
void boxScale(QPainter& p, const Scale& s, double step, double labelStep, const QString& caption) {
    const double y = s.plot.bottom();
    line(p, {s.plot.left(), y}, {s.plot.right(), y}, ink(Outline), 1.2);
    for (double v = s.x0; v <= s.x1 + 1e-9; v += step) {
        const double x = s.at(v, 0).x();
        // A tick is labelled when v is a whole number of labelSteps from x0. The 1e-9 nudge and
        // the 1e-6 tolerance absorb the error of repeated addition. For example, hdbox2 (step 5,
        // labelStep 20) labels 0, 20 and so on to 100 with 4 px ticks, and leaves 5, 10 and 15 at
        // 2 px.
        const bool labelled = std::fmod(v - s.x0 + 1e-9, labelStep) < 1e-6;
        line(p, {x, y}, {x, y + (labelled ? 4 : 2)}, ink(Outline), 1);
        if (labelled) text(p, QRectF(x - 12, y + 4, 24, 11), number(v), 9, ink(Outline));
    }
    text(p, QRectF(s.plot.left(), y + 15, s.plot.width(), 12), caption, 9, ink(Navy));
}

// A small scatter graph with no scales, for naming the kind of correlation.
void miniScatter(QPainter& p, QRectF area, int kind, const QString& name) {
    box(p, area, 0, ink(White), 1);
    // Fixed offsets keep the picture the same on every build.
    const double jitter[] = {0.12, -0.08, 0.05, -0.15, 0.1, -0.02, 0.14, -0.11, 0.03, -0.06};
    const double spread[] = {0.55, 0.2, 0.8, 0.35, 0.65, 0.1, 0.45, 0.9, 0.28, 0.72};
    for (int i = 0; i < 10; ++i) {
        // t = (i + 0.5)/10 spreads the ten crosses evenly from 0.05 to 0.95 across the box. kind >
        // 0 rises with t, kind < 0 falls, and 0 takes the fixed spread values so that no trend
        // shows.
        const double t = (i + 0.5) / 10.0;
        double v = kind > 0 ? t + jitter[i] : kind < 0 ? 1 - t + jitter[i] : spread[i];
        // The clamp keeps every cross off the box edge. For example, kind < 0 at i = 0 gives 1 -
        // 0.05 + 0.12 = 1.07, which becomes 0.94; kind > 0 at i = 9 gives 0.95 - 0.06 = 0.89,
        // which is kept.
        v = std::clamp(v, 0.06, 0.94);
        cross(p, {area.left() + 4 + t * (area.width() - 8), area.bottom() - 4 - v * (area.height() - 8)}, ink(Navy));
    }
    text(p, QRectF(area.left() - 6, area.bottom() + 2, area.width() + 12, 12), name, 9, ink(Outline));
}

void threeScatters(QPainter& p, const int (&kinds)[3], const QString (&names)[3]) {
    // The three panels are 66 x 58 and 78 px apart from x = 6. Each name box overhangs its panel
    // by 6 px on both sides.
    for (int i = 0; i < 3; ++i) miniScatter(p, QRectF(6 + i * 78, 4, 66, 58), kinds[i], names[i]);
}

// Hours of revision and test marks of nine pupils.
const std::vector<QPointF> kRevision = {{1, 30}, {2, 38}, {2, 45}, {3, 44}, {4, 55}, {5, 60}, {6, 66}, {7, 75}, {8, 78}};

// Both revision graphs share this scale, so the crosses, the line and the dashed reading land on
// the same pixels.
Scale revisionScale() { return {QRectF(40, 6, 170, 100), 0, 9, 0, 100}; }

void revisionGraph(QPainter& p, bool withLine) {
    const Scale s = revisionScale();
    axes(p, s, {1, 1}, {10, 20}, "Hours of revision", "Test mark");
    for (const QPointF& v : kRevision) cross(p, s.at(v.x(), v.y()), ink(Navy));
    if (!withLine) return;
    // The ends satisfy mark = 24 + 7 x hours: 24 + 3.5 = 27.5 at 0.5 hours and 24 + 61.6 = 85.6 at
    // 8.8 hours.
    line(p, s.at(0.5, 27.5), s.at(8.8, 85.6), ink(Red), 1.5);  // mark = 24 + 7 x hours
    // At 5 hours the line gives 24 + 35 = 59, so the dashed guide meets it exactly.
    readAcrossDown(p, s, 5, 59, ink(TunicGreenShade));
}

void iceCreams(QPainter& p) {
    // x starts at 5, so the first grid line and number are at 5 degrees rather than 0.
    const Scale s{QRectF(40, 6, 180, 120), 5, 35, 0, 120};
    axes(p, s, {5, 5}, {10, 20}, "Temperature (\u00B0C)", "Ice creams sold");
    const std::vector<QPointF> days = {{10, 24}, {12, 22}, {14, 38}, {16, 40}, {18, 56}, {19, 50},
                                       {21, 66}, {23, 70}, {24, 80}, {27, 84}, {29, 98}, {31, 100}};
    for (const QPointF& v : days) cross(p, s.at(v.x(), v.y()), ink(Navy));
    // The ends satisfy the fitted rule: 36 - 20 = 16 at 9 degrees and 128 - 20 = 108 at 32.
    line(p, s.at(9, 16), s.at(32, 108), ink(Red), 1.5);  // sold = 4 x temperature - 20
}

// Built on the first call and kept. Each key is the stem of a file named in handlingDataPictures,
// and each listed file has a key here.
const PictureArtists& artists() {
    static const PictureArtists table = {
        {"hdshoes",
         [](QPainter& p) {
             // The bars add up to the 6 pupils of the title, and the top of 3 equals the tallest
             // bar.
             barChart(p, {140, 124}, "Shoe sizes of 6 pupils",
                      {{"5", 1, JacketBlue}, {"6", 3, Gold}, {"7", 1, TunicGreen}, {"8", 1, Jumper}}, 3, {1, 1},
                      "Shoe size", "Frequency");
         }},
        {"hdfruit",
         [](QPainter& p) {
             // 10 + 6 + 9 + 5 = 30, matching the title.
             barChart(p, {150, 134}, "Favourite fruit of 30 pupils",
                      {{"Apple", 10, TunicGreen}, {"Pear", 6, Gold}, {"Plum", 9, Violet}, {"Kiwi", 5, TunicGreenShade}},
                      10, {1, 2}, "Fruit", "Frequency");
         }},
        {"hdpets",
         [](QPainter& p) {
             barChart(p, {170, 134}, "Pets of the pupils in a class",
                      {{"Dog", 7, JacketBlue}, {"Cat", 9, Gold}, {"Fish", 3, TunicGreen}, {"Rabbit", 5, Jumper}}, 10,
                      {1, 2}, "Pet", "Number of pupils");
         }},
        {"hdch1", [](QPainter& p) { colourBarChart(p, {70, 90}, {5, 3, 7}); }},
        {"hdch2", [](QPainter& p) { colourBarChart(p, {70, 90}, {7, 3, 5}); }},
        {"hdch3", [](QPainter& p) { colourBarChart(p, {70, 90}, {7, 5, 3}); }},
        {"hdt191",
         [](QPainter& p) {
             // Frequencies add to 20 and the products to 0 + 7 + 12 + 9 = 28.
             ruledTable(p, {1, 1}, {50, 62, 92},
                   {{"Goals", "Frequency", "Goals " + kTimes + " freq."}, {"0", "4", "0"}, {"1", "7", "7"},
                    {"2", "6", "12"}, {"3", "3", "9"}, {"Total", "20", "28"}});
         }},
        {"hdt192a",
         [](QPainter& p) {
             ruledTable(p, {1, 1}, {80, 60},
                   {{"Time t (min)", "Frequency"}, {interval(0, "t", 10), "8"}, {interval(10, "t", 20), "14"},
                    {interval(20, "t", 30), "12"}, {interval(30, "t", 40), "6"}});
         }},
        {"hdt192b",
         [](QPainter& p) {
             // Each product is frequency times midpoint, for example 14 x 15 = 210. The products
             // add to 760 over 40 journeys.
             ruledTable(p, {1, 1}, {76, 56, 48, 46},
                   {{"Time t (min)", "Frequency", "Midpoint", "f " + kTimes + " mid"},
                    {interval(0, "t", 10), "8", "5", "40"}, {interval(10, "t", 20), "14", "15", "210"},
                    {interval(20, "t", 30), "12", "25", "300"}, {interval(30, "t", 40), "6", "35", "210"},
                    {"Total", "40", "", "760"}});
         }},
        {"hdq411",
         [](QPainter& p) {
             ruledTable(p, {1, 1}, {64, 30, 30, 30, 30}, {{"Pens", "1", "2", "3", "4"}, {"Pupils", "3", "5", "8", "4"}});
         }},
        {"hdq412",
         [](QPainter& p) {
             ruledTable(p, {1, 1}, {70, 26, 26, 26, 26, 26},
                   {{"People", "1", "2", "3", "4", "5"}, {"Cars", "9", "6", "3", "1", "1"}});
         }},
        {"hdq413",
         [](QPainter& p) {
             ruledTable(p, {1, 1}, {84, 60},
                   {{"Mass w (kg)", "Frequency"}, {interval(0, "w", 2), "6"}, {interval(2, "w", 4), "9"},
                    {interval(4, "w", 6), "5"}});
         }},
        {"hdq414",
         [](QPainter& p) {
             ruledTable(p, {1, 1}, {84, 60},
                   {{"Height h (cm)", "Frequency"}, {interval(0, "h", 10), "6"}, {interval(10, "h", 20), "5"},
                    {interval(20, "h", 30), "4"}, {interval(30, "h", 40), "10"}});
         }},
        {"hdt194",
         [](QPainter& p) {
             // The running totals end at 80, the number of journeys.
             ruledTable(p, {1, 1}, {80, 60, 76},
                   {{"Time t (min)", "Frequency", "Cumulative"}, {interval(0, "t", 10), "8", "8"},
                    {interval(10, "t", 20), "20", "8 + 20 = 28"}, {interval(20, "t", 30), "28", "28 + 28 = 56"},
                    {interval(30, "t", 40), "16", "56 + 16 = 72"}, {interval(40, "t", 50), "8", "72 + 8 = 80"}});
         }},
        {"hdcfg",
         [](QPainter& p) {
             const Scale s{QRectF(42, 6, 170, 100), 0, 50, 0, 80};
             axes(p, s, {5, 10}, {10, 20}, "Time t (minutes)", "Cumulative frequency");
             // The points are hdt194's running totals, each plotted at its class's upper end and
             // joined from (0, 0).
             polyline(p, s, {{0, 0}, {10, 8}, {20, 28}, {30, 56}, {40, 72}, {50, 80}}, ink(JacketBlue));
             // The readings are at a quarter, half and three quarters of 80. For the quarter, 20
             // lies in the 10..20 class, which rises from 8 to 28, giving 10 + 12/20 x 10 = 16.
             readAcrossDown(p, s, 16, 20, ink(TunicGreenShade));
             // The median's 40 lies in the 20..30 class, which rises from 28 to 56, giving about
             // 24.3. For the upper quartile, 60 in the 30..40 class (56 to 72) gives 32.5.
             readAcrossDown(p, s, 20 + 12.0 / 28 * 10, 40, ink(Red));
             readAcrossDown(p, s, 32.5, 60, ink(TunicGreenShade));
         }},
        {"hdq417",
         [](QPainter& p) {
             // The missing running totals follow from 15 + 18 = 33 and 33 + 12 = 45, and then 45 +
             // 5 gives the final 50.
             ruledTable(p, {1, 1}, {84, 60, 76},
                   {{"Mark m", "Frequency", "Cumulative"}, {interval(0, "m", 20), "4", "4"},
                    {interval(20, "m", 40), "11", "15"}, {interval(40, "m", 60), "18", "?"},
                    {interval(60, "m", 80), "12", "?"}, {interval(80, "m", 100), "5", "50"}});
         }},
        {"hdq418",
         [](QPainter& p) {
             const Scale s{QRectF(42, 6, 170, 100), 0, 50, 0, 60};
             axes(p, s, {5, 10}, {5, 10}, "Height h (cm)", "Cumulative frequency");
             polyline(p, s, {{0, 0}, {10, 5}, {20, 15}, {30, 45}, {40, 55}, {50, 60}}, ink(JacketBlue));
         }},
        {"hdscat", [](QPainter& p) { revisionGraph(p, false); }},
        {"hdscatl", [](QPainter& p) { revisionGraph(p, true); }},
        {"hdcorr",
         [](QPainter& p) {
             // Kinds 1, -1 and 0 give a rising, a falling and a patternless panel in that order.
             threeScatters(p, {1, -1, 0}, {"Positive", "Negative", "No correlation"});
         }},
        {"hdq415", [](QPainter& p) { threeScatters(p, {-1, 0, 1}, {"A", "B", "C"}); }},
        {"hdq416", iceCreams},
        {"hdbox1",
         [](QPainter& p) {
             // The 0..1 y range is unused, because boxPlot and boxScale read only x. The plot's
             // bottom at y = 50 is where the number line goes.
             const Scale s{QRectF(10, 0, 210, 50), 0, 50, 0, 1};
             boxPlot(p, s, 30, {5, 16, 24, 32, 48}, KeyBlueLight);
             const char* names[] = {"lowest", "LQ", "median", "UQ", "highest"};
             const double at[] = {5, 16, 24, 32, 48};
             for (int i = 0; i < 5; ++i) {
                 const double x = s.at(at[i], 0).x();
                 // Names alternate between y = 2 and y = 10, so neighbouring names sit on
                 // different rows. The median's name is red like its line.
                 text(p, QRectF(x - 22, i % 2 == 0 ? 2 : 10, 44, 10), names[i], 9, i == 2 ? ink(Red) : ink(Navy));
             }
             boxScale(p, s, 1, 10, "Time (minutes)");
         }},
        {"hdbox2",
         [](QPainter& p) {
             // The two plots sit at y = 17 and y = 45, level with the class names on the left.
             const Scale s{QRectF(40, 0, 180, 60), 0, 100, 0, 1};
             text(p, QRectF(0, 10, 38, 14), "Class A", 9, ink(Outline));
             text(p, QRectF(0, 38, 38, 14), "Class B", 9, ink(Outline));
             boxPlot(p, s, 17, {20, 40, 52, 60, 80}, KeyBlueLight);
             boxPlot(p, s, 45, {30, 50, 60, 66, 75}, Gold);
             boxScale(p, s, 5, 20, "Test mark");
         }},
        {"hdq419",
         [](QPainter& p) {
             const Scale s{QRectF(10, 0, 210, 34), 0, 60, 0, 1};
             boxPlot(p, s, 16, {10, 22, 30, 40, 55}, KeyBlueLight);
             boxScale(p, s, 2, 10, "Mark");
         }},
        {"hdq420",
         [](QPainter& p) {
             const Scale s{QRectF(36, 0, 190, 60), 0, 45, 0, 1};
             text(p, QRectF(0, 10, 34, 14), "Girls", 9, ink(Outline));
             text(p, QRectF(0, 38, 34, 14), "Boys", 9, ink(Outline));
             boxPlot(p, s, 17, {12, 18, 22, 25, 30}, Jumper);
             boxPlot(p, s, 45, {10, 15, 24, 32, 40}, KeyBlueLight);
             boxScale(p, s, 1, 5, "Time (seconds)");
         }},
        {"hdhist",
         [](QPainter& p) {
             // Class frequencies are 10 x 1 = 10, 5 x 3 = 15, 5 x 4 = 20 and 20 x 0.8 = 16. The y
             // axis has a grid every 0.2 and a number every 1.
             histogram(p, {QRectF(42, 6, 176, 100), 0, 40, 0, 4},
                       {{0, 10, 1}, {10, 15, 3}, {15, 20, 4}, {20, 40, 0.8}}, {5, 10}, {0.2, 1}, "Time t (seconds)");
         }},
        {"hdq421",
         [](QPainter& p) {
             ruledTable(p, {1, 1}, {84, 60},
                   {{"Mass m (g)", "Frequency"}, {interval(0, "m", 20), "12"}, {interval(20, "m", 30), "18"},
                    {interval(30, "m", 35), "10"}, {interval(35, "m", 50), "9"}});
         }},
        {"hdq422",
         [](QPainter& p) {
             // Class frequencies are 20, 35, 30 and 5, so the total is 90.
             histogram(p, {QRectF(42, 6, 176, 100), 0, 50, 0, 4},
                       {{0, 10, 2}, {10, 20, 3.5}, {20, 40, 1.5}, {40, 50, 0.5}}, {5, 10}, {0.5, 1}, "Length (cm)");
         }},
        {"hdt198",
         [](QPainter& p) {
             // The last argument sets 16 px rows. The empty strings leave blank cells for the
             // pupils to complete.
             ruledTable(p, {1, 1}, {44, 40, 40, 44},
                   {{"", "Walk", "Bus", "Total"}, {"Boys", "7", "", "16"}, {"Girls", "", "6", ""},
                    {"Total", "15", "", "30"}},
                   16);
         }},
        {"hdq426",
         [](QPainter& p) {
             ruledTable(p, {1, 1}, {44, 40, 40, 40, 44},
                   {{"", "Walk", "Bus", "Car", "Total"}, {"Boys", "9", "", "4", "22"}, {"Girls", "", "6", "", ""},
                    {"Total", "15", "15", "10", "40"}},
                   16);
         }},
        {"hdstem",
         [](QPainter& p) {
             // The leaves count 1 + 5 + 5 + 1 = 12, as the listing describes.
             stemAndLeaf(p, {{"1", "8"}, {"2", "2  3  5  7  9"}, {"3", "1  1  3  5  8"}, {"4", "1"}},
                         "Key: 2 | 3 means 23");
         }},
        {"hdq429",
         [](QPainter& p) {
             // The leaves count 2 + 4 + 5 + 2 = 13.
             stemAndLeaf(p, {{"1", "5  7"}, {"2", "0  3  3  8"}, {"3", "1  4  6  6  6"}, {"4", "2  5"}},
                         "Key: 2 | 3 means 23");
         }},
    };
    return table;
}

}  // namespace

// The sizes match those the bar-chart lambdas are given, for example 140 x 124 for hdshoes.
const std::vector<ContentPicture>& handlingDataPictures() {
    static const std::vector<ContentPicture> list = {
        {"hdshoes.bmp", 140, 124, "bar chart of 6 shoe sizes, titled, with axis labels"},
        {"hdfruit.bmp", 150, 134, "bar chart of favourite fruit, titled, with axis labels"},
        {"hdpets.bmp", 170, 134, "bar chart of pets: dog, cat, fish, rabbit, titled, with axis labels"},
        {"hdch1.bmp", 70, 90, "small bar chart of colours: red 5, blue 3, green 7"},
        {"hdch2.bmp", 70, 90, "small bar chart of colours: red 7, blue 3, green 5"},
        {"hdch3.bmp", 70, 90, "small bar chart of colours: red 7, blue 5, green 3"},
        {"hdt191.bmp", 206, 86, "frequency table of goals with goals times frequency"},
        {"hdt192a.bmp", 142, 72, "grouped frequency table of journey times"},
        {"hdt192b.bmp", 228, 86, "grouped journey times with midpoints and f times midpoint"},
        {"hdq411.bmp", 186, 30, "frequency table of pens"},
        {"hdq412.bmp", 202, 30, "frequency table of the people in cars"},
        {"hdq413.bmp", 146, 58, "grouped frequency table of parcel masses"},
        {"hdq414.bmp", 146, 72, "grouped frequency table of plant heights"},
        {"hdt194.bmp", 218, 86, "journey times with running totals"},
        {"hdcfg.bmp", 220, 134, "cumulative frequency graph with the quartiles and median read off"},
        {"hdq417.bmp", 222, 86, "marks table with two cumulative frequencies missing"},
        {"hdq418.bmp", 220, 134, "cumulative frequency graph of plant heights"},
        {"hdscat.bmp", 220, 134, "scatter graph of revision hours and test marks"},
        {"hdscatl.bmp", 220, 134, "the revision scatter graph with a line of best fit"},
        {"hdcorr.bmp", 240, 78, "three scatter graphs: positive, negative, no correlation"},
        {"hdq415.bmp", 240, 78, "three scatter graphs A, B and C"},
        {"hdq416.bmp", 228, 154, "scatter graph of temperature and ice creams with a line of best fit"},
        {"hdbox1.bmp", 230, 78, "box plot with its five values named"},
        {"hdbox2.bmp", 230, 88, "box plots of two classes' test marks"},
        {"hdq419.bmp", 230, 62, "box plot of marks"},
        {"hdq420.bmp", 230, 88, "box plots of girls' and boys' times"},
        {"hdhist.bmp", 224, 134, "histogram of times with unequal classes"},
        {"hdq421.bmp", 146, 72, "grouped frequency table of masses"},
        {"hdq422.bmp", 224, 134, "histogram of lengths"},
        {"hdt198.bmp", 172, 66, "two-way table of how 30 pupils travel, with gaps"},
        {"hdq426.bmp", 212, 66, "two-way table of how pupils travel, with gaps"},
        {"hdstem.bmp", 170, 78, "stem-and-leaf diagram of 12 values with its key"},
        {"hdq429.bmp", 170, 78, "stem-and-leaf diagram of 13 values with its key"},
    };
    return list;
}

// Returns false and draws nothing for an unknown stem, so drawContent goes on to the next set.
bool drawHandlingDataContent(QPainter& p, const std::string& stem) { return drawWithArtist(artists(), p, stem); }

}  // namespace demo_media
