/*
 * Tests TutorAnimator, which steps a tutor's layered frames through the animation tables without
 * drawing, and the TutorDefinition tables themselves. The play helper follows the stage's order:
 * every animation of a line is announced first, then each one is started and stepped until step
 * returns true, and the animator's state is read after each frame. Parameterised cases compare
 * each row's picture names frame by frame. Other tests check positions, mouth pictures, which
 * speaker is current, reset, name lookup, and that the frame list and the tables agree with what
 * the animator places.
 */
#include "presenter/TutorAnimator.h"
#include "presenter/TutorTables.h"
#include <gtest/gtest.h>
#include <deque>
#include <set>
#include <string>
#include <vector>

namespace {
using Names = std::vector<std::string>;

// Queues the animations as one @animate line would and plays every frame, the way the stage's
// timer does. Returns the picture of `row` after each frame.
Names play(TutorAnimator& tutor, const Names& animations, int row)
{
    // Announcing every animation before any starts matches how queueing a line makes speaker
    // changes take effect at once.
    std::deque<const TutorAnimationDef*> queue;
    for (const std::string& name : animations) {
        const TutorAnimationDef* a = tutor.tutor().find(name);
        EXPECT_NE(a, nullptr) << name;
        if (!a)
            return {};
        tutor.announce(*a);
        queue.push_back(a);
    }
    Names shown;
    while (!queue.empty()) {
        // step receives the next queued animation, or null for the last one. That lets an
        // animation pick a different last frame when another follows, as the calculator does.
        tutor.start(*queue.front());
        queue.pop_front();
        bool ended = false;
        while (!ended) {
            ended = tutor.step(queue.empty() ? nullptr : queue.front());
            // layer(row) is the row's picture name without extension, and it is empty when nothing
            // is drawn on that row.
            shown.push_back(tutor.layer(row));
        }
    }
    return shown;
}

Names repeatNames(const Names& names, int times)
{
    Names out;
    for (int i = 0; i < times; ++i)
        out.insert(out.end(), names.begin(), names.end());
    return out;
}

// placements returns one entry per table row, in row order, and at() throws if the row is out of
// range. counter chooses the mouth picture and only matters when mouth is true.
TutorPlacement placementOf(const TutorAnimator& tutor, int row, bool mouth = false, int counter = 1)
{
    return tutor.placements(mouth, counter).at(static_cast<size_t>(row));
}

// Row numbers of the tables, in drawing order.
enum VavRow { VavBody, VavMouth, VavArm, VavEyes };
enum ZudRow { ZudArm, ZudMiddle, ZudLeftArm, ZudHead, ZudMouth, ZudBase };
enum PairRow { RazHead, RazArms, RazLegs, VazLeftArm, VazRightArm, VazLectern, VazLegs, PairMouth };
enum ZivRow { ZivBody, ZivLegs, ZivTable, ZivHead, ZivMouth };

// One frame-by-frame expectation: the animations of one line for a subject area's tutor, the row
// to watch, and the picture that row shows after each frame.
struct FrameCase {
    const char* label;
    int subjectArea;
    Names animations;
    int row;
    Names expected;
};

class FrameSequence : public ::testing::TestWithParam<FrameCase> {};

TEST_P(FrameSequence, ShowsTheTablesPicturesFrameByFrame)
{
    const FrameCase& c = GetParam();
    // A fresh animator for each case starts from the tutor's resting pose.
    TutorAnimator tutor(tutorOfSubjectArea(c.subjectArea));
    EXPECT_EQ(play(tutor, c.animations, c.row), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, FrameSequence,
    ::testing::Values(
        FrameCase{"VavWalksTwice", 1, {"VavWalking", "VavWalking"}, VavBody,
                  repeatNames({"babwalk1", "babwalk2", "babwalk3", "babwalk4", "babwalk5"}, 2)},
        // The calculator goes away only after the last of two calculations in a row.
        FrameCase{"CalculateTwiceClosesOnce", 1, {"VavCalculate", "VavCalculate"}, VavBody,
                  [] {
                      // Two calculations of ten frames each, alternating babrit10 and babrit11.
                      // Only the very last frame becomes the closing babrit14, because the first
                      // calculation is told another one follows.
                      Names n = repeatNames({"babrit10", "babrit11"}, 10);
                      n.back() = "babrit14";
                      return n;
                  }()},
        FrameCase{"CalculateOnceCloses", 1, {"babcalculate"}, VavBody,
                  {"babrit10", "babrit11", "babrit10", "babrit11", "babrit10", "babrit11", "babrit10", "babrit11",
                   "babrit10", "babrit14"}},
        FrameCase{"CalculateThenSomethingElseCloses", 1, {"babcalculate", "babstand"}, VavBody,
                  {"babrit10", "babrit11", "babrit10", "babrit11", "babrit10", "babrit11", "babrit10", "babrit11",
                   "babrit10", "babrit14", "babrit01"}},
        FrameCase{"TapStickCyclesItsFiveFramesTwice", 1, {"babtapstick"}, VavBody,
                  repeatNames({"babrit01", "babrit02", "babrit03", "babrit02", "babrit01"}, 2)},
        FrameCase{"PointDownPutsTheArmAway", 1, {"babpointup", "babpointdown"}, VavArm,
                  {"point01", "point02", "point03", "point04", "point05", "point04", "point03", "point02", "point01", ""}},
        FrameCase{"PointDownEndsOnTheWholeBody", 1, {"babpointdown"}, VavBody,
                  {"babhalf", "babhalf", "babhalf", "babhalf", "babrit01"}},
        FrameCase{"PointWaveAlternatesSixFrames", 1, {"babpointwave"}, VavArm,
                  repeatNames({"point06", "point05"}, 3)},
        FrameCase{"RaiseBrow", 1, {"babraisebrow"}, VavEyes, {"eye01", "eye02", "eye01"}},
        FrameCase{"ZudDrawsHisSword", 2, {"fibswordout"}, ZudArm,
                  {"fibosw01", "fibosw02", "fibosw03", "fibosw04", "fibosw05", "fibosw06", "fibosw07", "fibosw08",
                   "fibosw09", "fibosw10", "fibosw11", "fibosw12", "fibosw13", "fibosw14", "fibosw15", "fibosw16",
                   "fibosw17"}},
        FrameCase{"ZudRaisesTheRightArm", 2, {"ZudRaiseRArm"}, ZudArm,
                  {"fibora01", "fibora02", "fibora03", "fibora04", "fibora05"}},
        FrameCase{"ZudsBodyComesWithAnArm", 2, {"fibraiselarm"}, ZudMiddle, repeatNames({"fibomid"}, 6)},
        // Arms away, the sword figure is back.
        FrameCase{"ZudsSwordWavesAfterTheArms", 2, {"fibraiserarm", "fibwavesword"}, ZudMiddle,
                  {"fibomid", "fibomid", "fibomid", "fibomid", "fibomid", "", "", ""}},
        FrameCase{"ZudSmilesAndStopsSmiling", 2, {"fibsmile"}, ZudHead, {"fibohd02", "fibohd02", "fibohd02", ""}},
        FrameCase{"ZudsWinkEndsWithHisNextMove", 2, {"fibwink", "fibwavesword"}, ZudHead, {"fibohd03", "", "", ""}},
        FrameCase{"RazCrossesHisArms", 3, {"RazCrossArms"}, RazArms,
                  {"pytha01", "pytha02", "pytha03", "pytha04", "pytha05", "pytha06", "pytha07", "pytha08", "pytha09",
                   "pytha10", "pytha11", "pytha12"}},
        FrameCase{"RazArrivesWithHisHead", 3, {"pyttapfoot"}, RazHead, {"pythhead", "pythhead"}},
        FrameCase{"RazTapsHisFoot", 3, {"pyttapfoot"}, RazLegs, {"pythleg4", "pythleg3"}},
        FrameCase{"VazTurnsAPage", 3, {"gibturnpage"}, VazRightArm,
                  {"gibr01", "gibr02", "gibr03", "gibr04", "gibr05", "gibr06", "gibr07", "gibr08", "gibr01"}},
        FrameCase{"VazRaisesHisRightArm", 3, {"gibrightarmup"}, VazRightArm,
                  {"gibr01", "gibr09", "gibr10", "gibr11", "gibr12", "gibr13", "gibr14", "gibr15"}},
        FrameCase{"RazVanishesInSmoke", 3, {"pytstand", "phyisapuffofsmoke"}, RazHead,
                  {"pythhead", "smoke1", "smoke2", "smoke3", "smoke4", "smoke5", "smoke6", "smoke7", "smoke8", "smoke9",
                   "smoke10", "smoke11", ""}},
        FrameCase{"ZivFetchesTheCup", 4, {"ZivGetCup"}, ZivBody,
                  {"pasa01", "pasa02", "pasa03", "pasa04", "pasa05", "pasa06"}},
        FrameCase{"ZivRaisesALegWithoutTheTable", 4, {"pasgetcup", "pasraiseleg"}, ZivTable,
                  {"pastable", "pastable", "pastable", "pastable", "pastable", "pastable", "", "", "", "", "", ""}},
        // Without table and legs the body is the whole figure before each frame.
        FrameCase{"ZivLooksDownSitting", 4, {"paslookdown"}, ZivBody, repeatNames({"pasleg01"}, 4)},
        FrameCase{"ZivWaves", 4, {"paswave"}, ZivBody, {"pasa23", "pasa22", "pasa23", "pasa01"}},
        FrameCase{"ZivHalfSmiles", 4, {"pashalfsmile"}, ZivHead, {"pashead7", "pashead1"}}),
    [](const ::testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.label); });

// Each walk has five frames. The first keeps x, then x grows by 2, 1, 2 and 2: 15, 17, 18, 20, 22.
// The second walk carries on from 22 to 29.
TEST(TutorAnimator, WalkingTwiceMovesVavFourteenPixelsRight)
{
    TutorAnimator vav(tutorOfSubjectArea(1));
    ASSERT_EQ(vav.x(), 15);
    ASSERT_EQ(vav.y(), 236);
    std::vector<int> xs;
    const TutorAnimationDef* walk = vav.tutor().find("babwalking");
    ASSERT_NE(walk, nullptr);
    for (int n = 0; n < 2; ++n) {
        vav.start(*walk);
        for (bool ended = false; !ended;) {
            ended = vav.step(nullptr);
            xs.push_back(vav.x());
        }
    }
    EXPECT_EQ(xs, (std::vector<int>{15, 17, 18, 20, 22, 22, 24, 25, 27, 29}));
    EXPECT_EQ(placementOf(vav, VavBody).at, QPoint(29, 236));
}

TEST(TutorAnimator, EachTutorStartsInItsRestingPose)
{
    struct Case { int subject; int row; const char* picture; QPoint at; };
    // An empty file with a default point means the row is not drawn at the start, as with Raz's
    // head and Ziv's table.
    const Case cases[] = {
        {1, VavBody, "babrit01.dib", {15, 236}},
        {2, ZudArm, "fibosw01.dib", {95, 231}},
        {2, ZudBase, "fiboaba.dib", {183, 254}},
        {3, VazLeftArm, "gibl01.dib", {15, 236}},
        {3, VazRightArm, "gibr01.dib", {56, 244}},
        {3, VazLectern, "giblect.dib", {63, 271}},
        {3, VazLegs, "giblegs.dib", {36, 291}},
        {3, RazHead, "", {}},
        {4, ZivBody, "pasleg01.dib", {15, 232}},
        {4, ZivTable, "", {}},
    };
    for (const Case& c : cases) {
        TutorAnimator tutor(tutorOfSubjectArea(c.subject));
        EXPECT_EQ(placementOf(tutor, c.row), (TutorPlacement{c.picture, c.at})) << c.subject << " row " << c.row;
    }
}

TEST(TutorAnimator, LayerOffsetsFollowTheOtherLayers)
{
    TutorAnimator zud(tutorOfSubjectArea(2));
    // Some rows are placed relative to the tutor's position: Zud's arm is at (+80, -5) with the
    // sword and (+80, +14) once the right arm is raised, and his left arm then appears.
    EXPECT_EQ(placementOf(zud, ZudArm).at, QPoint(15 + 80, 236 - 5));   // the sword figure
    play(zud, {"fibraiserarm"}, ZudArm);
    EXPECT_EQ(placementOf(zud, ZudArm), (TutorPlacement{"fibora05.dib", {15 + 80, 236 + 14}}));
    EXPECT_EQ(placementOf(zud, ZudLeftArm), (TutorPlacement{"fibola01.dib", {15 + 133, 236 + 9}}));

    TutorAnimator ziv(tutorOfSubjectArea(4));
    EXPECT_EQ(placementOf(ziv, ZivBody).at, QPoint(15, 232));
    play(ziv, {"pasgetcup"}, ZivBody);
    // After fetching the cup, Ziv's body is drawn 3 pixels further right.
    EXPECT_EQ(placementOf(ziv, ZivBody), (TutorPlacement{"pasa06.dib", {15 + 3, 232}}));
    EXPECT_EQ(placementOf(ziv, ZivTable), (TutorPlacement{"pastable.dib", {15 + 55, 236 + 37}}));

    TutorAnimator pair(tutorOfSubjectArea(3));
    play(pair, {"pytstand", "phyisapuffofsmoke"}, RazHead);
    // Even after Raz has vanished, starting the smoke again places smoke1 at (+120, -5) on its
    // first frame.
    pair.start(*pair.tutor().find("phyisapuffofsmoke"));
    pair.step(nullptr);
    EXPECT_EQ(placementOf(pair, RazHead), (TutorPlacement{"smoke1.dib", {15 + 120, 236 - 5}}));
}

TEST(TutorAnimator, MouthAlternatesAndRests)
{
    struct Case { int subject; Names before; int row; int counter; TutorPlacement expected; };
    // Mouth pictures and places depend on the counter, the tutor, and for the pair on who spoke
    // last. After the smoke, Vaz's mouth is used.
    const Case cases[] = {
        {1, {}, VavMouth, 2, {"talk03.bmp", {15, 254}}},
        {1, {}, VavMouth, 1, {"talk04.bmp", {15, 254}}},
        {2, {}, ZudMouth, 4, {"fibohd01.dib", {130, 234}}},
        {2, {}, ZudMouth, 32001, {"fibohd00.dib", {130, 234}}},
        {3, {}, PairMouth, 2, {"gibm01.dib", {39, 253}}},
        {3, {"RazStand"}, PairMouth, 2, {"pythmout.dib", {158, 249}}},
        {3, {"RazStand"}, PairMouth, 3, {"pythagm.dib", {158, 249}}},
        {3, {"RazStand", "VazStand"}, PairMouth, 2, {"gibm01.dib", {39, 253}}},
        {3, {"pytstand", "phyisapuffofsmoke"}, PairMouth, 2, {"gibm01.dib", {39, 253}}},
        {4, {}, ZivMouth, 2, {"pashead2.dib", {27, 236}}},
        // Leaning over the table the face is two pixels further right.
        {4, {"pasgetcup"}, ZivMouth, 1, {"pashead1.dib", {29, 236}}},
        {4, {"pasgetcup", "pasleavecup"}, ZivMouth, 1, {"pashead1.dib", {27, 236}}},
    };
    for (const Case& c : cases) {
        TutorAnimator tutor(tutorOfSubjectArea(c.subject));
        play(tutor, c.before, 0);
        EXPECT_EQ(placementOf(tutor, c.row, true, c.counter), c.expected) << c.subject << " counter " << c.counter;
        // When silent, the mouth row has no placement whatever the counter.
        EXPECT_EQ(placementOf(tutor, c.row, false, c.counter), TutorPlacement{}) << "no mouth while silent";
    }
}

TEST(TutorAnimator, RazAndVazTakeTurnsToSpeak)
{
    // Raz is not present at the start and becomes present when RazStand is announced. The current
    // speaker changes on announce, not on start.
    TutorAnimator pair(tutorOfSubjectArea(3));
    EXPECT_EQ(pair.speaker(), 1);
    EXPECT_FALSE(pair.present(2));
    pair.announce(*pair.tutor().find("RazStand"));
    EXPECT_EQ(pair.speaker(), 2);   // at once: the speech on the next line is his
    EXPECT_TRUE(pair.present(2));
    pair.announce(*pair.tutor().find("VazStand"));
    EXPECT_EQ(pair.speaker(), 1);
    pair.announce(*pair.tutor().find("pytwavearms"));
    pair.announce(*pair.tutor().find("phyisapuffofsmoke"));
    EXPECT_EQ(pair.speaker(), 1);
}

TEST(TutorAnimator, RazGoesInSmokeAndComesBack)
{
    TutorAnimator pair(tutorOfSubjectArea(3));
    // After the arm crossing, Raz's legs rest on pythleg3.
    play(pair, {"pytcrossarms"}, RazArms);
    EXPECT_EQ(pair.layer(RazLegs), "pythleg3");
    const Names arms = play(pair, {"phyisapuffofsmoke"}, RazArms);
    // All twelve frames of the smoke leave Raz's arms row empty, and afterwards all three of his
    // rows are empty and present(2) is false.
    EXPECT_EQ(arms, repeatNames({""}, 12));   // the cloud hides him from its first frame
    EXPECT_FALSE(pair.present(2));
    for (int row : {RazHead, RazArms, RazLegs})
        EXPECT_EQ(pair.layer(row), "") << row;
    EXPECT_EQ(pair.layer(VazLeftArm), "gibl01");   // Vaz stays

    play(pair, {"gibturnpage"}, VazRightArm);
    // Vaz's animations do not bring Raz back. His own pytstand does, with the legs he had before
    // he vanished.
    EXPECT_EQ(pair.layer(RazHead), "");   // not while he is away
    play(pair, {"pytstand"}, RazArms);
    EXPECT_EQ(pair.layer(RazHead), "pythhead");
    EXPECT_EQ(pair.layer(RazLegs), "pythleg3");
}

TEST(TutorAnimator, ResetPutsTheTutorBack)
{
    TutorAnimator tutor(tutorOfSubjectArea(3));
    play(tutor, {"RazStand"}, 0);
    // reset can switch to another subject area's definition. The second reset checks that
    // position, speaker, arm layer, body layer and current animation all return to their start.
    tutor.reset(tutorOfSubjectArea(1));
    play(tutor, {"babwalking", "babpointup"}, 0);
    tutor.reset(tutorOfSubjectArea(1));
    EXPECT_EQ(tutor.x(), 15);
    EXPECT_EQ(tutor.speaker(), 1);
    EXPECT_EQ(tutor.layer(VavArm), "");
    EXPECT_EQ(tutor.layer(VavBody), "babrit01");
    EXPECT_EQ(tutor.current(), nullptr);
}

TEST(TutorAnimator, SpeakerAreasMoveWithTheTutor)
{
    TutorAnimator vav(tutorOfSubjectArea(1));
    play(vav, {"babwalking"}, 0);
    // Each speaker area is a 50 x 80 box at that tutor's current placement: Vav at x = 22 after
    // one walk, Zud at his sword figure's (95, 231).
    EXPECT_EQ(vav.speakerAreas(), (std::vector<std::pair<int, QRect>>{{1, QRect(22, 236, 50, 80)}}));
    TutorAnimator pair(tutorOfSubjectArea(3));
    EXPECT_EQ(pair.speakerAreas(),
              (std::vector<std::pair<int, QRect>>{{1, QRect(15, 236, 50, 80)}, {2, QRect(155, 233, 50, 80)}}));
    TutorAnimator zud(tutorOfSubjectArea(2));
    EXPECT_EQ(zud.speakerAreas().front().second, QRect(95, 231, 50, 80));
}

// A name as written in a script, and the table name find should return for the given subject area.
struct AliasCase {
    int subjectArea;
    const char* written;
    const char* found;   // nullptr: unknown
};

TEST(TutorDefinition, AnimationsAreFoundByTheirNameOrTheTutorsName)
{
    // Lookup ignores case and accepts the tutor's name in place of the table prefix. Partial
    // names, the empty name and another tutor's animations are refused. Subject area 5 also finds
    // pasdrink.
    const AliasCase cases[] = {
        {1, "babwalking", "babwalking"},     {1, "BABWALKING", "babwalking"},   {1, "VavWalking", "babwalking"},
        {1, "vavcalculate", "babcalculate"}, {2, "ZudSmile", "fibsmile"},       {3, "RazStand", "pytstand"},
        {3, "VazStand", "gibstand"},         {3, "RazIsAPuffOfSmoke", "phyisapuffofsmoke"},
        {4, "ZivGetCup", "pasgetcup"},       {5, "pasdrink", "pasdrink"},
        {2, "VavWalking", nullptr},          {1, "Vav", nullptr},               {1, "babwalk", nullptr},
        {3, "pasgetcup", nullptr},           {1, "", nullptr},
    };
    for (const AliasCase& c : cases) {
        const TutorAnimationDef* a = tutorOfSubjectArea(c.subjectArea).find(c.written);
        if (!c.found) {
            EXPECT_EQ(a, nullptr) << c.written;
            continue;
        }
        ASSERT_NE(a, nullptr) << c.written;
        EXPECT_EQ(a->name, c.found);
    }
}

// The frame list is what a volume must hold (the course check reads it): every picture the
// animator places, through every animation after every other one and with the mouth open and
// resting, is on it, once.
TEST(TutorDefinition, FrameFilesHoldEveryPictureTheAnimatorPlaces)
{
    // The listed files must be unique: the set drops duplicates, so its size would shrink.
    for (int subject = 1; subject <= 4; ++subject) {
        const TutorDefinition& t = tutorOfSubjectArea(subject);
        const std::vector<std::string> files = t.frameFiles();
        const std::set<std::string> listed(files.begin(), files.end());
        EXPECT_EQ(listed.size(), files.size()) << t.name;
        std::set<std::string> placed;
        const auto collect = [&](const TutorAnimator& animator) {
            // The mouth is placed with counters 0 and 1 so that both mouth pictures of each state
            // are collected.
            for (int mouth : {0, 1})
                for (const TutorPlacement& p : animator.placements(true, mouth))
                    if (!p.file.empty())
                        placed.insert(p.file);
        };
        // Every ordered pair of animations, starting from a fresh animator, covers each animation
        // played after every other one as well as from rest.
        for (const TutorAnimationDef& before : t.animations) {
            for (const TutorAnimationDef& a : t.animations) {
                TutorAnimator animator(t);
                collect(animator);
                for (const TutorAnimationDef* run : {&before, &a}) {
                    animator.announce(*run);
                    animator.start(*run);
                    for (bool ended = false; !ended;) {
                        ended = animator.step(nullptr);
                        collect(animator);
                    }
                }
            }
        }
        for (const std::string& file : placed)
            EXPECT_TRUE(listed.count(file)) << t.name << ": " << file;
    }
}

TEST(TutorDefinition, TablesAreComplete)
{
    // Every animation's frame count and tracks agree, and every number is the table's own.
    for (int subject = 1; subject <= 4; ++subject) {
        const TutorDefinition& t = tutorOfSubjectArea(subject);
        for (const TutorAnimationDef& a : t.animations) {
            // Frame times must be at least 1, and byNumber must return the same definition that
            // carries that number.
            EXPECT_GE(a.speed, 1) << a.name;
            EXPECT_EQ(t.byNumber(a.number), &a) << a.name;
            for (const LayerTrack& track : a.tracks) {
                EXPECT_FALSE(track.pictures.empty()) << a.name;
                // A track either holds one picture for the whole animation or no more pictures
                // than the animation has frames.
                EXPECT_TRUE(track.pictures.size() == 1 || static_cast<int>(track.pictures.size()) <= a.frames) << a.name;
                // No animation track writes to the mouth row, which the talk counter alone
                // controls.
                EXPECT_FALSE(t.rows.at(static_cast<size_t>(track.layer)).mouth) << a.name;
            }
        }
    }
}

} // namespace
