/*
 * Draws the demo calculator pictures: the whole face with its key rows, the small INV lamp, and
 * single pressed keys. calculatorKeyRect turns an area, column and row into a key rectangle from
 * kAreas. face places its keys with it, so the drawn keys line up with those rectangles.
 * drawCalculator chooses the face or the lamp by variant; for other pictures it looks the stem up
 * as an area and key index.
 */
#include "pictures/CalculatorArtist.h"

#include "pictures/Cartoon.h"

#include <cmath>
#include <map>
#include <string>

namespace demo_media {

namespace {

using namespace cartoon;

// Areas 0–3 are the six-key function rows, area 4 is the 3 × 4 digit pad and area 5 is the 2 × 4
// operator block. keyW and keyH set the key size apart from the cell size.
struct HitArea { double left, top, width, height; int columns, rows; int keyW, keyH; };
// Hit areas in pixels (the window design's twips divided by 15).
const HitArea kAreas[] = {
    {4, 44, 106, 12, 6, 1, 16, 11}, {4, 64, 106, 12, 6, 1, 16, 11},
    {4, 84, 106, 12, 6, 1, 16, 11}, {4, 104, 106, 12, 6, 1, 16, 11},
    {4, 122, 58, 70, 3, 4, 18, 16}, {70, 123, 40, 68, 2, 4, 19, 16}};

const char* const kFunctionLabels[4][6] = {{"INV", "", "", "EXP", "(", ")"},
                                           {"3\u221a", "x^y", "x^1/y", "x!", "e^x", "ab/c"},
                                           {"1/x", "x^2", "\u221a", "sin", "cos", "tan"},
                                           {"+/-", "X\u2194M", "MC", "M+", "MR", "Min"}};
const char* const kPadLabels[12] = {"7", "8", "9", "4", "5", "6", "1", "2", "3", "0", ".", "%"};
const char* const kOperatorLabels[8] = {"C", "AC", "\u00d7", "\u00f7", "+", "\u2212", "=", "\u03c0"};

void keyFace(QPainter& p, QRectF r, Ink fill, bool pressed, const QString& label, const QColor& labelColour) {
    // A pressed key is darker, its highlight moves from the top edge to the bottom, and its label
    // shifts half a pixel right and one pixel down.
    const QColor body = pressed ? ink(fill).darker(125) : ink(fill);
    box(p, r.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, body, 1);
    if (!pressed) p.fillRect(QRectF(r.left() + 2, r.top() + 1.5, r.width() - 4, 1.5), body.lighter(130));
    else p.fillRect(QRectF(r.left() + 2, r.bottom() - 3, r.width() - 4, 1.5), body.lighter(115));
    if (!label.isEmpty()) text(p, r.translated(pressed ? 0.5 : 0, pressed ? 1 : 0), label, 10, labelColour);
}

// A label with an optional raised part after "^", e.g. "x^y".
void smallLabel(QPainter& p, QRectF r, const QString& s, const QColor& colour, const QString& whiteTail = {}) {
    const int caret = s.indexOf('^');
    if (caret < 0 && whiteTail.isEmpty()) {
        text(p, r, s, 7, colour, true);
        return;
    }
    const QString base = caret < 0 ? s : s.left(caret);
    const QString raised = caret < 0 ? whiteTail : s.mid(caret + 1);
    // Width is estimated at 4.2 px per base character and 3.4 px per raised character. "x^y" comes
    // to 7.6 px, centred on r.
    const double w = base.size() * 4.2 + raised.size() * 3.4;
    const double x0 = r.center().x() - w / 2;
    text(p, QRectF(x0, r.top(), base.size() * 4.2 + 1, r.height()), base, 7, colour, true, Qt::AlignLeft | Qt::AlignVCenter);
    // The raised part is drawn 2 px higher at size 6. A whiteTail is drawn in white, while a part
    // after a caret uses the label colour.
    text(p, QRectF(x0 + base.size() * 4.2, r.top() - 2, raised.size() * 3.4 + 2, r.height()), raised, 6,
         caret < 0 ? ink(White) : colour, true, Qt::AlignLeft | Qt::AlignVCenter);
}

void face(QPainter& p) {
    p.fillRect(QRectF(0, 0, 114, 197), ink(Silver));
    box(p, QRectF(0.5, 0.5, 113, 196), 8, ink(KeyGreyDark), 1.5);
    p.fillRect(QRectF(72, 3, 34, 6), ink(CalcBody));  // solar cells
    for (int i = 1; i < 4; ++i) line(p, {72.0 + i * 8.5, 3}, {72.0 + i * 8.5, 9}, ink(SteelDark), 1);
    text(p, QRectF(6, 1, 50, 10), "QV-97", 7, ink(White), true, Qt::AlignLeft | Qt::AlignVCenter);
    box(p, QRectF(5, 11, 104, 23), 3, ink(DisplayGreenDark), 1);
    box(p, QRectF(7, 13, 100, 19), 2, ink(DisplayGreen), 0);
    for (int area = 0; area < 4; ++area)
        for (int col = 1; col <= 6; ++col) {
            const QRect k = calculatorKeyRect(area, col, 1);
            keyFace(p, k, KeyBlue, false, {}, ink(Black));
            const QString label = QString::fromUtf8(kFunctionLabels[area][col - 1]);
            const QRectF above(k.left() - 2, k.top() - 9, k.width() + 4, 8);
            // INV is labelled in white. sin, cos and tan (area 2, columns 4–6) get a white "-1"
            // tail.
            if (area == 0 && col == 1) smallLabel(p, above, label, ink(White));
            else if (area == 2 && col >= 4) smallLabel(p, above, label, ink(Black), "-1");
            else if (!label.isEmpty()) smallLabel(p, above, label, ink(Black));
        }
    for (int i = 0; i < 12; ++i) {
        // Column is i % 3 + 1 and row is i / 3 + 1, so i = 10 (".") goes to column 2, row 4.
        const QRect k = calculatorKeyRect(4, i % 3 + 1, i / 3 + 1);
        keyFace(p, k, KeyGrey, false, kPadLabels[i], ink(Black));
    }
    for (int i = 0; i < 8; ++i) {
        const QRect k = calculatorKeyRect(5, i % 2 + 1, i / 2 + 1);
        keyFace(p, k, i < 2 ? KeyOrange : KeyGrey, false, QString::fromUtf8(kOperatorLabels[i]),
                i < 2 ? ink(White) : ink(Black));
    }
}

void invLamp(QPainter& p) {
    p.fillRect(QRectF(0, 0, 14, 10), ink(KeyGreyDark));
    box(p, QRectF(0.5, 0.5, 13, 9), 2, ink(Yellow), 1);
    text(p, QRectF(0, 0, 14, 10), "INV", 6, ink(Red));
}

}  // namespace

QRect calculatorKeyRect(int area, int column, int row) {
    const HitArea& a = kAreas[area];
    // The 0.51 widens each cell before lround. On the digit pad 58 / 3 + 0.51 ≈ 19.84, so column 3
    // starts at lround(4 + 39.69) = 44.
    const double cellW = a.width / a.columns + 0.51;
    const double cellH = a.height / a.rows + 0.51;
    int x = static_cast<int>(std::lround(a.left + cellW * (column - 1)));
    int y = static_cast<int>(std::lround(a.top + cellH * (row - 1)));
    if (area < 4) {  // function rows: one pixel down, the first three keys one pixel right
        y += 1;
        if (column <= 3) x += 1;
    }
    return QRect(x, y, a.keyW, a.keyH);
}

void drawCalculator(QPainter& p, const PictureEntry& e) {
    if (e.art == Art::CalculatorFace) {
        if (e.variant == 0) face(p);
        else invLamp(p);
        return;
    }
    const std::string stem = e.stem();
    static const std::map<std::string, std::pair<int, int>> keys = {
        {"7down", {4, 0}}, {"8down", {4, 1}}, {"9down", {4, 2}}, {"4down", {4, 3}}, {"5down", {4, 4}},
        {"6down", {4, 5}}, {"1down", {4, 6}}, {"2down", {4, 7}}, {"3down", {4, 8}}, {"0down", {4, 9}},
        {"pointdwn", {4, 10}}, {"perdown", {4, 11}}, {"cdown", {5, 0}}, {"ACdown", {5, 1}},
        {"multdown", {5, 2}}, {"divdown", {5, 3}}, {"adddown", {5, 4}}, {"subdown", {5, 5}},
        {"equaldwn", {5, 6}}, {"pidown", {5, 7}}, {"bluedown", {0, 0}}};
    // at throws std::out_of_range for a stem that is not in the table.
    const auto [area, index] = keys.at(stem);
    const QRectF r(0, 0, e.width, e.height);
    // The pressed key fills the whole picture. The blue key has no label; the first two operators,
    // C and AC, are orange with white labels.
    if (area == 0) keyFace(p, r, KeyBlue, true, {}, ink(Black));
    else if (area == 4) keyFace(p, r, KeyGrey, true, kPadLabels[index], ink(Black));
    else keyFace(p, r, index < 2 ? KeyOrange : KeyGrey, true, QString::fromUtf8(kOperatorLabels[index]),
                 index < 2 ? ink(White) : ink(Black));
}

}  // namespace demo_media
