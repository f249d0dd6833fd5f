/*
 * Draws the course's example pictures by stem. drawContent first offers the stem to the
 * number/algebra and shape/data artists, then to each content picture set in list order. Only when
 * none of them claims the stem does it fall back to its own chain of hard-coded pictures. These
 * are drawn at small fixed pixel coordinates through the cartoon helpers, with polygon, label and
 * axes as local shorthands. A stem that nothing matches draws nothing.
 */
#include "pictures/ContentArtist.h"

#include "pictures/Cartoon.h"
#include "pictures/ContentPicture.h"
#include "pictures/NumberAlgebraArt.h"
#include "pictures/ShapeDataArt.h"

#include <cmath>
#include <string>

namespace demo_media {

namespace {

using namespace cartoon;

// The path moves to the first point, draws lines to the rest and is closed back to the start, then
// filled with a 1.5 px outline.
void polygon(QPainter& p, std::initializer_list<QPointF> pts, const QColor& fill) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : pts) {
        if (first) path.moveTo(pt);
        else path.lineTo(pt);
        first = false;
    }
    path.closeSubpath();
    shape(p, path, fill, 1.5);
}

// The text box is 24 x 14, centred on the given point, with an 11 px font.
void label(QPainter& p, QPointF centre, const QString& s, const QColor& c = ink(Outline)) {
    text(p, QRectF(centre.x() - 12, centre.y() - 7, 24, 14), s, 11, c);
}

// The x axis runs right by w and the y axis runs up by h from origin, because screen y grows
// downwards.
void axes(QPainter& p, QPointF origin, double w, double h) {
    line(p, {origin.x(), origin.y()}, {origin.x() + w, origin.y()}, ink(Outline), 1.2);
    line(p, {origin.x(), origin.y()}, {origin.x(), origin.y() - h}, ink(Outline), 1.2);
}

// Every hot-spot stem gets the white rounded frame. hsboxsel adds a blue dot, hsboxok a green tick
// and hsboxbad a red cross; any other hsbox stem shows the empty frame.
void hotSpotBox(QPainter& p, const std::string& stem) {
    box(p, QRectF(1.5, 1.5, 17, 17), 3, ink(White), 1.5);
    if (stem == "hsboxsel") blob(p, QRectF(5, 5, 10, 10), ink(JacketBlue));
    if (stem == "hsboxok") {
        line(p, {5, 10}, {8.5, 14}, ink(TunicGreenShade), 2.5);
        line(p, {8.5, 14}, {15, 5}, ink(TunicGreenShade), 2.5);
    }
    if (stem == "hsboxbad") {
        line(p, {5, 5}, {15, 15}, ink(Red), 2.5);
        line(p, {15, 5}, {5, 15}, ink(Red), 2.5);
    }
}

}  // namespace

