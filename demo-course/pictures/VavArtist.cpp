/*
 * Draws the frames of Vav from poses. bodyPoses builds a table once, mapping each body-frame stem
 * to a VavPose; most frames are copies of earlier ones with a few fields changed. drawBody paints
 * a pose in layers: legs and back arm first, then torso, head, stick, front arm, calculator and
 * sparkle, so later parts cover earlier ones. drawVavFrame shifts the painter by the entry's
 * offset, then picks a body frame, a pointing-arm frame or a face-only frame by stem.
 */
#include "pictures/VavArtist.h"

#include "pictures/Cartoon.h"

#include <cmath>
#include <map>
#include <string>

namespace demo_media {

namespace {

using namespace cartoon;

enum class Brows { Normal, Raised };
enum class Mouth { Rest, Open, Grin };

// Coordinates are in the body layer's frame, and the defaults are the resting pose stored as
// babrit01.
struct VavPose {
    bool frontArm = true;         // babhalf leaves it to the pointing layer
    QPointF hand{38, 52};         // front hand
    bool stick = true;
    QPointF stickTop{36, 47};
    QPointF stickTip{44, 83};
    int calculator = 0;           // 0 none, 1 small in hand, 2 held up in front
    QPointF backHand{8, 52};
    double walk = -1;             // walking phase 0..1, or -1 standing
    Mouth mouth = Mouth::Rest;
    Brows brows = Brows::Normal;
    bool sparkle = false;
};

// The shoulders are fixed, and arms run from them to the pose's hands, so only hand positions vary
// between frames.
constexpr QPointF kFrontShoulder{31, 30};
constexpr QPointF kBackShoulder{11, 30};

// What each body frame shows; the animation table plays them in its own order.
const std::map<std::string, VavPose>& bodyPoses() {
    // This immediately invoked lambda fills the table on first use. Later frames copy entries
    // already set above (babrit10 copies babrit09, babrit12 copies babrit08, babrit14 copies
    // babrit09), so the order of assignments matters; operator[] on a key not yet set would insert
    // a default pose instead.
    static const std::map<std::string, VavPose> poses = [] {
        std::map<std::string, VavPose> m;
        VavPose rest;
        m["babrit01"] = rest;
        VavPose lifted = rest;  // stick lifted for a tap
        lifted.hand = {39, 47};
        lifted.stickTop = {37, 42};
        lifted.stickTip = {47, 76};
        m["babrit02"] = lifted;
        VavPose tap = rest;  // stick tip swung out and down on the floor
        tap.hand = {40, 50};
        tap.stickTop = {37, 46};
        tap.stickTip = {54, 82};
        m["babrit03"] = tap;
        VavPose empty = rest;
        empty.stick = false;
        empty.hand = {36, 54};
        m["babrit04"] = empty;
        const QPointF calcPath[] = {{33, 50}, {34, 48}, {36, 44}, {36, 40}, {34, 37}};
        // The calculator value follows i: i = 0 gives 0 (still in the pocket), i = 1..3 give 1
        // (small in hand), and i = 4 gives 2, so babrit09 holds it up in front.
        for (int i = 0; i < 5; ++i) {  // babrit05..09: from pocket to in front of the chest
            VavPose c = empty;
            c.hand = calcPath[i];
            c.calculator = i == 0 ? 0 : (i < 4 ? 1 : 2);
            // The prefix "babrit0" plus 5..9 yields babrit05 to babrit09; a two-digit number would
            // not fit this prefix.
            m["babrit0" + std::to_string(5 + i)] = c;
        }
        // babrit10 and babrit11 differ from babrit09 only in the back hand, which moves up to y 30
        // and then down to y 35 beside the calculator.
        VavPose calcUp = m["babrit09"];
        calcUp.backHand = {26, 30};
        m["babrit10"] = calcUp;
        VavPose calcDown = calcUp;
        calcDown.backHand = {28, 35};
        m["babrit11"] = calcDown;
        VavPose lowering = m["babrit08"];
        lowering.hand = {37, 42};
        m["babrit12"] = lowering;
        VavPose up = rest;  // stick held up high
        up.hand = {39, 36};
        up.stickTop = {43, 2};
        up.stickTip = {38, 44};
        m["babrit13"] = up;
        VavPose done = m["babrit09"];
        done.mouth = Mouth::Grin;
        done.sparkle = true;
        done.backHand = {14, 42};
        m["babrit14"] = done;
        // There are five phases: walk 0, 0.2, 0.4, 0.6 and 0.8. With s = sin(2π·walk), the front
        // hand swings ±4 and the back hand ∓2 in the opposite direction, and the stick keeps fixed
        // offsets from the hand. For walk 0.2, s ≈ 0.951, so the front hand x ≈ 41.8 and the back
        // hand x ≈ 6.1.
        for (int i = 0; i < 5; ++i) {
            VavPose w = rest;
            w.walk = i / 5.0;
            const double s = std::sin(w.walk * 2 * M_PI);
            w.hand = {38 + 4 * s, 50};
            w.stickTop = w.hand + QPointF(-2, -4);
            w.stickTip = w.hand + QPointF(10, 26);
            w.backHand = {8 - 2 * s, 51};
            m["babwalk" + std::to_string(i + 1)] = w;
        }
        // The pointing frames draw this pose under their own arm, so it has no stick and no front
        // arm.
        VavPose half = empty;
        half.frontArm = false;
        m["babhalf"] = half;
        return m;
    }();
    return poses;
}

// The pointing arm, from hanging down to pointing up at the board, and a waving variant.
QPointF pointingHand(int n) {
    static const QPointF hands[] = {{36, 54}, {46, 45}, {53, 31}, {55, 14}, {52, -11}, {60, -7}};
    return hands[n - 1];
}

void drawHead(QPainter& p, const VavPose& pose) {
    blob(p, QRectF(8, 1, 24, 24), ink(Skin));
    // Hair: a brown mop with a curl.
    QPainterPath hair;
    hair.moveTo(8.5, 11);
    hair.cubicTo(7, 0, 24, -3, 31.5, 8);
    hair.cubicTo(27, 4, 20, 5, 14, 6);
    hair.cubicTo(12, 8, 10, 9, 8.5, 11);
    shape(p, hair, ink(HairBrown));
    blob(p, QRectF(5, 10, 5, 7), ink(SkinShade));  // ear
    // Eyes look to the right, towards the board.
    const double browY = pose.brows == Brows::Raised ? 5.5 : 7.5;
    line(p, {14, browY + 0.5}, {18, browY}, ink(HairBrown), 1.2);
    line(p, {22, browY}, {26, browY + 0.5}, ink(HairBrown), 1.2);
    const double eyeH = pose.brows == Brows::Raised ? 5 : 4;
    blob(p, QRectF(14, 9.5, 4.5, eyeH), ink(White));
    blob(p, QRectF(21.5, 9.5, 4.5, eyeH), ink(White));
    dot(p, {17.3, 11.6}, 1.2, ink(Black));
    dot(p, {24.8, 11.6}, 1.2, ink(Black));
    dot(p, {28, 15}, 1.6, ink(Cheek));
    line(p, {21, 13}, {22.5, 16.5}, ink(SkinShade), 1.2);  // nose
    switch (pose.mouth) {
    case Mouth::Rest:
        // save and restore keep this rounded pen from leaking into later drawing. Qt arc angles
        // are in sixteenths of a degree, so this is the arc from 200° to 340°, the lower part of
        // the ellipse.
        p.save();
        p.setPen(QPen(ink(Outline), 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawArc(QRectF(16, 16.5, 9, 4.5), 200 * 16, 140 * 16);
        p.restore();
        break;
    case Mouth::Open:
        blob(p, QRectF(17, 18.5, 8, 5), ink(Maroon));
        dot(p, {21, 22}, 1.6, ink(Cheek));
        break;
    case Mouth::Grin: {
        QPainterPath grin;
        grin.moveTo(15.5, 18.5);
        grin.quadTo(21, 25, 26.5, 18.5);
        grin.closeSubpath();
        shape(p, grin, ink(White));
        break;
    }
    }
}

void drawCalculator(QPainter& p, QPointF hand, int size) {
    // Size 2 is a 12 by 15 calculator placed around the hand. Any other nonzero size draws the
    // small 8 by 10 one.
    const QRectF r = size == 2 ? QRectF(hand.x() - 6, hand.y() - 9, 12, 15) : QRectF(hand.x() - 4, hand.y() - 6, 8, 10);
    box(p, r, 1.5, ink(CalcBody));
    p.fillRect(QRectF(r.left() + 2, r.top() + 2, r.width() - 4, 3), ink(DisplayGreen));
    // Only the large calculator gets keys: a 3 by 3 grid, 3 apart across and 2.5 apart down.
    if (size == 2)
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                p.fillRect(QRectF(r.left() + 2 + col * 3, r.top() + 7 + row * 2.5, 2, 1.5), ink(KeyGrey));
}

void drawLegs(QPainter& p, const VavPose& pose) {
    QPointF hipA{15, 56}, hipB{25, 56};
    QPointF footA{14, 80}, footB{27, 80};
    // While walking, the feet swing ±9 in opposite phase, and the foot whose sine term is positive
    // lifts by up to 3. For s ≈ 0.951, footA is at about (23.6, 80) and footB at about (17.4,
    // 77.1).
    if (pose.walk >= 0) {
        const double s = std::sin(pose.walk * 2 * M_PI);
        footA = {15 + 9 * s, 80 - std::max(0.0, -s) * 3};
        footB = {26 - 9 * s, 80 - std::max(0.0, s) * 3};
    }
    limb(p, {hipA, footA}, 7, ink(Navy));
    limb(p, {hipB, footB}, 7, ink(Navy));
    box(p, QRectF(footA.x() - 4, footA.y(), 11, 4.5), 2, ink(ShoeRed));
    box(p, QRectF(footB.x() - 4, footB.y(), 11, 4.5), 2, ink(ShoeRed));
}

void drawTorso(QPainter& p) {
    QPainterPath jacket;
    jacket.moveTo(12, 26);
    jacket.lineTo(30, 26);
    jacket.quadTo(34, 40, 32, 58);
    jacket.lineTo(9, 58);
    jacket.quadTo(7, 40, 12, 26);
    shape(p, jacket, ink(JacketBlue));
    QPainterPath shirt;
    shirt.moveTo(17, 26);
    shirt.lineTo(25, 26);
    shirt.lineTo(21, 40);
    shirt.closeSubpath();
    shape(p, shirt, ink(White));
    QPainterPath bow;  // bow tie
    bow.moveTo(17, 26.5);
    bow.lineTo(21, 28.5);
    bow.lineTo(25, 26.5);
    bow.lineTo(25, 31);
    bow.lineTo(21, 29);
    bow.lineTo(17, 31);
    bow.closeSubpath();
    shape(p, bow, ink(Red));
    line(p, {21, 33}, {21, 56}, ink(JacketBlueShade), 1);
    dot(p, {23, 44}, 1, ink(Gold));
    dot(p, {23, 50}, 1, ink(Gold));
}

void drawBody(QPainter& p, const VavPose& pose) {
    drawLegs(p, pose);
    // The back arm's bend argument changes from -2 to 4 while the large calculator is held in
    // front.
    arm(p, kBackShoulder, pose.backHand, pose.calculator == 2 ? 4 : -2, 6, ink(JacketBlueShade), ink(Skin));
    drawTorso(p);
    drawHead(p, pose);
    if (pose.stick) {
        line(p, pose.stickTop, pose.stickTip, ink(Outline), 3.2);
        line(p, pose.stickTop, pose.stickTip, ink(WoodDark), 1.6);
        dot(p, pose.stickTip, 1.6, ink(White));
    }
    if (pose.frontArm) arm(p, kFrontShoulder, pose.hand, 3, 6, ink(JacketBlue), ink(Skin));
    // The calculator is drawn after the front arm so it lies over the hand and sleeve.
    if (pose.calculator) drawCalculator(p, pose.hand, pose.calculator);
    // Only babrit10 and babrit11 (back hand at x 26 and 28) pass this test; babrit14 moves the
    // back hand to x 14, so the finger disappears.
    if (pose.calculator == 2 && pose.backHand.x() > 20)  // the tapping finger
        blob(p, QRectF(pose.backHand.x() - 2.5, pose.backHand.y() - 2.5, 5, 5), ink(Skin));
    if (pose.sparkle) {
        line(p, {44, 20}, {44, 28}, ink(Gold), 1.5);
        line(p, {40, 24}, {48, 24}, ink(Gold), 1.5);
        line(p, {50, 28}, {50, 33}, ink(Gold), 1.2);
        line(p, {47.5, 30.5}, {52.5, 30.5}, ink(Gold), 1.2);
    }
}

}  // namespace

// Draws at the painter's current origin, with no layer offset.
void drawVavAtRest(QPainter& p) { drawBody(p, bodyPoses().at("babrit01")); }

void drawVavFrame(QPainter& p, const PictureEntry& entry) {
    const std::string stem = entry.stem();
    // The shift comes first so every branch below can draw in body coordinates while the layer's
    // own top-left lands at 0,0.
    p.translate(-entry.x, -entry.y);
    if (auto it = bodyPoses().find(stem); it != bodyPoses().end()) {
        drawBody(p, it->second);
    } else if (stem.rfind("point", 0) == 0) {
        // The arm layer carries the half body beneath it, so that redrawing the arm alone
        // leaves the figure whole.
        drawBody(p, bodyPoses().at("babhalf"));
        // stoi reads the digits after "point", so "point03" gives 3. From 5 upward the arm's bend
        // flips to -3, and from 4 upward a finger is added.
        const int n = std::stoi(stem.substr(5));
        const QPointF hand = pointingHand(n);
        arm(p, kFrontShoulder, hand, n >= 5 ? -3 : 3, 6, ink(JacketBlue), ink(Skin));
        if (n >= 4) line(p, hand, hand + QPointF(1, -5), ink(Skin), 2.2);  // pointing finger
    } else {
        VavPose face = bodyPoses().at("babrit01");
        if (stem == "eye02") face.brows = Brows::Raised;
        if (stem == "talk03") face.mouth = Mouth::Open;
        drawHead(p, face);
    }
}

}  // namespace demo_media
