/*
 * Paints the Raz and Vaz frames in one shared tutor coordinate space. drawRazVazFrame picks a
 * drawing from the entry's stem and shifts the painter by the entry's position, so only that
 * frame's area lands at the origin. For numbered stems it turns the number after the prefix into a
 * pose. razArms, vazLeft and vazRight each compute a pose struct of hand points, elbow bends and
 * flags from a frame number. The draw functions then paint it back to front. drawRazVazAtRest uses
 * the default poses in the same coordinates.
 */
#include "pictures/RazVazArtist.h"

#include "pictures/Cartoon.h"

#include <cmath>
#include <string>

namespace demo_media {

namespace {

using namespace cartoon;

// ---- Raz ----------------------------------------------------------------------------------

constexpr QPointF kRazShoulderA{141, 23};
constexpr QPointF kRazShoulderB{161, 23};

// The defaults are Raz standing with arms at his sides, which is also his rest pose.
struct RazPose {
    QPointF handA{137, 50};
    QPointF handB{165, 50};
    double bendA = -2, bendB = 2;
    bool crossedInFront = false;
    bool tapping = false;
    bool mouthOpen = false;
};

RazPose razArms(int n) {
    RazPose pose;
    // Frames 1..12 run t from 0 to 1, e.g. n=7 gives t=6/11, about 0.55, so the arms already count
    // as crossed in front, with bends widening from ±2 to ±7.
    if (n <= 12) {  // crossing the arms: each hand travels to the other elbow
        const double t = (n - 1) / 11.0;
        pose.handA = mix({137, 50}, {158, 37}, t);
        pose.handB = mix({165, 50}, {144, 39}, t);
        pose.bendA = -2 - 5 * t;
        pose.bendB = 2 + 5 * t;
        // Past halfway, drawRaz paints arm B first, so arm A ends up on top.
        pose.crossedInFront = t > 0.5;
    } else {  // arms circling outwards and up, 13 low and wide .. 21 high
        const double t = (n - 13) / 8.0;
        // Angle sweeps from 200° at n=13 to 50° at n=21. At n=13 hand A lands near (124.1, 29.2),
        // and hand B near x=177.9, which the clamp below pulls back to 177.
        const double a = (200 - 150 * t) * M_PI / 180.0;  // angle of arm A from the shoulder
        pose.handA = kRazShoulderA + QPointF(std::cos(a) * 18, -std::sin(a) * 18 + 0);
        pose.handB = kRazShoulderB + QPointF(-std::cos(a) * 18, -std::sin(a) * 18);
        // Clamps keep the hands within x 123..177 and no higher than y 19.
        pose.handA.setX(std::max(pose.handA.x(), 123.0));
        pose.handB.setX(std::min(pose.handB.x(), 177.0));
        pose.handA.setY(std::max(pose.handA.y(), 19.0));
        pose.handB.setY(std::max(pose.handB.y(), 19.0));
        pose.bendA = -3;
        pose.bendB = 3;
    }
    return pose;
}

// Painted in stacking order: each later part covers the earlier ones where they overlap.
void drawRazHead(QPainter& p, bool mouthOpen) {
    // Beard first, so the face sits on it.
    QPainterPath beard;
    beard.moveTo(143, 7);
    beard.quadTo(142, 22, 151, 25);
    beard.quadTo(160, 22, 159, 7);
    beard.closeSubpath();
    shape(p, beard, ink(HairGrey));
    blob(p, QRectF(143.5, -2, 15, 15), ink(Skin));
    QPainterPath hair;
    hair.moveTo(143.5, 6);
    hair.quadTo(142, -3, 151, -2.5);
    hair.quadTo(160, -3, 158.5, 6);
    hair.quadTo(151, 1, 143.5, 6);
    shape(p, hair, ink(HairGrey));
    for (int i = 0; i < 4; ++i) {  // laurel leaves
        blob(p, QRectF(143 + i * 3.6, -1.5 + (i == 1 || i == 2 ? -0.8 : 0), 3.6, 2.4), ink(TunicGreen));
    }
    dot(p, {148.5, 6}, 1.2, ink(Black));
    dot(p, {154, 6}, 1.2, ink(Black));
    line(p, {146.5, 3.5}, {149.5, 3.2}, ink(HairGrey), 1.2);
    line(p, {153, 3.2}, {156, 3.5}, ink(HairGrey), 1.2);
    blob(p, QRectF(149.5, 7, 3.5, 4), ink(SkinShade));  // nose
    // Moustache and mouth.
    line(p, {147, 12.5}, {151.2, 11.6}, ink(HairGrey), 2);
    line(p, {151.2, 11.6}, {155.5, 12.5}, ink(HairGrey), 2);
    if (mouthOpen) blob(p, QRectF(148.8, 13.2, 5, 3.6), ink(Maroon));
    else line(p, {149, 14.5}, {153.5, 14.5}, ink(Outline), 1.1);
}

void drawRazLegs(QPainter& p, bool tapping) {
    limb(p, {{146, 64}, {145, 80}}, 5, ink(Skin));
    // Only foot B moves: it lifts 3 px when tapping; leg A and its sandal stay fixed.
    const QPointF footB = tapping ? QPointF(158, 78) : QPointF(157, 81);
    limb(p, {{156, 64}, {157, 78}}, 5, ink(Skin));
    box(p, QRectF(140, 80, 9, 4), 1.5, ink(WoodDark));
    QPainterPath sandal;
    sandal.addRoundedRect(QRectF(footB.x() - 3, footB.y() - 1, 9, 4), 1.5, 1.5);
    if (tapping) {
        QTransform t;
        // Translate, rotate, translate back pivots the sandal by -20° about its lower-left corner
        // (x-3, y+3), so the heel stays down and the toe rises.
        t.translate(footB.x() - 3, footB.y() + 3);
        t.rotate(-20);
        t.translate(-(footB.x() - 3), -(footB.y() + 3));
        sandal = t.map(sandal);
    }
    shape(p, sandal, ink(WoodDark));
    // Toga hem.
    QPainterPath hem;
    hem.moveTo(139, 62);
    hem.lineTo(163, 62);
    hem.lineTo(165, 70);
    hem.quadTo(151, 73, 137, 70);
    hem.closeSubpath();
    shape(p, hem, ink(Toga));
}

// Legs, toga, sash and head go first, so the arms always lie over the body.
void drawRaz(QPainter& p, const RazPose& pose) {
    drawRazLegs(p, pose.tapping);
    QPainterPath toga;
    toga.moveTo(141, 19);
    toga.lineTo(161, 19);
    toga.quadTo(165, 40, 163, 64);
    toga.lineTo(139, 64);
    toga.quadTo(137, 40, 141, 19);
    shape(p, toga, ink(Toga));
    QPainterPath sash;
    sash.moveTo(141, 20);
    sash.lineTo(146, 20);
    sash.lineTo(162, 50);
    sash.lineTo(162, 57);
    sash.closeSubpath();
    shape(p, sash, ink(Sky));
    drawRazHead(p, pose.mouthOpen);
    if (pose.crossedInFront) {
        arm(p, kRazShoulderB, pose.handB, pose.bendB, 6, ink(Toga), ink(Skin));
        arm(p, kRazShoulderA, pose.handA, pose.bendA, 6, ink(Toga), ink(Skin));
    } else {
        arm(p, kRazShoulderA, pose.handA, pose.bendA, 6, ink(Toga), ink(Skin));
        arm(p, kRazShoulderB, pose.handB, pose.bendB, 6, ink(Toga), ink(Skin));
    }
}

// Example n=12: fade is 1, the centre rises to y=20 and puffs shrink to radius 3.75 while spread
// widens to 34.
void drawSmoke(QPainter& p, int n) {
    // 1..4 the cloud grows over Raz; 5..12 it thins out and drifts up, and he is gone.
    if (n <= 3) drawRaz(p, RazPose{});
    const double grow = n <= 5 ? n / 5.0 : 1.0;
    const double fade = n <= 5 ? 0.0 : (n - 5) / 7.0;
    const QPointF centre{150, 80 - 40 * grow - 20 * fade};
    const int puffs = 9;
    for (int i = 0; i < puffs; ++i) {
        // Adding n*0.3 turns the ring of puffs a little each frame, so the cloud seems to churn.
        const double a = i * 2 * M_PI / puffs + n * 0.3;
        const double spread = 8 + 20 * grow + 6 * fade;
        const double r = (6 + 9 * grow) * (1.0 - 0.75 * fade);
        QPointF c = centre + QPointF(std::cos(a) * spread * 0.9, std::sin(a) * spread * (0.6 + grow));
        // Clamping by the radius keeps every whole puff within x 121..178 and y -4..84, the area
        // Raz's frames cover.
        c.setX(std::clamp(c.x(), 121.0 + r, 178.0 - r));
        c.setY(std::clamp(c.y(), -4.0 + r, 84.0 - r));
        blob(p, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), i % 2 ? ink(LightGrey) : ink(White));
    }
    // From frame 7 four gold sparkles rise with the thinning cloud.
    if (n >= 7) {
        for (int i = 0; i < 4; ++i) {
            const QPointF s = centre + QPointF(-18 + i * 12, -14 + (i % 2) * 10 - 4 * fade);
            line(p, s + QPointF(-2, 0), s + QPointF(2, 0), ink(Gold), 1);
            line(p, s + QPointF(0, -2), s + QPointF(0, 2), ink(Gold), 1);
        }
    }
}

// ---- Vaz ----------------------------------------------------------------------------------

constexpr QPointF kVazShoulderL{17, 27};
constexpr QPointF kVazShoulderR{39, 27};

struct VazPose {
    QPointF leftHand{10, 50};
    double leftBend = -2;
    int glasses = 0;  // 0 on the nose, 1 in the hand, both worn otherwise
    QPointF rightHand{56, 33};
    double rightBend = 3;
    double page = -1;  // -1 no page in the air; 0..1 the page turning from right to left
    bool mouthOpen = false;
};

VazPose vazLeft(int n) {
    VazPose pose;
    // Sixteen hand positions indexed by n-1, so n is expected in 1..16.
    static const QPointF hands[] = {{10, 50}, {6, 45}, {3, 38}, {2, 31}, {3, 24}, {4, 17}, {6, 10}, {9, 4},
                                    {5, 5}, {12, 3}, {16, 5}, {19, 11}, {16, 15}, {11, 24}, {10, 32}, {12, 40}};
    pose.leftHand = hands[n - 1];
    // The elbow bend flips from -4 to 5 at frame 12, and from 13 the glasses are in the hand
    // instead of on the nose.
    pose.leftBend = n <= 11 ? -4 : 5;
    if (n >= 13) pose.glasses = 1;
    return pose;
}

VazPose vazRight(int n) {
    VazPose pose;
    // Over frames 2..8 the hand follows a half circle: n=2 at (64,33), n=5 at (56,21), n=8 at
    // (48,33).
    if (n >= 2 && n <= 8) {  // turning a page over from right to left
        const double t = (n - 2) / 6.0;
        pose.page = t;
        const double a = t * M_PI;
        pose.rightHand = {64 - 8 * (1 - std::cos(a)) + 0.0, 33 - 12 * std::sin(a)};
    } else if (n >= 9) {  // raising the arm to make a point
        const double t = (n - 9) / 6.0;
        pose.rightHand = mix({56, 28}, {62, 10}, t);
        pose.rightBend = 4 - 2 * t;
    }
    return pose;
}

void drawVazHead(QPainter& p, const VazPose& pose) {
    blob(p, QRectF(17, 1, 20, 21), ink(SkinLight));
    QPainterPath hair;
    hair.moveTo(17, 10);
    hair.quadTo(16, -1, 27, 0);
    hair.quadTo(38, -1, 37, 10);
    hair.quadTo(34, 4, 27, 5);
    hair.quadTo(20, 4, 17, 10);
    shape(p, hair, ink(HairBlack));
    p.fillRect(QRectF(18, 5.5, 2, 4), ink(HairGrey));
    dot(p, {23, 11}, 1.2, ink(Black));
    dot(p, {31, 11}, 1.2, ink(Black));
    // A glasses value of 1 is drawn by drawVaz in the hand; any other non-zero value draws no
    // glasses at all.
    if (pose.glasses == 0) {
        p.save();
        p.setPen(QPen(ink(Outline), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(19.5, 8, 7, 6));
        p.drawEllipse(QRectF(27.5, 8, 7, 6));
        p.drawLine(QPointF(26.5, 10.5), QPointF(27.5, 10.5));
        p.restore();
    }
    dot(p, {21, 16}, 1.3, ink(Cheek));
    dot(p, {33, 16}, 1.3, ink(Cheek));
    if (pose.mouthOpen) blob(p, QRectF(25.5, 17, 4.5, 3.6), ink(Maroon));
    else line(p, {25.5, 18.5}, {30, 18.5}, ink(Outline), 1.1);
}

void drawLectern(QPainter& p) {
    limb(p, {{65, 45}, {65, 80}}, 6, ink(Wood));
    box(p, QRectF(52, 79, 27, 5), 2, ink(WoodDark));
    QPainterPath top;
    top.moveTo(49, 44);
    top.lineTo(81, 44);
    top.lineTo(78, 37);
    top.lineTo(52, 37);
    top.closeSubpath();
    shape(p, top, ink(Wood));
    // The open book.
    QPainterPath book;
    book.moveTo(53, 38);
    book.quadTo(59, 35, 65, 38);
    book.quadTo(71, 35, 77, 38);
    book.lineTo(77, 41);
    book.lineTo(53, 41);
    book.closeSubpath();
    shape(p, book, ink(Paper));
    line(p, {65, 38}, {65, 41}, ink(Grey), 1);
}

// The lectern comes after the body and head and before the page and arms, so the right hand lies
// over the book.
void drawVaz(QPainter& p, const VazPose& pose) {
    // Legs and shoes.
    limb(p, {{27, 55}, {27, 79}}, 7, ink(HairBlack));
    limb(p, {{37, 55}, {38, 79}}, 7, ink(HairBlack));
    box(p, QRectF(21, 79, 10, 5), 2, ink(Outline));
    box(p, QRectF(34, 79, 11, 5), 2, ink(Outline));
    // Jacket.
    QPainterPath jacket;
    jacket.moveTo(19, 22);
    jacket.lineTo(37, 22);
    jacket.quadTo(42, 38, 40.5, 56);
    jacket.lineTo(15, 56);
    jacket.quadTo(13, 38, 19, 22);
    shape(p, jacket, ink(Violet));
    QPainterPath collar;
    collar.moveTo(24, 22);
    collar.lineTo(32, 22);
    collar.lineTo(28, 33);
    collar.closeSubpath();
    shape(p, collar, ink(White));
    line(p, {28, 25}, {28, 33}, ink(Gold), 2);
    drawVazHead(p, pose);
    drawLectern(p);
    if (pose.page >= 0) {  // a page lifting and turning over the book
        const double a = pose.page * M_PI;
        const QPointF spine{65, 38};
        // The free edge swings on a 12 px radius about the spine: at page 0 it sits at (77,37), at
        // 1 at (53,37).
        const QPointF edge = spine + QPointF(12 * std::cos(a), -12 * std::sin(a) - 1);
        QPainterPath page;
        page.moveTo(spine);
        page.quadTo(mix(spine, edge, 0.5) + QPointF(0, -3), edge);
        page.lineTo(edge + QPointF(0, 2));
        page.quadTo(mix(spine, edge, 0.5) + QPointF(0, -1), spine + QPointF(0, 2));
        page.closeSubpath();
        shape(p, page, ink(White));
    }
    arm(p, kVazShoulderR, pose.rightHand, pose.rightBend, 6, ink(Violet), ink(SkinLight));
    arm(p, kVazShoulderL, pose.leftHand, pose.leftBend, 6, ink(Violet), ink(SkinLight));
    // The lenses follow the hand, offset 2 right and 4 up.
    if (pose.glasses == 1) {  // glasses held in the left hand
        const QPointF g = pose.leftHand + QPointF(2, -4);
        p.save();
        p.setPen(QPen(ink(Outline), 1.2));
        p.setBrush(ink(Sky));
        p.drawEllipse(QRectF(g.x(), g.y(), 6, 5));
        p.drawEllipse(QRectF(g.x() + 6.5, g.y(), 6, 5));
        p.restore();
    }
}

}  // namespace

void drawRazVazAtRest(QPainter& p) {
    drawVaz(p, VazPose{});
    drawRaz(p, RazPose{});
}

void drawRazVazFrame(QPainter& p, const PictureEntry& entry) {
    const std::string stem = entry.stem();
    // Moving the painter by minus the entry's position brings its tutor-space corner to the
    // picture's origin.
    p.translate(-entry.x, -entry.y);
    if (stem == "pythhead") {
        drawRazHead(p, false);
    } else if (stem == "pythmout" || stem == "pythagm") {
        drawRazHead(p, stem == "pythmout");
    } else if (stem.rfind("pytha", 0) == 0) {
        drawRaz(p, razArms(std::stoi(stem.substr(5))));
    } else if (stem.rfind("pythleg", 0) == 0) {
        RazPose pose;
        pose.tapping = stem == "pythleg4";
        drawRazLegs(p, pose.tapping);
    } else if (stem.rfind("smoke", 0) == 0) {
        drawSmoke(p, std::stoi(stem.substr(5)));
    } else if (stem.rfind("gibl", 0) == 0 && stem != "giblect" && stem != "giblegs") {
        drawVaz(p, vazLeft(std::stoi(stem.substr(4))));
    } else if (stem.rfind("gibr", 0) == 0) {
        drawVaz(p, vazRight(std::stoi(stem.substr(4))));
    } else if (stem == "giblect") {
        drawLectern(p);
    } else if (stem == "giblegs") {
        drawVaz(p, VazPose{});
    } else {  // gibm01 open, gibm02 resting
        VazPose pose;
        pose.mouthOpen = stem == "gibm01";
        drawVazHead(p, pose);
    }
}

}  // namespace demo_media