void drawContent(QPainter& p, const PictureEntry& e) {
    const std::string s = e.stem();
    // Earlier artists win. A stem claimed here or by a set is never drawn by the chain below, even
    // if the chain also has an entry for it.
    if (drawNumberAlgebraContent(p, s)) return;
    if (drawShapeDataContent(p, s)) return;
    for (const ContentPictureSet& set : contentPictureSets())
        if (set.draw(p, s)) return;
    if (s == "keystpiv") {
        box(p, QRectF(1.5, 1.5, 17, 14), 2, ink(JacketBlue), 1);
        for (int i = 0; i < 3; ++i) line(p, {5, 5.5 + i * 3.5}, {15, 5.5 + i * 3.5}, ink(White), 1.3);
    } else if (s == "equatico") {
        box(p, QRectF(1.5, 1.5, 21, 21), 3, ink(Violet), 1);
        text(p, QRectF(1, 1, 22, 22), "x=", 11, ink(White));
    } else if (s == "triangle") {
        polygon(p, {{12, 78}, {108, 78}, {70, 12}}, ink(Sky));
        label(p, {7, 84}, "A");
        label(p, {113, 84}, "B");
        label(p, {70, 6}, "C");
    } else if (s == "rightang") {
        polygon(p, {{14, 76}, {90, 76}, {14, 14}}, ink(KeyBlueLight));
        p.fillRect(QRectF(14.5, 66, 9, 9.5), ink(White));
        line(p, {14, 66}, {24, 66}, ink(Outline), 1);
        line(p, {24, 66}, {24, 76}, ink(Outline), 1);
        label(p, {52, 86}, "b");
        label(p, {6, 45}, "a");
        label(p, {58, 40}, "c");
    } else if (s == "graph") {
        p.fillRect(QRectF(10, 10, 120, 100), ink(White));
        // Eleven lines each way split the 120 x 100 white area into a 10 x 10 grid of 12 x 10 px
        // cells.
        for (int i = 0; i <= 10; ++i) {
            line(p, {10 + i * 12.0, 10}, {10 + i * 12.0, 110}, ink(PaperLine), 1);
            line(p, {10, 10 + i * 10.0}, {130, 10 + i * 10.0}, ink(PaperLine), 1);
        }
        axes(p, {22, 100}, 104, 86);
        line(p, {22, 90}, {62, 10}, ink(Red), 2);  // y = 2x + 1 on this grid
        text(p, QRectF(70, 12, 60, 14), "y = 2x + 1", 10, ink(Red));
        label(p, {124, 108}, "x");
        label(p, {14, 16}, "y");
    } else if (s == "numline") {
        line(p, {6, 14}, {214, 14}, ink(Outline), 1.5);
        // Ticks are 20 px apart around x = 110: i = -5 gives 10 and i = 5 gives 210, both inside
        // the 6..214 line. Zero is labelled in red.
        for (int i = -5; i <= 5; ++i) {
            const double x = 110 + i * 20;
            line(p, {x, 9}, {x, 19}, ink(Outline), 1.2);
            text(p, QRectF(x - 10, 18, 20, 13), QString::number(i), 10, i == 0 ? ink(Red) : ink(Outline));
        }
    } else if (s == "piechart") {
        const Ink colours[] = {JacketBlue, TunicGreen, Gold, Jumper};
        const int spans[] = {144, 90, 72, 54};
        // The spans add up to 360, so the four slices close the circle. Each slice begins where
        // the previous one ended, starting at 90 degrees (the top, since Qt angles run
        // anticlockwise from three o'clock). For example, the second slice covers 234 to 324.
        int start = 90;
        for (int i = 0; i < 4; ++i) {
            QPainterPath slice;
            slice.moveTo(50, 50);
            slice.arcTo(QRectF(5, 5, 90, 90), start, spans[i]);
            slice.closeSubpath();
            shape(p, slice, ink(colours[i]), 1.5);
            start += spans[i];
        }
    } else if (s == "barchart") {
        axes(p, {16, 88}, 118, 80);
        const int heights[] = {30, 55, 70, 42, 20};
        const Ink colours[] = {JacketBlue, TunicGreen, Gold, Jumper, Violet};
        // Every bar stands on the x axis at y = 88, with its top at 88 minus its height. Bars
        // start at x = 24 and are 22 px apart.
        for (int i = 0; i < 5; ++i) box(p, QRectF(24 + i * 22, 88 - heights[i], 14, heights[i]), 1, ink(colours[i]), 1.2);
    } else if (s == "cuboid") {
        // Drawn high enough that the length label under the front face stays inside the picture.
        polygon(p, {{10, 24}, {70, 24}, {70, 66}, {10, 66}}, ink(KeyBlueLight));
        polygon(p, {{10, 24}, {34, 4}, {94, 4}, {70, 24}}, ink(Sky));
        polygon(p, {{70, 24}, {94, 4}, {94, 46}, {70, 66}}, ink(KeyBlue));
        label(p, {40, 73}, "5");
        label(p, {88, 58}, "2");
        label(p, {102, 24}, "3");
    } else if (s == "circle") {
        blob(p, QRectF(5, 5, 80, 80), ink(Sky));
        dot(p, {45, 45}, 2, ink(Outline));
        line(p, {45, 45}, {85, 45}, ink(Red), 1.5);
        label(p, {65, 37}, "r", ink(Red));
    } else if (s == "fraction") {
        // Three of the eight cells are shaded.
        for (int i = 0; i < 8; ++i) box(p, QRectF(4 + i * 14, 6, 14, 18), 0, ink(i < 3 ? Jumper : White), 1.2);
    } else if (s == "tick") {
        limb(p, {{6, 26}, {16, 38}, {35, 8}}, 6, ink(TunicGreen));
    } else if (s == "cross") {
        limb(p, {{8, 10}, {32, 38}}, 6, ink(Red));
        limb(p, {{32, 10}, {8, 38}}, 6, ink(Red));
    } else if (s.rfind("hsbox", 0) == 0) {
        hotSpotBox(p, s);
    } else if (s.rfind("spin", 0) == 0) {
        // The characters after "spin" must begin with a number, since std::stoi throws otherwise.
        // Frame n is turned (n - 1) x 30 degrees about the picture centre (30, 30), so frame 1 is
        // upright and frame 4 is a quarter turn.
        const int n = std::stoi(s.substr(4));
        p.translate(30, 30);
        p.rotate((n - 1) * 30.0);
        box(p, QRectF(-17, -17, 34, 34), 2, ink(Gold), 1.5);
        dot(p, {-11, -11}, 3, ink(Red));
    }
}

}  // namespace demo_media
