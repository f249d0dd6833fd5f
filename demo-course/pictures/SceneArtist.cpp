/*
 * Paints the scene pictures that are not tutor frames: surface and menu backgrounds, the staff
 * room, the desk and its wipes, query tutors and dialog backgrounds. drawScene switches on the
 * entry's art kind and passes its variant, a subject number for most kinds, to one helper. The
 * helpers share the layout sizes, the per-subject colour sets and the tutor artists' rest and
 * frame drawings. Each helper paints from (0,0) at its picture's size. The wipe case and
 * queryTutor leave translate or scale on the painter.
 */
#include "pictures/SceneArtist.h"

#include "pictures/Cartoon.h"
#include "pictures/PictureList.h"
#include "pictures/RazVazArtist.h"
#include "pictures/SubjectColours.h"
#include "pictures/VavArtist.h"
#include "pictures/ZivArtist.h"
#include "pictures/ZudArtist.h"

#include <cmath>

namespace demo_media {

namespace {

using namespace cartoon;
using namespace layout;

// The +0.5 puts each 1 px line on pixel centres so it stays one pixel wide. Lines start one
// spacing in and stop short of the far edge, e.g. 230 px at spacing 12 gives lines at 12..228.
void ruledPaper(QPainter& p, QRectF area, int spacing, const QColor& lines, bool grid) {
    p.fillRect(area, ink(Paper));
    p.save();
    p.setPen(QPen(lines, 1));
    for (double y = area.top() + spacing; y < area.bottom(); y += spacing)
        p.drawLine(QPointF(area.left(), y + 0.5), QPointF(area.right(), y + 0.5));
    if (grid)
        for (double x = area.left() + spacing; x < area.right(); x += spacing)
            p.drawLine(QPointF(x + 0.5, area.top()), QPointF(x + 0.5, area.bottom()));
    p.restore();
}

// A 3 px pen centred on a rectangle inset 1.5 fills exactly the outer 3 px of the picture.
void frame(QPainter& p, int w, int h, const SubjectColours& c) {
    p.save();
    p.setPen(QPen(ink(c.strong), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(1.5, 1.5, w - 3, h - 3));
    p.restore();
}

void lpBackground(QPainter& p, int subject) {
    const SubjectColours c = subjectColours(subject);
    QColor grid = c.wash.darker(108);
    // The grid covers the top 230 px; the stage fills the rest down to 321, with the floor from
    // 304.
    ruledPaper(p, QRectF(0, 0, kSurfaceWidth, 230), 12, grid, true);
    // The tutor's stage: a wall tint and a floor strip.
    p.fillRect(QRectF(0, 230, kSurfaceWidth, 91), c.wash);
    // Subject 0 gets a grey floor; every other subject a wooden one.
    p.fillRect(QRectF(0, 304, kSurfaceWidth, 17), ink(subject == 0 ? LightGrey : WoodLight));
    p.fillRect(QRectF(0, 303, kSurfaceWidth, 1.5), ink(subject == 0 ? Silver : Wood));
    p.fillRect(QRectF(0, 229, kSurfaceWidth, 1.5), ink(c.strong));
    // The button panel on the right of the stage.
    box(p, QRectF(231, 227, 28, 92), 4, ink(c.shade), 1);
    box(p, QRectF(233, 229, 24, 88), 3, c.wash.darker(115), 0);
    frame(p, kSurfaceWidth, kSurfaceHeight, c);
}

void questionBackground(QPainter& p, int subject) {
    const SubjectColours c = subjectColours(subject);
    ruledPaper(p, QRectF(0, 0, kSurfaceWidth, kSurfaceHeight), 16, ink(PaperLine), false);
    line(p, {24.5, 0}, {24.5, kSurfaceHeight}, ink(PaperMargin), 1);
    box(p, QRectF(229, 246, 30, 73), 4, ink(c.shade), 1);
    box(p, QRectF(231, 248, 26, 69), 3, c.wash, 0);
    frame(p, kSurfaceWidth, kSurfaceHeight, c);
}

void menuBackground(QPainter& p, int subject) {
    p.fillRect(QRectF(0, 0, kSurfaceWidth, kSurfaceHeight), ink(Paper));
    // Each quarter is 65.25 px wide; the extra pixel covers seams at the fractional edges. The
    // general menu then takes subject 0's colours for the rest.
    if (subject == 5) {  // general: a band in the four subject colours
        for (int s = 1; s <= 4; ++s)
            p.fillRect(QRectF((s - 1) * kSurfaceWidth / 4.0, 0, kSurfaceWidth / 4.0 + 1, 44),
                       ink(subjectColours(s).strong));
    } else {
        p.fillRect(QRectF(0, 0, kSurfaceWidth, 44), ink(subjectColours(subject).strong));
    }
    const SubjectColours c = subjectColours(subject == 5 ? 0 : subject);
    p.fillRect(QRectF(0, 44, kSurfaceWidth, 3), ink(c.shade));
    for (int row = 0; row < 13; ++row)  // alternate row tint for the entries
        if (row % 2 == 0) p.fillRect(QRectF(6, 52 + row * 20, kSurfaceWidth - 12, 20), c.wash);
    line(p, {192.5, 50}, {192.5, 290}, c.wash.darker(125), 1);
    p.fillRect(QRectF(0, 292, kSurfaceWidth, 29), c.wash.darker(108));
    frame(p, kSurfaceWidth, kSurfaceHeight, c);
}

void woodGrain(QPainter& p, QRectF area) {
    p.fillRect(area, ink(Wood));
    p.save();
    p.setPen(QPen(ink(WoodDark, 70), 1));
    // Up to 60 grain lines about 7 px apart with a sine wobble. Each is a polyline sampled every
    // 24 px, and the loop stops once a line would start below the area.
    for (int i = 0; i < 60; ++i) {
        const double y = area.top() + 3 + i * 7 + 2 * std::sin(i * 1.7);
        if (y > area.bottom()) break;
        QPainterPath grain;
        grain.moveTo(area.left(), y);
        for (double x = area.left(); x <= area.right(); x += 24)
            grain.lineTo(x, y + 1.5 * std::sin(x / 40.0 + i));
        p.drawPath(grain);
    }
    p.restore();
}

void staffRoom(QPainter& p, int subject) {
    const SubjectColours c = subjectColours(subject);
    QPainterPath room;
    // Clipping to the rounded room keeps walls, floor and tutors inside the corners. The outline
    // is stroked after the clip is lifted, so all of its 3 px pen shows.
    room.addRoundedRect(QRectF(1, 1, kStaffRoomWidth - 2, kStaffRoomHeight - 2), 18, 18);
    p.save();
    p.setClipPath(room);
    p.fillRect(QRectF(0, 0, kStaffRoomWidth, kStaffRoomHeight), c.wash);
    p.fillRect(QRectF(0, 236, kStaffRoomWidth, 64), ink(WoodLight));
    for (int x = 0; x < kStaffRoomWidth; x += 32) line(p, {x + 0.5, 236}, {x + 0.5, 300}, ink(Wood), 1);
    line(p, {0, 236}, {double(kStaffRoomWidth), 236}, ink(WoodDark), 2);
    // Window with sky, sun and a hill.
    box(p, QRectF(18, 26, 76, 62), 3, ink(Sky), 2);
    dot(p, {78, 42}, 8, ink(Gold));
    QPainterPath hill;
    hill.moveTo(19, 88);
    hill.quadTo(48, 60, 93, 88);
    hill.closeSubpath();
    shape(p, hill, ink(TunicGreen), 0);
    line(p, {56, 26}, {56, 88}, ink(White), 3);
    line(p, {18, 57}, {94, 57}, ink(White), 3);
    // A poster of the subject and a shelf of books.
    box(p, QRectF(150, 22, 84, 58), 2, ink(White), 1.5);
    // Indexed by subject, so subject must be 0..4 here.
    const QString posters[] = {"Welcome!", "1 2 3 %", "x + y", "\u03c0 r\u00b2", "mean"};
    text(p, QRectF(150, 26, 84, 24), posters[subject], 15, ink(c.strong));
    text(p, QRectF(150, 50, 84, 24), subject == 0 ? "Staff room" : "Staff room", 11, ink(Outline), false);
    p.fillRect(QRectF(140, 108, 100, 4), ink(WoodDark));
    const Ink books[] = {Red, JacketBlue, TunicGreen, Gold, Violet, Jumper, Teal};
    for (int i = 0; i < 7; ++i)
        box(p, QRectF(146 + i * 12, 86 + (i % 3), 10, 22 - (i % 3)), 1, ink(books[i]), 1);
    // The tutors, larger than on the page.
    p.save();
    // translate(128 - cx*s, 284 - cy*s) then scale(s) sends tutor point (cx,cy) to (128,284).
    // Example subject 1: 32*1.6 = 51.2 and 85*1.6 = 136, giving a translate of (76.8, 148).
    switch (subject) {
    case 1:
        p.translate(128 - 32 * 1.6, 284 - 85 * 1.6);
        p.scale(1.6, 1.6);
        drawVavAtRest(p);
        break;
    case 2:
        p.translate(128 - 144 * 1.4, 284 - 89 * 1.4);
        p.scale(1.4, 1.4);
        drawZudAtRest(p);
        break;
    case 3:
        p.translate(128 - 90 * 1.3, 286 - 89 * 1.3);
        p.scale(1.3, 1.3);
        drawRazVazAtRest(p);
        break;
    case 4:
        p.translate(128 - 50 * 1.5, 286 - 89 * 1.5);
        p.scale(1.5, 1.5);
        drawZivAtRest(p);
        break;
    // After a scale, later translates are in scaled units, so (190,4) moves 136.8 by 2.88 px. The
    // restore and save pair returns to the unscaled room before the second row is placed.
    default:
        p.translate(6, 130);
        p.scale(0.72, 0.72);
        drawRazVazAtRest(p);
        p.translate(190, 4);
        drawZivAtRest(p);
        p.restore();
        p.save();
        p.translate(28, 210);
        p.scale(0.8, 0.8);
        drawVavAtRest(p);
        p.translate(0, -4);
        drawZudAtRest(p);
        break;
    }
    p.restore();
    p.restore();
    p.save();
    p.setPen(QPen(ink(c.shade), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(room);
    p.restore();
}

void questionBubble(QPainter& p, QPointF at, const QString& mark) {
    blob(p, QRectF(at.x(), at.y(), 30, 30), ink(White));
    dot(p, at + QPointF(2, 32), 3, ink(Outline));
    dot(p, at + QPointF(2, 32), 2, ink(White));
    text(p, QRectF(at.x(), at.y(), 30, 30), mark, 22, ink(JacketBlue));
}

void queryTutor(QPainter& p, int variant) {
    // A template whose x and y are 0, so the artists' own translate has no effect; only the path
    // changes per frame below.
    PictureEntry frameEntry{Destination::Media, "", 0, 0, true, Art::Vav, 0, 0, 0, ""};
    if (variant == 2) {
        p.translate(0, 22);
        p.scale(0.95, 0.95);
        // Variant 2 layers three Ziv frames: table, legs, then arms. The save and restore around
        // each frame undo that artist's translate.
        for (const char* stem : {"pastable", "paslegs", "pasa15"}) {
            frameEntry.path = std::string(stem) + ".dib";
            p.save();
            drawZivFrame(p, frameEntry);
            p.restore();
        }
        return;
    }
    p.save();
    p.translate(4, 12);
    p.scale(1.25, 1.25);
    // Variant 1 shows frame 14 without a bubble; variant 0 shows frame 1 with a "?" bubble.
    frameEntry.path = variant == 1 ? "babrit14.dib" : "babrit01.dib";
    drawVavFrame(p, frameEntry);
    p.restore();
    if (variant == 0) questionBubble(p, {62, 2}, "?");
}

void dialogBackground(QPainter& p, int variant, int w, int h) {
    // Variant 0 is paper with a gold double border; any other variant is sky, hills and sun sized
    // from w and h.
    if (variant == 0) {
        p.fillRect(QRectF(0, 0, w, h), ink(Paper));
        p.save();
        p.setPen(QPen(ink(Gold), 4));
        p.drawRect(QRectF(3, 3, w - 6, h - 6));
        p.setPen(QPen(ink(Gold), 1));
        p.drawRect(QRectF(8.5, 8.5, w - 17, h - 17));
        p.restore();
    } else {
        p.fillRect(QRectF(0, 0, w, h), ink(Sky));
        QPainterPath hills;
        hills.moveTo(0, h);
        hills.lineTo(0, h - 30);
        hills.quadTo(w * 0.3, h - 60, w * 0.6, h - 28);
        hills.quadTo(w * 0.8, h - 10, w, h - 40);
        hills.lineTo(w, h);
        hills.closeSubpath();
        shape(p, hills, ink(TunicGreen), 0);
        dot(p, {w - 40.0, 30}, 14, ink(Gold));
    }
}

}  // namespace

void drawDesk(QPainter& p) {
    woodGrain(p, QRectF(0, 0, kDeskWidth, kDeskHeight));
    // The tray strip along the top is plain, so that wipes can cover any icon on it.
    p.fillRect(QRectF(0, 0, kDeskWidth, kIconStripHeight), ink(WoodLight));
    p.fillRect(QRectF(0, kIconStripHeight, kDeskWidth, 2), ink(WoodDark));
    // A green blotter under the work.
    box(p, QRectF(6, 66, kDeskWidth - 12, kDeskHeight - 72), 6, ink(TunicGreenShade), 2);
    box(p, QRectF(10, 70, kDeskWidth - 20, kDeskHeight - 80), 4, ink(TunicGreen), 0);
}

void drawScene(QPainter& p, const PictureEntry& e) {
    switch (e.art) {
    case Art::LpBackground: lpBackground(p, e.variant); break;
    case Art::QuestionBackground: questionBackground(p, e.variant); break;
    case Art::MenuBackground: menuBackground(p, e.variant); break;
    case Art::StaffRoom: staffRoom(p, e.variant); break;
    case Art::StaffWipe:
    case Art::DeskWipe:
        // A wipe draws the patch of desk that starts at its own x,y, so it matches the desk
        // beneath. A negative x or y falls back to 16 or 10, e.g. x=100, y=0 shows the desk from
        // (100,0).
        p.translate(e.x < 0 ? -16 : -e.x, e.y < 0 ? -10 : -e.y);
        drawDesk(p);
        break;
    case Art::Desk: drawDesk(p); break;
    case Art::QueryTutor: queryTutor(p, e.variant); break;
    case Art::DialogBackground: dialogBackground(p, e.variant, e.width, e.height); break;
    // Art kinds without a case here draw nothing.
    default: break;
    }
}

}  // namespace demo_media
