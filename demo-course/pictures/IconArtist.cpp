/*
 * Draws the program's small pictures into a painter the caller has set up. drawIcon reads a
 * PictureEntry's art kind and variant and passes it to one drawing routine. For menu pictures it
 * splits the variant into ranges for ticks, GO buttons, view-type boxes and title graphics.
 * Buttons share one recipe: roundButton paints the body for the look, then a glyph is drawn in
 * glyphColour's colour for that look. When pressed, the glyph moves one unit down and right so it
 * seems pushed in. Shapes, text and colours come from the cartoon helpers, at fixed coordinates in
 * the picture's own units.
 */
#include "pictures/IconArtist.h"

#include "pictures/Cartoon.h"

#include <string>

namespace demo_media {

namespace {

using namespace cartoon;

// u picks the icon: 0 to 4 are the cases below, and every other value draws the index book.
void utilityIcon(QPainter& p, int u) {
    switch (u) {
    case 0: {  // calculator
        box(p, QRectF(8, 2, 24, 35), 3, ink(CalcBody), 1.5);
        box(p, QRectF(11, 5, 18, 8), 1, ink(DisplayGreen), 1);
        text(p, QRectF(11, 5, 17, 8), "123", 7, ink(Outline), true, Qt::AlignRight | Qt::AlignVCenter);
        // A 4 × 3 key grid, keys 6.3 apart across and 5 down; only the top right key (column 2,
        // row 0) is orange.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                box(p, QRectF(11 + c * 6.3, 16 + r * 5, 4.8, 3.6), 1, ink(c == 2 && r == 0 ? KeyOrange : KeyGrey), 0.6);
        break;
    }
    case 1: {  // units: a ruler and a weight
        // The ruler is drawn level about the origin, then turned −35° around the icon centre (20,
        // 20); save and restore keep that turn off the weight drawn next.
        QTransform t;
        t.translate(20, 20);
        t.rotate(-35);
        p.save();
        p.setTransform(t, true);
        box(p, QRectF(-17, -5, 34, 10), 1, ink(Gold), 1.2);
        // Nine ticks 3.5 apart from the ruler's top edge: even ones reach its middle (0), odd ones
        // stop at −2.
        for (int i = 0; i < 9; ++i) line(p, {-14.0 + i * 3.5, -5}, {-14.0 + i * 3.5, i % 2 ? -2.0 : 0.0}, ink(Outline), 0.8);
        p.restore();
        QPainterPath weight;
        weight.moveTo(24, 37);
        weight.lineTo(38, 37);
        weight.lineTo(35, 25);
        weight.lineTo(27, 25);
        weight.closeSubpath();
        shape(p, weight, ink(SteelDark), 1.2);
        text(p, QRectF(24, 27, 14, 10), "kg", 7, ink(White));
        break;
    }
    case 2:  // equation editor
        box(p, QRectF(3, 6, 34, 28), 3, ink(White), 1.5);
        text(p, QRectF(3, 6, 34, 15), "x\u00b2+1", 11, ink(JacketBlue));
        line(p, {8, 21}, {32, 21}, ink(Outline), 1.2);
        text(p, QRectF(3, 20, 34, 14), "y", 11, ink(Red));
        break;
    case 3:  // key steps: a list with ticks
        box(p, QRectF(6, 3, 28, 34), 2, ink(Paper), 1.5);
        for (int i = 0; i < 4; ++i) {
            box(p, QRectF(9, 7 + i * 7.5, 5, 5), 1, ink(TunicGreen), 0.8);
            line(p, {16, 9.5 + i * 7.5}, {30, 9.5 + i * 7.5}, ink(Grey), 1.5);
        }
        break;
    case 4:  // notepad and pencil
        box(p, QRectF(5, 5, 26, 32), 2, ink(Yellow), 1.5);
        for (int i = 0; i < 5; ++i) line(p, {8, 13.5 + i * 5}, {28, 13.5 + i * 5}, ink(PaperLine), 1);
        p.fillRect(QRectF(5.5, 5.5, 25, 5), ink(Red));
        limb(p, {{37, 8}, {22, 30}}, 3.5, ink(Jumper));
        line(p, {22, 30}, {20, 33.5}, ink(Outline), 1.5);
        break;
    default: {  // index: a book with a magnifier
        box(p, QRectF(4, 6, 24, 30), 2, ink(JacketBlueShade), 1.5);
        p.fillRect(QRectF(7, 8, 2, 26), ink(JacketBlue));
        text(p, QRectF(9, 8, 19, 14), "A-Z", 7, ink(White));
        blob(p, QRectF(19, 16, 15, 15), ink(Sky));
        limb(p, {{32, 29}, {37, 35}}, 3.5, ink(WoodDark));
        break;
    }
    }
}

// Seven-segment digit on an LCD, so the clock reads like a real exam timer.
void clockDigit(QPainter& p, int d) {
    // d indexes the ten-entry segment table, so it must be 0 to 9.
    p.fillRect(QRectF(0, 0, 9, 14), ink(DisplayGreen));
    static const int segments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};
    const QRectF seg[7] = {{2, 1, 5, 1.6}, {6.4, 1.5, 1.6, 5}, {6.4, 7.5, 1.6, 5}, {2, 11.4, 5, 1.6},
                           {1, 7.5, 1.6, 5}, {1, 1.5, 1.6, 5}, {2, 6.2, 5, 1.6}};
    // Bit s of segments[d] says whether seg[s] is lit: lit bars in outline ink, the rest in dark
    // green so unused bars still show.
    for (int s = 0; s < 7; ++s) p.fillRect(seg[s], (segments[d] >> s) & 1 ? ink(Outline) : ink(DisplayGreenDark, 60));
}

void clockFace(QPainter& p) {
    // Only the case, an empty display and the colon's two dots; the digits are separate ClockDigit
    // pictures.
    box(p, QRectF(0.5, 0.5, 55, 25), 5, ink(CalcBody), 1);
    box(p, QRectF(4, 4, 48, 18), 2, ink(DisplayGreen), 0);
    dot(p, {28, 9}, 1.2, ink(Outline));
    dot(p, {28, 16}, 1.2, ink(Outline));
}

// Panel arrows, question-mark and key-step buttons: look 0 active, 1 off, 2 pressed.
void roundButton(QPainter& p, QRectF r, int look, Ink colour) {
    // Look 1 ignores the colour and uses key grey; look 2 darkens it (darker(130) divides
    // brightness by 1.3); any other look uses it as given.
    QColor fill = look == 1 ? ink(KeyGrey) : (look == 2 ? ink(colour).darker(130) : ink(colour));
    box(p, r.adjusted(0.5, 0.5, -0.5, -0.5), 5, fill, 1.2);
    // The light strip gives a raised top, so a pressed button leaves it out.
    if (look != 2) p.fillRect(QRectF(r.left() + 3, r.top() + 2, r.width() - 6, 2), fill.lighter(135));
}

void arrow(QPainter& p, QRectF r, bool right, const QColor& c, double shift) {
    // shift moves the arrow along both axes, so a shift of 1 places it one unit down and right of
    // centre.
    const double cx = r.center().x() + shift, cy = r.center().y() + shift;
    QPainterPath a;
    // d mirrors every x offset: the tip is 6 units past the centre on the pointing side, the tail
    // 5 behind, with a shaft 4 high and a head 11 high.
    const double d = right ? 1 : -1;
    a.moveTo(cx - 5 * d, cy - 2);
    a.lineTo(cx, cy - 2);
    a.lineTo(cx, cy - 5.5);
    a.lineTo(cx + 6 * d, cy);
    a.lineTo(cx, cy + 5.5);
    a.lineTo(cx, cy + 2);
    a.lineTo(cx - 5 * d, cy + 2);
    a.closeSubpath();
    shape(p, a, c, 0.8);
}

// The off look gets a silver glyph; active and pressed looks get white.
QColor glyphColour(int look) { return look == 1 ? ink(Silver) : ink(White); }

void panelButton(QPainter& p, const PictureEntry& e) {
    const QRectF r(0, 0, e.width, e.height);
    const double shift = e.variant == 2 ? 1 : 0;
    const std::string stem = e.stem();
    // Tests run in this order, so a stem holding both Forward and Backward draws the forward
    // arrow; a stem matching none gets the question-mark button.
    if (stem.find("Forward") != std::string::npos || stem == "moveInIcon") {
        roundButton(p, r, e.variant, TunicGreen);
        arrow(p, r, true, glyphColour(e.variant), shift);
    } else if (stem.find("Backward") != std::string::npos || stem == "backwardIn") {
        roundButton(p, r, e.variant, TunicGreen);
        arrow(p, r, false, glyphColour(e.variant), shift);
    } else if (stem.find("KeySteps") != std::string::npos || stem == "keyStepIn") {
        roundButton(p, r, e.variant, JacketBlue);
        for (int i = 0; i < 3; ++i) {
            dot(p, {6 + shift, 7.5 + i * 5 + shift}, 1.4, glyphColour(e.variant));
            line(p, {9 + shift, 7.5 + i * 5 + shift}, {17 + shift, 7.5 + i * 5 + shift}, glyphColour(e.variant), 1.6);
        }
    } else {  // do question
        roundButton(p, r, e.variant, KeyOrange);
        text(p, r.translated(shift, shift), "?", 20, glyphColour(e.variant));
    }
}

void questionIcon(QPainter& p, const PictureEntry& e) {
    const QRectF r(0, 0, e.width, e.height);
    // Variant 3 draws like variant 0, the active look; 1 and 2 keep their meanings.
    const int look = e.variant == 3 ? 0 : e.variant;
    const double shift = look == 2 ? 1 : 0;
    const std::string stem = e.stem();
    // rfind from position 0 matches only at the front, so these are prefix tests on the stem.
    if (stem.rfind("qBack", 0) == 0) {
        roundButton(p, r, look, TunicGreen);
        arrow(p, r, false, glyphColour(look), shift);
    } else if (stem.rfind("qForward", 0) == 0) {
        roundButton(p, r, look, TunicGreen);
        arrow(p, r, true, glyphColour(look), shift);
    } else if (stem == "qSubmit") {  // the forward icon while the answer can be sent: a tick
        // The submit tick always uses the active look, whatever the variant.
        roundButton(p, r, 0, KeyOrange);
        line(p, {5, 9}, {9, 13}, ink(White), 2.5);
        line(p, {9, 13}, {15, 4}, ink(White), 2.5);
    } else if (stem.rfind("qLearn", 0) == 0) {  // an open book
        roundButton(p, r, look, JacketBlue);
        QPainterPath book;
        book.moveTo(5 + shift, 9 + shift);
        book.quadTo(9.5 + shift, 6 + shift, 13.5 + shift, 9 + shift);
        book.quadTo(17.5 + shift, 6 + shift, 22 + shift, 9 + shift);
        book.lineTo(22 + shift, 20 + shift);
        book.quadTo(17.5 + shift, 17 + shift, 13.5 + shift, 20 + shift);
        book.quadTo(9.5 + shift, 17 + shift, 5 + shift, 20 + shift);
        book.closeSubpath();
        shape(p, book, glyphColour(look));
        line(p, {13.5 + shift, 9 + shift}, {13.5 + shift, 20 + shift}, ink(Outline), 1);
    } else if (stem.rfind("qNext", 0) == 0) {  // next question: arrow with a question mark
        roundButton(p, r, look, TunicGreen);
        text(p, QRectF(1 + shift, 1 + shift, 14, 24), "?", 16, glyphColour(look));
        arrow(p, QRectF(9, 4, 18, 20), true, glyphColour(look), shift);
    } else {  // menu: a list
        roundButton(p, r, look, Violet);
        for (int i = 0; i < 4; ++i)
            line(p, {7 + shift, 8.5 + i * 4 + shift}, {20 + shift, 8.5 + i * 4 + shift}, glyphColour(look), 2);
    }
}

// t 0 and 1 leave an empty 13 × 13 box; 2 adds a tick, 3 a blue square, 4 a tick with a small blue
// corner square.
void tick(QPainter& p, int t) {
    p.fillRect(QRectF(0, 0, 13, 13), ink(White));
    p.save();
    p.setPen(QPen(ink(SteelDark), 1));
    p.drawRect(QRectF(0.5, 0.5, 12, 12));
    p.restore();
    if (t == 3) p.fillRect(QRectF(3, 3, 7, 7), ink(KeyBlueLight));  // something below is ticked
    if (t == 2 || t == 4) {
        line(p, {3, 6.5}, {5.5, 9.5}, ink(TunicGreenShade), 2);
        line(p, {5.5, 9.5}, {10, 3}, ink(TunicGreenShade), 2);
    }
    if (t == 4) p.fillRect(QRectF(9, 9, 3, 3), ink(KeyBlue));
}

void goButton(QPainter& p, int look) {
    const QRectF r(0, 0, 44, 22);
    // Look 11 is the darker pressed body, with no highlight and its text and arrow one unit down
    // and right; 12 is a lighter body; any other look is plain green.
    QColor fill = look == 11 ? ink(TunicGreenShade) : (look == 12 ? ink(TunicGreen).lighter(115) : ink(TunicGreen));
    box(p, r.adjusted(0.5, 0.5, -0.5, -0.5), 10, fill, 1.5);
    if (look != 11) p.fillRect(QRectF(8, 3, 28, 3), fill.lighter(130));
    const double s = look == 11 ? 1 : 0;
    // The text box is moved 6 units left so GO sits left of the arrow, which spans x 26 to 38.
    text(p, r.adjusted(-6 + s, s, -6 + s, s), "GO", 13, ink(White));
    arrow(p, QRectF(26, 5, 12, 12), true, ink(White), s);
}

void viewType(QPainter& p, int v) {
    box(p, QRectF(0.5, 0.5, 23, 23), 4, ink(Paper), 1.2);
    // 21 draws three bars of heights 6, 11 and 16 standing on y 20; any other value draws A*.
    if (v == 21) {  // by score: bars
        const int h[] = {6, 11, 16};
        for (int i = 0; i < 3; ++i) box(p, QRectF(4 + i * 6, 20 - h[i], 4.5, h[i]), 0.5, ink(JacketBlue), 0.8);
    } else {  // by grade: a star with a letter
        text(p, QRectF(0, 0, 24, 24), "A*", 11, ink(Red));
    }
}

void titleGraphic(QPainter& p, int t) {
    // t indexes this table and must stay within 0 to 5; entry 0 is never read, since t 0 draws the
    // mortar board.
    const Ink colours[] = {Gold, JacketBlue, TunicGreen, Violet, Jumper, Teal};
    if (t == 0) {  // the course: a mortar board
        QPainterPath cap;
        cap.moveTo(1, 6);
        cap.lineTo(8, 3);
        cap.lineTo(15, 6);
        cap.lineTo(8, 9);
        cap.closeSubpath();
        shape(p, cap, ink(Outline));
        box(p, QRectF(4, 8, 8, 5), 1, ink(Outline), 0);
        line(p, {14, 6}, {14, 12}, ink(Gold), 1.2);
    } else {  // folders in the subject colours
        box(p, QRectF(1, 3, 7, 4), 1, ink(colours[t]), 0.8);
        box(p, QRectF(1, 5, 14, 9), 1, ink(colours[t]), 1);
    }
}

}  // namespace

void drawIcon(QPainter& p, const PictureEntry& e) {
    switch (e.art) {
    case Art::UtilityIcon: utilityIcon(p, e.variant); break;
    case Art::Clock: clockFace(p); break;
    case Art::ClockDigit: clockDigit(p, e.variant); break;
    case Art::PanelButton: panelButton(p, e); break;
    case Art::QuestionIcon: questionIcon(p, e); break;
    case Art::MenuPicture:
        // Up to 4 is a tick, 5 to 12 a GO button, 13 to 22 a view type, and higher variants are
        // title graphics counted from 30, so variant 31 draws t 1, the blue folder.
        if (e.variant <= 4) tick(p, e.variant);
        else if (e.variant <= 12) goButton(p, e.variant);
        else if (e.variant <= 22) viewType(p, e.variant);
        else titleGraphic(p, e.variant - 30);
        break;
    // Other art kinds draw nothing here.
    default: break;
    }
}

}  // namespace demo_media
