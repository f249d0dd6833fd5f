/*
 * Draws Zud's frames: a figure with a sword, standing beside an easel. swordPose and the hand
 * tables in drawZudFrame turn a frame number into a ZudPose. drawFigure paints that pose, with the
 * sword either at the hip or in the right hand according to swordOut, and every sword point is
 * placed by swordTipFrom from a hand, an angle and a distance. drawZudFrame shifts the painter by
 * the entry's offset and chooses frames by stem prefix.
 */
#include "pictures/ZudArtist.h"

#include "pictures/Cartoon.h"

#include <cmath>
#include <string>

namespace demo_media {

namespace {

using namespace cartoon;

enum class Face { Rest, Talk, Smile, Wink };

constexpr QPointF kRightShoulder{112, 22};  // on the viewer's left
constexpr QPointF kLeftShoulder{132, 22};
// The grip point of the sheathed sword; swordPose moves the hand here and draws the sword from
// here.
constexpr QPointF kHilt{113, 37};

struct ZudPose {
    QPointF rightHand{107, 45};
    QPointF leftHand{137, 45};
    double swordAngle = 0;  // degrees from pointing straight up, anticlockwise positive
    bool swordOut = false;
    Face face = Face::Rest;
};

// An angle of 0 points up and 90 points left: a hand, 90 and 30 give hand + (-30, 0), while 180
// points straight down.
QPointF swordTipFrom(QPointF hand, double angle, double length) {
    const double r = angle * M_PI / 180.0;
    return hand + QPointF(-std::sin(r) * length, -std::cos(r) * length);
}

void drawHead(QPainter& p, Face face) {
    blob(p, QRectF(116, -1, 16, 16), ink(SkinLight));
    QPainterPath hair;  // ginger spikes
    hair.moveTo(116, 6);
    hair.lineTo(117, -1);
    hair.lineTo(120, 1);
    hair.lineTo(122, -2);
    hair.lineTo(125, 0.5);
    hair.lineTo(128, -2);
    hair.lineTo(129.5, 1.5);
    hair.lineTo(132, 0);
    hair.lineTo(131.5, 5);
    hair.quadTo(124, 2, 116, 6);
    shape(p, hair, ink(HairGinger));
    p.fillRect(QRectF(116.5, 3.5, 15, 1.6), ink(Red));  // headband
    // A wink replaces only the eye on the viewer's left with a short line; the other eye is always
    // a dot.
    if (face == Face::Wink) {
        line(p, {119.5, 7.5}, {122.5, 7.5}, ink(Outline), 1.2);
    } else {
        dot(p, {121, 7.5}, 1.3, ink(Black));
    }
    dot(p, {127, 7.5}, 1.3, ink(Black));
    dot(p, {119, 10.5}, 1.2, ink(Cheek));
    dot(p, {129.5, 10.5}, 1.2, ink(Cheek));
    switch (face) {
    case Face::Talk:
        blob(p, QRectF(121.5, 10, 5, 4), ink(Maroon));
        break;
    case Face::Smile:
    case Face::Wink: {
        QPainterPath grin;
        grin.moveTo(120.5, 10.5);
        grin.quadTo(124, 15, 127.5, 10.5);
        grin.closeSubpath();
        shape(p, grin, ink(White), 0.9);
        break;
    }
    // save and restore keep this rounded pen from reaching later drawing.
    case Face::Rest:
        p.save();
        p.setPen(QPen(ink(Outline), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(121, 9, 6, 3.5), 200 * 16, 140 * 16);
        p.restore();
        break;
    }
}

// The blade runs from 3 to 30 beyond the hand, and the guard runs 4 to each side at right angles
// (angle ± 90). Each part is a wide outline stroke with a narrower coloured stroke on top.
void drawSword(QPainter& p, QPointF hand, double angle) {
    const QPointF tip = swordTipFrom(hand, angle, 30);
    const QPointF guardA = swordTipFrom(hand, angle + 90, 4);
    const QPointF guardB = swordTipFrom(hand, angle - 90, 4);
    const QPointF blade0 = swordTipFrom(hand, angle, 3);
    line(p, blade0, tip, ink(Outline), 4);
    line(p, blade0, tip, ink(Steel), 2.2);
    line(p, guardA, guardB, ink(Outline), 3);
    line(p, guardA, guardB, ink(Gold), 1.5);
}

// Parts are drawn back to front: legs, scabbard, tunic and belt, sheathed sword, head, both arms,
// and finally a drawn sword over the right hand.
void drawFigure(QPainter& p, const ZudPose& pose) {
    // Legs and boots.
    limb(p, {{120, 48}, {120, 78}}, 6, ink(TunicGreenShade));
    limb(p, {{128, 48}, {128, 78}}, 6, ink(TunicGreenShade));
    box(p, QRectF(115, 77, 9, 7), 2, ink(WoodDark));
    box(p, QRectF(125, 77, 9, 7), 2, ink(WoodDark));
    // Scabbard on his right hip, behind the leg.
    line(p, {113, 39}, {112, 64}, ink(Outline), 4);
    line(p, {113, 39}, {112, 64}, ink(WoodDark), 2);
    // Tunic with belt.
    QPainterPath tunic;
    tunic.moveTo(115, 17);
    tunic.lineTo(131, 17);
    tunic.lineTo(132.5, 52);
    tunic.lineTo(114, 52);
    tunic.closeSubpath();
    shape(p, tunic, ink(TunicGreen));
    p.fillRect(QRectF(114.5, 38, 17.5, 3), ink(WoodDark));
    p.fillRect(QRectF(122, 37.5, 3, 4), ink(Gold));
    line(p, {123.5, 18}, {123.5, 36}, ink(TunicGreenShade), 1);
    // At 178 degrees the blade points almost straight down from just above the hilt, along the
    // scabbard line from (113, 39) to (112, 64).
    if (!pose.swordOut) drawSword(p, kHilt + QPointF(0, -1), 178);  // hilt peeks out of the scabbard
    drawHead(p, pose.face);
    arm(p, kLeftShoulder, pose.leftHand, -2, 5, ink(TunicGreen), ink(SkinLight));
    arm(p, kRightShoulder, pose.rightHand, 2, 5, ink(TunicGreen), ink(SkinLight));
    if (pose.swordOut) drawSword(p, pose.rightHand, pose.swordAngle);
}

void drawEasel(QPainter& p) {
    limb(p, {{178, 40}, {172, 84}}, 2.5, ink(Wood));
    limb(p, {{198, 40}, {204, 84}}, 2.5, ink(Wood));
    limb(p, {{188, 40}, {188, 84}}, 2, ink(WoodDark));
    box(p, QRectF(169, 19, 38, 30), 2, ink(TunicGreenShade), 1.5);
    text(p, QRectF(170, 20, 36, 14), "1 1 2", 10, ink(White));
    text(p, QRectF(170, 33, 36, 14), "3 5 8", 10, ink(Yellow));
}

ZudPose swordPose(int n) {
    ZudPose pose;
    // For n 1 to 4 the hand moves in thirds from rest to the hilt: n = 1 is at rest and n = 4 is
    // on the hilt.
    if (n <= 4) {  // the hand goes to the hilt, the sword still sheathed
        pose.rightHand = mix({107, 45}, kHilt, (n - 1) / 3.0);
        return pose;
    }
    pose.swordOut = true;
    // With t = (n - 4) / 6, the angle is 180 - 150t, so n = 7 gives t = 0.5 and an angle of 105,
    // and n = 10 reaches 30.
    if (n <= 10) {  // drawing: the hand sweeps up and out, the blade turns from down to up
        const double t = (n - 4) / 6.0;
        pose.rightHand = mix(kHilt, {95, 28}, t);
        pose.swordAngle = 180 - 150 * t;
    } else if (n <= 17) {  // raising the sword above the head
        const double t = (n - 10) / 7.0;
        pose.rightHand = mix({95, 28}, {101, 10}, t);
        pose.swordAngle = 30 - 30 * t;
        pose.face = n == 17 ? Face::Smile : Face::Rest;
    } else {
        pose.rightHand = {101, 10};
        pose.swordAngle = n == 18 ? 25 : -25;
        pose.face = Face::Smile;
    }
    return pose;
}

}  // namespace

// The easel is drawn after the figure, in the same coordinates.
void drawZudAtRest(QPainter& p) {
    drawFigure(p, ZudPose{});
    drawEasel(p);
}

void drawZudFrame(QPainter& p, const PictureEntry& entry) {
    const std::string stem = entry.stem();
    // The shift lets every branch draw in figure coordinates while the layer's own top-left lands
    // at 0,0.
    p.translate(-entry.x, -entry.y);
    if (stem.rfind("fibosw", 0) == 0) {
        drawFigure(p, swordPose(std::stoi(stem.substr(6))));
    } else if (stem.rfind("fibora", 0) == 0) {
        // fibora frames move only the right hand, numbered from 01 and read as hands[n - 1].
        static const QPointF hands[] = {{107, 45}, {97, 40}, {90, 31}, {87, 23}, {91, 16},
                                        {88, 17}, {95, 15}, {101, 17}};
        ZudPose pose;
        pose.rightHand = hands[std::stoi(stem.substr(6)) - 1];
        drawFigure(p, pose);
    } else if (stem.rfind("fibola", 0) == 0) {
        // fibola frames move only the left hand, numbered 01 to 06.
        static const QPointF hands[] = {{137, 45}, {146, 40}, {153, 32}, {159, 24}, {161, 16}, {156, 12}};
        ZudPose pose;
        pose.leftHand = hands[std::stoi(stem.substr(6)) - 1];
        drawFigure(p, pose);
    } else if (stem == "fibomid") {
        drawFigure(p, ZudPose{});
    } else if (stem == "fiboaba") {
        drawEasel(p);
    } else {  // fibohd00 rest, 01 talking, 02 smiling, 03 winking
        static const Face faces[] = {Face::Rest, Face::Talk, Face::Smile, Face::Wink};
        drawHead(p, faces[std::stoi(stem.substr(6))]);
    }
}

}  // namespace demo_media
