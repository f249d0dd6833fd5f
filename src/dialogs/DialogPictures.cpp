/*
 * Paints each dialog illustration into a transparent, antialiased pixmap of the requested size.
 * draw routes every Picture to one of four painters: the run-mode pictures, the monitor frame, the
 * welcome scene, or the screen previews; grade paints a text on a round badge. Geometry is worked
 * out as fractions of, or fixed pixel offsets from, the target rectangle, so one picture follows
 * whatever size it is asked for. Each small shared painter (page, tick, tutor, speaker, clock,
 * calculator) sets its own pen and brush, so callers need not restore painter state between them.
 * monitorScreen gives the inset that the Monitor picture blackens, so callers can lay a screen
 * preview exactly over it.
 */
#include "dialogs/DialogPictures.h"
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

using Picture = DialogPictures::Picture;

// Palette shared by the painters below; colours used only once are written inline where they are
// drawn.
const QColor kInk(40, 40, 60);
const QColor kPaper(255, 255, 250);
const QColor kDesk(0, 128, 128);
const QColor kTutorSkin(240, 200, 160);
const QColor kTutorCoat(60, 90, 200);
const QColor kTick(0, 150, 60);
const QColor kHighlight(255, 220, 80);

// Sized in pixels rather than points, so the text height follows the pixmap's pixels whatever the
// screen's resolution.
QFont pictureFont(int pixels, bool bold)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Coloured gives a diagonal gradient from teal at the top left to blue at the bottom right;
// otherwise a flat light grey. It takes an integer rectangle, so floating-point callers pass
// toRect().
void fillScreen(QPainter& p, const QRect& r, bool coloured)
{
    if (coloured) {
        QLinearGradient g(r.topLeft(), r.bottomRight());
        g.setColorAt(0, QColor(0, 150, 160));
        g.setColorAt(1, QColor(20, 70, 140));
        p.fillRect(r, g);
    } else {
        p.fillRect(r, QColor(236, 236, 236));
    }
}

// A page of the course: white card with a few lines of text.
void drawPage(QPainter& p, const QRectF& r, int lines, int highlighted = -1)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(r);
    const qreal step = r.height() / (lines + 1);
    for (int i = 0; i < lines; ++i) {
        const qreal y = r.top() + step * (i + 1);
        // The band is one step high less 2 px and centred on the line; the default of -1 never
        // equals i, so no band is drawn.
        if (i == highlighted)
            p.fillRect(QRectF(r.left() + 2, y - step / 2 + 1, r.width() - 4, step - 2), kHighlight);
        p.setPen(QPen(QColor(120, 120, 140), 1.5));
        p.drawLine(QPointF(r.left() + 5, y), QPointF(r.right() - 5 - (i % 2) * r.width() / 4, y));
    }
}

