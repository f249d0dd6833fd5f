/*
 * Draws Ziv's frames. tablePose turns a pasa frame number into a ZivPose. drawWhole stacks the
 * parts: the table, then the stool and legs, then the upper body, whose arm and mug cover what is
 * behind them. drawZivFrame shifts the painter by the entry's offset and picks which part to draw
 * from the stem's prefix and trailing number. drawUpperBody draws the mug either on the table or
 * in the hand, according to cupInHand, never in both places.
 */
#include "pictures/ZivArtist.h"

#include "pictures/Cartoon.h"

#include <cmath>
#include <string>

namespace demo_media {

namespace {

using namespace cartoon;

enum class ZivFace { Rest, Talk, LookDown, LookDownMore, Smile, BigSmile, HalfSmile };

constexpr QPointF kBackShoulder{17, 26};
constexpr QPointF kFrontShoulder{31, 26};
constexpr QPointF kCupOnTable{66, 35};  // centre of the mug standing on the table

// The defaults are the seated rest pose used by drawZivAtRest and pasleg01.
struct ZivPose {
    QPointF hand{52, 36};
    double bend = 3;
    bool cupInHand = false;
    double cupTilt = 0;      // degrees, drinking tilts the mug towards the face
    double lean = 0;         // the head moves right by this much
    bool fingerUp = false;
    ZivFace face = ZivFace::Rest;
    double legRaise = -1;    // 0..1 while raising a leg; -1 sitting
};

// n counts from 1 and reads hands[n - 1]. Ranges of n set the other fields: the mug is in hand for
// 4..18; the tilt for 13..18 grows 12 degrees a frame from 12 to 72; the head leans 2 for 5..8;
// the finger is up for 19..21; and the bend is 6 while drinking.
ZivPose tablePose(int n) {
    ZivPose pose;
    static const QPointF hands[] = {
        {52, 36}, {57, 33}, {61, 32}, {64, 33}, {58, 27}, {50, 27},   // 1-6 reach for the mug, lift it
        {51, 23}, {52, 17}, {50, 11}, {48, 6}, {50, 0}, {53, -2},      // 7-12 raise it high
        {44, 22}, {40, 19}, {37, 17}, {36, 16}, {35, 15}, {34, 14},    // 13-18 drink
        {44, 12}, {46, 3}, {45, -2},                                    // 19-21 point up
        {40, -1}, {47, -1}};                                            // 22-23 wave
    pose.hand = hands[n - 1];
    pose.cupInHand = n >= 4 && n <= 18;
    if (n >= 13 && n <= 18) pose.cupTilt = (n - 12) * 12.0;
    if (n >= 5 && n <= 8) pose.lean = 2;
    pose.fingerUp = n >= 19 && n <= 21;
    pose.bend = n >= 13 && n <= 18 ? 6 : 3;
    return pose;
}

// save and restore undo both the dx shift and the pen and brush set further down.
void drawHead(QPainter& p, double dx, ZivFace face) {
    p.save();
    p.translate(dx, 0);
    blob(p, QRectF(26, -2, 7, 7), ink(HairBlack));  // bun
    blob(p, QRectF(13, 1, 20, 20), ink(Skin));
    QPainterPath hair;
    hair.moveTo(13, 12);
    hair.quadTo(11, 0, 23, 0.5);
    hair.quadTo(33, 0, 33, 7);
    hair.quadTo(26, 4, 18, 7);
    hair.quadTo(15, 9, 13, 12);
    shape(p, hair, ink(HairBlack));
    const bool down = face == ZivFace::LookDown || face == ZivFace::LookDownMore;
    // Looking down drops the pupils to y 11.5 or 12.5 and shifts them 0.5 less to the right.
    const double eyeY = down ? (face == ZivFace::LookDownMore ? 12.5 : 11.5) : 10;
    // A big smile draws each eye as the upper half of a small ellipse instead of a dot.
    if (face == ZivFace::BigSmile) {
        p.setPen(QPen(ink(Outline), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(19.5, 8.5, 4, 3), 0, 180 * 16);
        p.drawArc(QRectF(26.5, 8.5, 4, 3), 0, 180 * 16);
    } else {
        dot(p, {22 + (down ? 0.5 : 1), eyeY}, 1.3, ink(Black));
        dot(p, {29 + (down ? 0.5 : 1), eyeY}, 1.3, ink(Black));
    }
    dot(p, {19, 15}, 1.4, ink(Cheek));
    dot(p, {31, 15}, 1.4, ink(Cheek));
    // This pen and the empty brush stay in force for the arc cases of the switch.
    p.setPen(QPen(ink(Outline), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    switch (face) {
    case ZivFace::Talk:
        blob(p, QRectF(23.5, 14.5, 5, 4.5), ink(Maroon));
        break;
    case ZivFace::Smile:
    case ZivFace::BigSmile: {
        QPainterPath grin;
        grin.moveTo(22, 14.5);
        grin.quadTo(26, 20, 30, 14.5);
        grin.closeSubpath();
        shape(p, grin, ink(White), 0.9);
        break;
    }
    case ZivFace::HalfSmile:
        p.drawArc(QRectF(23, 13, 7, 4), 200 * 16, 110 * 16);
        break;
    // Rest, LookDown and LookDownMore all share this resting mouth.
    default:
        p.drawArc(QRectF(23, 13.5, 6, 3.5), 200 * 16, 140 * 16);
        break;
    }
    p.restore();
}

void drawMug(QPainter& p, QPointF centre, double tilt) {
    p.save();
    p.translate(centre);
    // Qt's rotate turns clockwise on screen for positive angles, so the negated tilt turns the mug
    // anticlockwise about its centre.
    p.rotate(-tilt);
    box(p, QRectF(-3.5, -4.5, 7, 9), 1.5, ink(Red));
    p.fillRect(QRectF(-2.5, -3.5, 5, 1.2), ink(White));
    p.setPen(QPen(ink(Outline), 1.3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(3, -2.5, 4, 4.5));
    p.restore();
}

void drawTable(QPainter& p) {
    box(p, QRectF(56, 40, 44, 5), 1.5, ink(WoodLight));
    limb(p, {{61, 45}, {61, 83}}, 3, ink(Wood));
    limb(p, {{95, 45}, {95, 83}}, 3, ink(Wood));
    line(p, {61, 60}, {95, 60}, ink(WoodDark), 1.5);
}

// The stool and the back leg never move; only the front leg follows raise.
void drawLegs(QPainter& p, double raise) {
    // The stool.
    box(p, QRectF(6, 44, 26, 5), 2, ink(Wood));
    limb(p, {{10, 49}, {8, 83}}, 2.5, ink(WoodDark));
    limb(p, {{28, 49}, {30, 83}}, 2.5, ink(WoodDark));
    line(p, {9, 68}, {29, 68}, ink(WoodDark), 1.5);
    // Back leg, sitting.
    limb(p, {{18, 41}, {36, 45}, {37, 78}}, 7, ink(JacketBlueShade));
    box(p, QRectF(33, 77, 11, 6), 2, ink(ShoeRed));
    // Front leg: knee rises, foot swings forward.
    QPointF knee{40, 44}, foot{41, 78};
    // raise is passed to mix as the blend between the sitting and raised knee and foot positions.
    if (raise >= 0) {
        knee = mix({40, 44}, {44, 30}, raise);
        foot = mix({41, 78}, {58, 50}, raise);
    }
    limb(p, {{22, 40}, knee, foot}, 7, ink(JacketBlue));
    box(p, QRectF(foot.x() - 4, foot.y() - 1, 11, 6), 2, ink(ShoeRed));
}

void drawUpperBody(QPainter& p, const ZivPose& pose) {
    // The mug stands on the table whenever it is not in the hand.
    if (!pose.cupInHand) drawMug(p, kCupOnTable, 0);
    arm(p, kBackShoulder, {30, 38}, -3, 6, ink(JumperShade), ink(Skin));
    QPainterPath jumper;
    // Only the jumper's top corners move, by half the lean, so the neck follows the head while the
    // hem stays put; the front shoulder moves by the same half-lean.
    jumper.moveTo(16 + pose.lean * 0.5, 21);
    jumper.lineTo(34 + pose.lean * 0.5, 21);
    jumper.quadTo(37, 32, 35, 41);
    jumper.lineTo(12, 41);
    jumper.quadTo(11, 32, 16 + pose.lean * 0.5, 21);
    shape(p, jumper, ink(Jumper));
    for (int i = 0; i < 3; ++i) line(p, {14.0, 30.0 + i * 4}, {35.0, 30.0 + i * 4}, ink(JumperShade), 1);
    drawHead(p, pose.lean, pose.face);
    arm(p, kFrontShoulder + QPointF(pose.lean * 0.5, 0), pose.hand, pose.bend, 6, ink(Jumper), ink(Skin));
    if (pose.fingerUp) line(p, pose.hand, pose.hand + QPointF(0, -5), ink(Skin), 2.2);
    // The mug is drawn last so it covers the hand, offset (1, -3) from it.
    if (pose.cupInHand) drawMug(p, pose.hand + QPointF(1, -3), pose.cupTilt);
}

void drawWhole(QPainter& p, const ZivPose& pose) {
    drawTable(p);
    drawLegs(p, pose.legRaise);
    drawUpperBody(p, pose);
}

}  // namespace

void drawZivAtRest(QPainter& p) { drawWhole(p, ZivPose{}); }

void drawZivFrame(QPainter& p, const PictureEntry& entry) {
    const std::string stem = entry.stem();
    p.translate(-entry.x, -entry.y);
    // pasa frames draw only the upper body: "pasa07" gives stoi("07") = 7 and so tablePose(7).
    if (stem.rfind("pasa", 0) == 0) {
        drawUpperBody(p, tablePose(std::stoi(stem.substr(4))));
    } else if (stem == "pasleg01") {
        drawWhole(p, ZivPose{});
    } else if (stem.rfind("paslegu", 0) == 0) {
        ZivPose pose;
        // The number after "paslegu" gives raise = (n - 1) / 5, so paslegu01 is 0, paslegu04 is
        // 0.6 and paslegu06 is 1.
        pose.legRaise = (std::stoi(stem.substr(7)) - 1) / 5.0;
        // The front hand rests at the same point as the back hand instead of reaching toward the
        // table.
        pose.hand = {30, 38};
        drawWhole(p, pose);
    } else if (stem == "paslegs") {
        drawLegs(p, -1);
    } else if (stem == "pastable") {
        drawTable(p);
    } else {  // pashead1..7
        static const ZivFace faces[] = {ZivFace::Rest, ZivFace::Talk, ZivFace::LookDown, ZivFace::LookDownMore,
                                        ZivFace::Smile, ZivFace::BigSmile, ZivFace::HalfSmile};
        drawHead(p, 0, faces[std::stoi(stem.substr(7)) - 1]);
    }
}

}  // namespace demo_media