// Starts 55% down the left edge, dips to the bottom 38% across, then rises to the top-right
// corner; the pen is a fifth of the width but at least 2, so width 10 gives 2.
void drawTick(QPainter& p, const QRectF& r, const QColor& colour = kTick)
{
    QPainterPath path;
    path.moveTo(r.left(), r.top() + r.height() * 0.55);
    path.lineTo(r.left() + r.width() * 0.38, r.bottom());
    path.lineTo(r.right(), r.top());
    p.setPen(QPen(colour, qMax<qreal>(2.0, r.width() / 5), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// The tutor: a friendly figure that fits the rectangle, arm raised when waving.
void drawTutor(QPainter& p, const QRectF& r, bool waving = false)
{
    // u is the figure's unit, the smaller of the width and height / 1.6, so the proportions hold
    // whatever the rectangle's shape; the coat ends 1.55u below the top. For 30 x 78, u = min(30,
    // 48.75) = 30.
    const qreal u = qMin(r.width(), r.height() / 1.6);
    const QPointF head(r.center().x(), r.top() + u * 0.35);
    p.setPen(QPen(kInk, qMax<qreal>(1.0, u / 24)));
    // body
    p.setBrush(kTutorCoat);
    // The body is painted before the arm and the head, so the arm lies over the coat and the head
    // ellipse covers the neck join.
    QPainterPath body;
    body.moveTo(head.x() - u * 0.38, r.top() + u * 1.55);
    body.quadTo(head.x() - u * 0.4, r.top() + u * 0.72, head.x(), r.top() + u * 0.7);
    body.quadTo(head.x() + u * 0.4, r.top() + u * 0.72, head.x() + u * 0.38, r.top() + u * 1.55);
    body.closeSubpath();
    p.drawPath(body);
    // arm
    p.setPen(QPen(kTutorCoat.darker(130), qMax<qreal>(2.0, u / 8), Qt::SolidLine, Qt::RoundCap));
    // Waving lifts the hand to eye height (0.35u below the top); otherwise it hangs down to 1.2u.
    if (waving)
        p.drawLine(QPointF(head.x() + u * 0.3, r.top() + u * 0.9), QPointF(head.x() + u * 0.62, r.top() + u * 0.35));
    else
        p.drawLine(QPointF(head.x() + u * 0.3, r.top() + u * 0.9), QPointF(head.x() + u * 0.55, r.top() + u * 1.2));
    // head
    p.setPen(QPen(kInk, qMax<qreal>(1.0, u / 24)));
    p.setBrush(kTutorSkin);
    p.drawEllipse(head, u * 0.28, u * 0.3);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(head.x() - u * 0.1, head.y() - u * 0.04), u * 0.035, u * 0.035);
    p.drawEllipse(QPointF(head.x() + u * 0.1, head.y() - u * 0.04), u * 0.035, u * 0.035);
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree; the arc runs from 200 degrees through 140 degrees, the
    // lower part of the ellipse, which draws a smile.
    p.drawArc(QRectF(head.x() - u * 0.12, head.y() - u * 0.02, u * 0.24, u * 0.16), 200 * 16, 140 * 16);
}

void drawSpeaker(QPainter& p, const QRectF& r)
{
    // Every offset scales with the height h: the cone takes the left 0.55h, and the two wave arcs
    // are centred at the cone's mouth with radii 0.22h and 0.44h, opening right from -45 degrees
    // through 90.
    const qreal h = r.height();
    QPolygonF cone;
    cone << QPointF(r.left(), r.top() + h * 0.35) << QPointF(r.left() + h * 0.25, r.top() + h * 0.35)
         << QPointF(r.left() + h * 0.55, r.top() + h * 0.1) << QPointF(r.left() + h * 0.55, r.top() + h * 0.9)
         << QPointF(r.left() + h * 0.25, r.top() + h * 0.65) << QPointF(r.left(), r.top() + h * 0.65);
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(250, 250, 250));
    p.drawPolygon(cone);
    p.setPen(QPen(QColor(255, 255, 255), qMax<qreal>(1.5, h / 12), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 2; ++i) {
        const qreal rad = h * 0.22 * i;
        p.drawArc(QRectF(r.left() + h * 0.55 - rad, r.center().y() - rad, 2 * rad, 2 * rad), -45 * 16, 90 * 16);
    }
}

void drawClock(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(kInk, 2));
    p.setBrush(kPaper);
    p.drawEllipse(r);
    const QPointF c = r.center();
    // Twelve marks, 30 degrees apart, each 3 px long and starting 3 px inside the rim; save and
    // restore keep each translate and rotate from piling onto the next mark and from reaching the
    // hands.
    for (int i = 0; i < 12; ++i) {
        p.save();
        p.translate(c);
        p.rotate(30 * i);
        p.drawLine(QPointF(0, -r.height() / 2 + 3), QPointF(0, -r.height() / 2 + 6));
        p.restore();
    }
    // A red long hand points straight up to 18% below the top, and a dark short hand points right
    // for a quarter of the width.
    p.setPen(QPen(QColor(200, 40, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, QPointF(c.x(), r.top() + r.height() * 0.18));
    p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, QPointF(c.x() + r.width() * 0.25, c.y()));
}

void drawCalculator(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(90, 90, 100));
    p.drawRoundedRect(r, 3, 3);
    p.setBrush(QColor(200, 230, 200));
    p.drawRect(QRectF(r.left() + 3, r.top() + 3, r.width() - 6, r.height() * 0.22));
    p.setBrush(QColor(230, 230, 230));
    // The display takes 22% of the height at the top; the keys form a 3 x 3 grid in the lower 70%,
    // starting 30% down, with kw a third of the width inside 3 px margins.
    const qreal kw = (r.width() - 6) / 3, kh = (r.height() * 0.7) / 3;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            p.drawRect(QRectF(r.left() + 3 + col * kw + 1, r.top() + r.height() * 0.3 + row * kh, kw - 2, kh - 2));
}

void drawRunPicture(QPainter& p, Picture picture, const QRectF& r)
{
    // The ground is light blue, and the content sits in `inner`, 6 px in from every side; the
    // border is drawn after the switch so that it lies on top.
    p.fillRect(r, QColor(230, 240, 250));
    const QRectF inner = r.adjusted(6, 6, -6, -6);
    switch (picture) {
    case Picture::RunAll:
    case Picture::RunSelect: {
        drawPage(p, inner, 4, picture == Picture::RunSelect ? 1 : -1);
        const qreal step = inner.height() / 5;
        for (int i = 0; i < 4; ++i) {
            if (picture == Picture::RunAll || i == 1)
                drawTick(p, QRectF(inner.right() - 14, inner.top() + step * (i + 1) - 5, 10, 9));
        }
        break;
    }
    case Picture::RunExam: {
        // The exam draws its papers from the whole course.
        for (int i = 2; i >= 0; --i)
            drawPage(p, QRectF(inner.left() + i * 5, inner.top() + i * 4, inner.width() * 0.7, inner.height() * 0.78), 4);
        p.setPen(kInk);
        p.setFont(pictureFont(13, true));
        p.drawText(QRectF(inner.left(), inner.bottom() - 18, inner.width(), 18), Qt::AlignRight | Qt::AlignBottom,
                   QStringLiteral("16"));
        break;
    }
    case Picture::Exam: {
        // A square clock whose side is 0.75 of the inner width, 4 px in from the left and flush
        // with the top.
        drawClock(p, QRectF(inner.left() + 4, inner.top(), inner.width() * 0.75, inner.width() * 0.75));
        p.setPen(kInk);
        p.setFont(pictureFont(11, true));
        p.drawText(QRectF(inner.left(), inner.bottom() - 16, inner.width(), 16), Qt::AlignRight | Qt::AlignBottom,
                   QStringLiteral("45"));
        break;
    }
    case Picture::Learning: {
        p.setPen(QPen(QColor(120, 80, 40), 2));
        p.setBrush(QColor(30, 90, 60));
        // The board takes the top-left 70% x 60%. The tutor takes the right 40% from 30% down, so
        // it overlaps the board's right edge and, being drawn later, stands in front of it.
        const QRectF board(inner.left(), inner.top(), inner.width() * 0.7, inner.height() * 0.6);
        p.drawRect(board);
        p.setPen(QPen(Qt::white, 1.5));
        p.setFont(pictureFont(11, true));
        p.drawText(board, Qt::AlignCenter, QStringLiteral("x + 3 = 7"));
        drawTutor(p, QRectF(inner.right() - inner.width() * 0.4, inner.top() + inner.height() * 0.3,
                            inner.width() * 0.4, inner.height() * 0.7));
        break;
    }
    case Picture::Testing: {
        // The page is narrowed by a fifth of its width on the right, leaving room for the tick at
        // the lower right; the question mark sits over the page's upper left.
        drawPage(p, inner.adjusted(0, 0, -inner.width() * 0.2, 0), 5);
        p.setPen(kInk);
        p.setFont(pictureFont(20, true));
        p.drawText(QRectF(inner.left() + 6, inner.top(), inner.width() * 0.4, inner.height() * 0.6), Qt::AlignCenter,
                   QStringLiteral("?"));
        drawTick(p, QRectF(inner.right() - inner.width() * 0.4, inner.bottom() - inner.height() * 0.38,
                           inner.width() * 0.36, inner.height() * 0.34));
        break;
    }
    // Any other value gets only the ground and the border.
    default:
        break;
    }
    p.setPen(QPen(QColor(120, 140, 160), 1));
    p.setBrush(Qt::NoBrush);
    // Shrinking by one pixel keeps the right and bottom edges of the 1 px frame inside the pixmap.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void drawScreenPicture(QPainter& p, Picture picture, const QRectF& r, bool coloured)
{
    switch (picture) {
    case Picture::ScreenColour:
    case Picture::ScreenPlain:
        // These two pick the gradient from their own value and ignore `coloured`; the tutor and
        // sound previews below use the argument.
        fillScreen(p, r.toRect(), picture == Picture::ScreenColour);
        drawPage(p, QRectF(r.left() + 6, r.top() + 6, r.width() * 0.5, r.height() - 12), 4);
        break;
    case Picture::TutorAndSound:
    case Picture::Tutor:
    case Picture::Sound:
        fillScreen(p, r.toRect(), coloured);
        drawPage(p, QRectF(r.left() + 6, r.top() + 6, r.width() * 0.5, r.height() - 12), 4);
        // With both, the tutor stands aside so that the speaker fits above his shoulder.
        if (picture != Picture::Sound) {
            // Alone, the tutor starts 60% across, and beside the speaker 55%; on a 108 px wide
            // screen that is 64.8 px against 59.4 px.
            const qreal left = picture == Picture::Tutor ? 0.6 : 0.55;
            drawTutor(p, QRectF(r.left() + r.width() * left, r.top() + r.height() * 0.2, r.width() * 0.3,
                                r.height() * 0.78));
        }
        if (picture != Picture::Tutor) {
            // Sound alone gets a speaker 40% of the height, moved to 77% across and the vertical
            // middle; beside the tutor it is 28% of the height, 3 px in from the top-right corner.
            // At height 72 the sides are 28.8 px and 20.16 px.
            const qreal s = r.height() * (picture == Picture::Sound ? 0.4 : 0.28);
            QRectF speaker(r.right() - s - 3, r.top() + 3, s, s);
            if (picture == Picture::Sound)
                speaker.moveCenter(QPointF(r.left() + r.width() * 0.77, r.center().y()));
            // A translucent dark square 2 px larger than the speaker lies behind it, so the white
            // wave arcs show even on the plain grey screen.
            p.fillRect(speaker.adjusted(-2, -2, 2, 2), QColor(0, 0, 0, 60));
            drawSpeaker(p, speaker);
        }
        break;
    case Picture::SyncOn:
    case Picture::SyncOff: {
        p.fillRect(r, kPaper);
        const qreal lineY = r.center().y();
        // 30 px at the right are kept for the speaker button, and the rest is shared by four word
        // blocks, each 4 px narrower than its slot; width 124 gives slots of 23.5 px.
        const qreal wordW = (r.width() - 30) / 4;
        for (int i = 0; i < 4; ++i) {
            const QRectF word(r.left() + 4 + i * wordW, lineY - 6, wordW - 4, 12);
            // SyncOff darkens all four words. SyncOn darkens only the first two and paints the
            // highlight over the lower part of the second word and just below it, from 2 to 10 px
            // under the line's middle.
            const bool spoken = picture == Picture::SyncOff || i < 2;
            p.fillRect(word, spoken ? QColor(70, 70, 90) : QColor(210, 210, 215));
            if (picture == Picture::SyncOn && i == 1)
                p.fillRect(word.adjusted(0, 8, 0, 4), kHighlight);
        }
        p.fillRect(QRectF(r.right() - 22, lineY - 10, 20, 20), QColor(0, 120, 140));
        drawSpeaker(p, QRectF(r.right() - 20, lineY - 8, 16, 16));
        p.setPen(QPen(QColor(150, 150, 160), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        break;
    }
    case Picture::Mask:
    case Picture::SideBySide: {
        fillScreen(p, r.toRect(), true);
        // Each panel is 46% of the width. SideBySide puts the question card 4 px in from the
        // right, mirroring the page; Mask moves it to 3 px inside the page's corner and makes it 2
        // px shorter, so it covers most of the page.
        const qreal w = r.width() * 0.46;
        const QRectF lp(r.left() + 4, r.top() + 4, w, r.height() - 8);
        drawPage(p, lp, 4);
        QRectF question(r.right() - 4 - w, r.top() + 4, w, r.height() - 8);
        if (picture == Picture::Mask)
            question.moveLeft(lp.left() + 3), question.moveTop(lp.top() + 3), question.setHeight(r.height() - 10);
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(255, 245, 200));
        p.drawRect(question);
        p.setPen(kInk);
        p.setFont(pictureFont(16, true));
        p.drawText(question, Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case Picture::AutoOpen: {
        p.fillRect(r, QColor(230, 240, 250));
        drawPage(p, QRectF(r.left() + 4, r.top() + 4, r.width() * 0.45, r.height() - 8), 3);
        // The calculator's size follows the height (width 0.62 x height) and sits 6 px in from the
        // right. The arrow runs from 48% across to 4 px before it, with two barbs 5 px back and 4
        // px off the line.
        const QRectF calc(r.right() - r.height() * 0.62 - 6, r.top() + 3, r.height() * 0.62, r.height() - 6);
        p.setPen(QPen(kTick, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.left() + r.width() * 0.48, r.center().y()), QPointF(calc.left() - 4, r.center().y()));
        p.drawLine(QPointF(calc.left() - 4, r.center().y()), QPointF(calc.left() - 9, r.center().y() - 4));
        p.drawLine(QPointF(calc.left() - 4, r.center().y()), QPointF(calc.left() - 9, r.center().y() + 4));
        drawCalculator(p, calc);
        p.setPen(QPen(QColor(150, 150, 160), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        break;
    }
    default:
        break;
    }
}

void drawMonitor(QPainter& p, QSize size)
{
    // The rounded bezel reaches 8 px below the screen. The screen is blackened one pixel wider
    // than monitorScreen on each side. The neck, 16% of the width, runs from 9 px below the screen
    // to 5 px above the bottom, over a base half the width. The lamp sits 10 px from the right in
    // the strip under the screen.
    const QRect screen = DialogPictures::monitorScreen(size);
    p.setPen(QPen(QColor(90, 90, 95), 1));
    p.setBrush(QColor(200, 198, 190));
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, screen.bottom() + 8), 5, 5);
    p.fillRect(screen.adjusted(-1, -1, 1, 1), QColor(30, 30, 30));
    const qreal neck = size.width() * 0.16;
    p.setBrush(QColor(180, 178, 170));
    p.drawRect(QRectF(size.width() / 2.0 - neck / 2, screen.bottom() + 9, neck, size.height() - screen.bottom() - 14));
    p.drawRoundedRect(QRectF(size.width() * 0.25, size.height() - 6, size.width() * 0.5, 5), 2, 2);
    p.setBrush(QColor(60, 200, 80));
    p.drawEllipse(QPointF(size.width() - 10, screen.bottom() + 4.5), 2, 2);
}

} // namespace

// Margins are 8 px at the sides, 6 px on top and 26 px below; a 124 x 110 monitor gives a 108 x 78
// screen at (8, 6), and a 124 x 96 monitor a 108 x 64 one.
QRect DialogPictures::monitorScreen(QSize monitorSize)
{
    return QRect(8, 6, monitorSize.width() - 16, monitorSize.height() - 32);
}

QPixmap DialogPictures::draw(Picture picture, QSize size, bool colouredBackground)
{
    // A newly constructed QPixmap holds undefined pixels, so it is cleared to transparent first;
    // anything a painter leaves uncovered, such as the monitor's rounded corners, stays
    // see-through.
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, size.width(), size.height());
    // The six run-mode values go to drawRunPicture, Monitor and Welcome are painted here, and
    // every other value goes to drawScreenPicture, the only path that reads colouredBackground.
    switch (picture) {
    case Picture::RunAll:
    case Picture::RunSelect:
    case Picture::RunExam:
    case Picture::Learning:
    case Picture::Testing:
    case Picture::Exam:
        drawRunPicture(p, picture, all);
        break;
    case Picture::Monitor:
        drawMonitor(p, size);
        break;
    case Picture::Welcome:
        p.fillRect(all, Qt::white);
        // On white, a three-line page takes the left 42% and a waving tutor fills the rest of the
        // width.
        drawPage(p, QRectF(all.left() + 6, all.top() + 10, all.width() * 0.42, all.height() * 0.5), 3);
        drawTutor(p, QRectF(all.left() + all.width() * 0.42, all.top() + 4, all.width() * 0.56, all.height() - 6), true);
        break;
    default:
        drawScreenPicture(p, picture, all, colouredBackground);
        break;
    }
    return pixmap;
}

QPixmap DialogPictures::grade(const QString& label, QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF all(0, 0, size.width(), size.height());
    fillScreen(p, all.toRect(), true);
    // The badge diameter is the smaller side less 12, and the text's pixel size is 45% of it,
    // truncated; a 108 x 78 screen gives d = 66 and a 29 px font.
    const qreal d = qMin(all.width(), all.height()) - 12;
    const QRectF badge(all.center().x() - d / 2, all.center().y() - d / 2, d, d);
    p.setPen(QPen(QColor(160, 110, 0), 2));
    p.setBrush(QColor(255, 200, 40));
    p.drawEllipse(badge);
    p.setPen(kInk);
    p.setFont(pictureFont(static_cast<int>(d * 0.45), true));
    p.drawText(badge, Qt::AlignCenter, label);
    return pixmap;
}
