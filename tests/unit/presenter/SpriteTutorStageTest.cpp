/*
 * Tests SpriteTutorStage as it draws a tutor onto a 261 x 321 Surface through a SpriteDrawer, with
 * time driven only by the test environment's manual scheduler. The fixture attaches the stage to
 * the page and counts its refresh and animation-ended callbacks. useTutor then writes the chosen
 * subject area's frames to the volume, resets the stage, wipes the page and draws the resting
 * pose, so each test must call it before it queues animations. The tests advance the clock and
 * compare single pixels with the solid colour of the frame expected there, or with the page
 * background.
 */
#include "TutorTestFrames.h"
#include "core/ProgramText.h"
#include "core/SessionState.h"
#include "platform/graphics/BmpReader.h"
#include "platform/graphics/SpriteDrawer.h"
#include "platform/graphics/SpriteMask.h"
#include "platform/graphics/Surface.h"
#include "presenter/SpriteTutorStage.h"
#include "presenter/TutorPainter.h"
#include "presenter/TutorTables.h"
#include "support/TestEnvironment.h"
#include <gtest/gtest.h>
#include <memory>

namespace {

// One tutor on a white page, with solid frames of a colour each and the manual clock.
struct StageFixture : ::testing::Test {
    TestEnvironment env;
    Surface surface{261, 321};
    SpriteMask mask;
    SpriteDrawer sprites{env.prompter, mask};
    std::unique_ptr<TutorTestFrames> frames;
    // The stage takes the scheduler for its animation and talk timers, and the media volume from
    // which it reads frame files.
    SpriteTutorStage stage{env.scheduler, env.mediaVolume.get()};
    // Incremented by the refresh callback given to attachPage.
    int refreshed = 0;
    // Incremented by the animation-ended handler, so tests can tell whether and how often the
    // whole queue finished.
    int ended = 0;

    StageFixture()
    {
        env.makeVolume();
        // The background is a generated bitmap the size of the surface, and wipe copies it onto
        // the page, so any pixel the stage has not drawn reads as kBackground.
        surface.setBackground(*BmpReader::read(TutorTestFrames::background(261, 321)));
        surface.wipe();
        stage.attachPage(surface, sprites, [this] { ++refreshed; });
        stage.setAnimationEndedHandler([this] { ++ended; });
    }

    void useTutor(int subjectArea)
    {
        // The frames are written before reset and drawTutor so that every frame file of this tutor
        // is on the volume when the stage first reads one.
        frames = std::make_unique<TutorTestFrames>(env, tutorOfSubjectArea(subjectArea));
        stage.reset(subjectArea);
        surface.wipe();
        stage.drawTutor();
    }

    void animate(std::initializer_list<const char*> names)
    {
        // ASSERT_TRUE leaves this helper on a refused name, so startQueued is then skipped.
        for (const char* name : names)
            ASSERT_TRUE(stage.queueAnimation(name)) << name;
        stage.startQueued();
    }

    // The alpha byte is masked off so comparisons use RGB only.
    QRgb at(int x, int y) const { return surface.pixel(x, y) & 0xFFFFFF; }
    QRgb colour(const char* frame) const { return frames->colour(frame); }
};

TEST_F(StageFixture, DrawsTheRestingTutorAtTheStart)
{
    useTutor(1);
    EXPECT_EQ(at(15, 236), colour("babrit01"));
    // The resting frame still shows 63 pixels right and 84 down, while column 14 is page, so the
    // frame's left edge is exactly x = 15.
    EXPECT_EQ(at(15 + 63, 236 + 84), colour("babrit01"));
    EXPECT_EQ(at(14, 236), TutorTestFrames::kBackground);
    EXPECT_TRUE(env.prompter.shown.empty());
}

// Each walk is five frames of 100 ms: 5 x 100 x 2 = 1000 ms. The ended handler fires once, at
// exactly 1000 ms, and x moves from 15 to 29.
TEST_F(StageFixture, WalkingTwiceTakesTenFramesAndFourteenPixels)
{
    useTutor(1);
    animate({"VavWalking", "VavWalking"});
    EXPECT_TRUE(stage.busy());
    env.scheduler.advance(100);
    EXPECT_EQ(at(15, 236), colour("babwalk1"));
    env.scheduler.advance(800);
    EXPECT_EQ(ended, 0);
    env.scheduler.advance(100);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(stage.busy());
    EXPECT_FALSE(stage.animationTimerOn());
    EXPECT_EQ(stage.animator().x(), 29);
    EXPECT_EQ(at(29, 236), colour("babwalk5"));
    // Where he stood is page again.
    EXPECT_EQ(at(15, 236), TutorTestFrames::kBackground);
    EXPECT_EQ(at(28, 300), TutorTestFrames::kBackground);
    env.scheduler.advance(1000);
    EXPECT_EQ(ended, 1);
}

// Each animation uses its own frame time: 10 x 40 = 400 ms for the tap, then 1 ms for the stand,
// so the queue ends at 401 ms and not before.
TEST_F(StageFixture, EachAnimationRunsAtItsOwnSpeed)
{
    useTutor(1);
    animate({"babtapstick", "babstand"});   // 10 frames of 40 ms, then one of 1 ms
    env.scheduler.advance(399);
    EXPECT_EQ(ended, 0);
    env.scheduler.advance(1);
    EXPECT_EQ(ended, 0);
    env.scheduler.advance(1);
    EXPECT_EQ(ended, 1);
}

// With the tutor switched off, instant mode still runs the animator to its final state, but it
// draws nothing, reports no speaker area and never calls the ended handler.
TEST_F(StageFixture, WithoutTheTutorNothingIsDrawnAndAnimationsEndAtOnce)
{
    session().useTutor = kFalse;
    useTutor(1);
    EXPECT_EQ(at(15, 236), TutorTestFrames::kBackground);
    stage.setInstant(true);
    animate({"VavWalking", "VavWalking"});
    EXPECT_FALSE(stage.busy());
    EXPECT_EQ(stage.animator().x(), 29);   // in his final place when he is shown again
    EXPECT_EQ(at(29, 236), TutorTestFrames::kBackground);
    EXPECT_EQ(stage.speakerArea(1), QRect());
    env.scheduler.advance(2000);
    EXPECT_EQ(ended, 0);

    session().useTutor = kTrue;
    stage.setInstant(false);
    stage.drawTutor();
    EXPECT_EQ(at(29, 236), colour("babwalk5"));
    // Once the tutor is drawn again, the speaker area is a 50 x 80 box at the animator's current
    // position.
    EXPECT_EQ(stage.speakerArea(1), QRect(29, 236, 50, 80));
}

// After 200 ms the walk is under way. The tick at 300 ms sees the tutor switched off and ends the
// walk at its final x of 22. A later drawTutor leaves both the old and the new place as page.
TEST_F(StageFixture, SwitchingTheTutorOffMidAnimationEndsItAtTheNextTick)
{
    useTutor(1);
    animate({"babwalking"});
    env.scheduler.advance(200);
    session().useTutor = kFalse;
    env.scheduler.advance(100);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(stage.animator().x(), 22);
    stage.drawTutor();
    EXPECT_EQ(at(15, 236), TutorTestFrames::kBackground);
    EXPECT_EQ(at(22, 236), TutorTestFrames::kBackground);
}

// Switching to instant mode mid-animation finishes every queued animation in the animator only.
// The surface keeps the frame it showed until drawStill is called, and the ended handler is not
// called.
TEST_F(StageFixture, HurryingEndsEverythingInTheFinalPoseUndrawn)
{
    useTutor(1);
    animate({"babpointup", "babwalking"});
    env.scheduler.advance(200);
    const QRgb shownBefore = at(15, 236);
    stage.setInstant(true);
    EXPECT_FALSE(stage.busy());
    EXPECT_EQ(stage.animator().x(), 22);
    EXPECT_EQ(stage.animator().layer(0), "babwalk5");
    EXPECT_EQ(at(15, 236), shownBefore);
    EXPECT_EQ(ended, 0);   // the engine that hurried knows

    stage.drawStill();
    EXPECT_EQ(at(22, 236), colour("babwalk5"));
    EXPECT_EQ(at(15, 236), TutorTestFrames::kBackground);
    // The arm raised by babpointup stays up after the walk ends.
    EXPECT_EQ(at(22 + 33, 236 - 15), colour("point05"));   // the arm stays up
}

// Stopping at 300 ms, in the middle of the first of two walks, still leaves the animator at the
// end of both walks (x = 29).
TEST_F(StageFixture, StopAnimationLeavesTheFinalPose)
{
    useTutor(1);
    animate({"babwalking", "babwalking"});
    env.scheduler.advance(300);
    stage.stopAnimation();
    EXPECT_FALSE(stage.busy());
    EXPECT_FALSE(stage.animationTimerOn());
    EXPECT_EQ(stage.animator().x(), 29);
}

// Names beyond the capacity are still accepted, but the queue keeps only kQueueCapacity of them.
// startQueued takes one, leaving 49. The 50 one-millisecond stands then end together at 50 ms with
// a single ended call.
TEST_F(StageFixture, QueueHoldsFiftyAnimations)
{
    useTutor(1);
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(stage.queueAnimation("babstand"));
    EXPECT_EQ(stage.queued(), SpriteTutorStage::kQueueCapacity);
    stage.startQueued();
    EXPECT_EQ(stage.queued(), 49);
    env.scheduler.advance(50);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(stage.busy());
}

// Subject area 2 has no animation of that name, so queueAnimation refuses it and nothing starts.
TEST_F(StageFixture, UnknownNamesAreRefused)
{
    useTutor(2);
    EXPECT_FALSE(stage.queueAnimation("babwalking"));
    EXPECT_FALSE(stage.busy());
}

// In a fast-forward run, instant mode draws the final pose at once: the walk's last frame at x =
// 22, with its old place wiped.
TEST_F(StageFixture, AFastForwardRunDrawsTheFinalPoseOfEachLine)
{
    useTutor(1);
    session().fastForward = kTrue;
    stage.setInstant(true);
    animate({"babwalking"});
    EXPECT_EQ(at(22, 236), colour("babwalk5"));
    EXPECT_EQ(at(15, 236), TutorTestFrames::kBackground);
}

// While the arm is up, the body layer changes to babhalf. Pointing down brings back the whole body
// and wipes the place above it where the arm was.
TEST_F(StageFixture, ArmsComeAndGoWithoutHoles)
{
    useTutor(1);
    animate({"babpointup"});
    env.scheduler.advance(500);
    EXPECT_EQ(at(15 + 40, 236 - 10), colour("point05"));   // above the body
    EXPECT_EQ(at(15 + 40, 236 + 10), colour("point05"));   // over the body
    EXPECT_EQ(at(15 + 10, 236 + 10), colour("babhalf"));
    animate({"babpointdown"});
    env.scheduler.advance(500);
    EXPECT_EQ(at(15 + 40, 236 - 10), TutorTestFrames::kBackground);
    EXPECT_EQ(at(15 + 40, 236 + 10), colour("babrit01"));
    EXPECT_EQ(at(15 + 10, 236 + 10), colour("babrit01"));
}

// The eyes layer is drawn after the body on every frame, so it stays on top when the body frame
// changes to babrit04.
TEST_F(StageFixture, UpperLayersStayOverAChangedLowerOne)
{
    useTutor(1);
    animate({"babraisebrow", "babstickdown"});
    env.scheduler.advance(800);
    EXPECT_EQ(at(15 + 5, 236 + 5), colour("eye01"));   // eyes drawn after the body, every frame
    EXPECT_EQ(at(15 + 5, 236 + 30), colour("babrit04"));
}

TEST_F(StageFixture, WipedBandIsRepairedWhereTheArmReachesIntoIt)
{
    useTutor(1);
    animate({"babpointup"});
    env.scheduler.advance(500);
    // This wipes a band of the page back to the background, which removes the part of the raised
    // arm inside it.
    sprites.restoreBand(surface, surface.background(), 0, 200);
    EXPECT_EQ(at(15 + 40, 236 - 10), TutorTestFrames::kBackground);
    surface.fillBox(0, 200, 10, 205, 0x000000);   // page text beside the tutor
    // areaRestored redraws the tutor's pixels inside the given rectangle, and the black box is
    // kept wherever the tutor does not cover it.
    stage.areaRestored(QRect(0, 200, 261, 30));
    EXPECT_EQ(at(15 + 40, 236 - 10), colour("point05"));
    EXPECT_EQ(at(15 + 40, 236 + 10), colour("point05"));
    EXPECT_EQ(at(5, 202), 0x000000u);
}

TEST_F(StageFixture, ClearingTheBoxSparesThePanelStrip)
{
    useTutor(2);
    // pixel() reads fillBox colours back with red and blue swapped, so this box is checked as
    // 0xFF0000 below.
    surface.fillBox(240, 300, 250, 310, 0x0000FF);
    // clearTutorBox restores the tutor box to the page and empties the speaker area, but it leaves
    // the panel strip at the right untouched.
    stage.clearTutorBox();
    EXPECT_EQ(at(100, 240), TutorTestFrames::kBackground);
    EXPECT_EQ(at(245, 305), 0xFF0000u);
    EXPECT_EQ(stage.speakerArea(1), QRect());
}

// The talk timer alternates the mouth every 250 ms. Stopping it sets the counter back to 1, whose
// picture for this tutor is talk04, so that mouth stays drawn until the next animation frame
// redraws the face.
TEST_F(StageFixture, MouthAlternatesEveryQuarterSecondAndRests)
{
    useTutor(1);
    const QPoint mouth(15 + 10, 236 + 20);
    stage.setTalking(true);
    EXPECT_TRUE(stage.talkTimerOn());
    EXPECT_EQ(at(mouth.x(), mouth.y()), colour("babrit01"));
    std::vector<QRgb> seen;
    for (int tick = 0; tick < 4; ++tick) {
        env.scheduler.advance(250);
        seen.push_back(at(mouth.x(), mouth.y()));
    }
    EXPECT_EQ(seen, (std::vector<QRgb>{colour("talk03"), colour("talk04"), colour("talk03"), colour("talk04")}));
    env.scheduler.advance(250);
    stage.setTalking(false);
    EXPECT_FALSE(stage.talkTimerOn());
    EXPECT_EQ(stage.mouthCounter(), 1);
    EXPECT_EQ(at(mouth.x(), mouth.y()), colour("talk04"));
    // The next move shows the face of the frame again.
    animate({"babstand"});
    env.scheduler.advance(1);
    EXPECT_EQ(at(mouth.x(), mouth.y()), colour("babrit01"));
}

TEST_F(StageFixture, MouthCounterWrapsBackToOne)
{
    // With sound off the mouth is never drawn, but the counter still advances on each 250 ms tick.
    // After kMouthCounterWrap ticks it is back at 1, and one more tick makes it 2.
    session().playSound = kFalse;   // nothing to draw: only the counting matters here
    useTutor(4);
    stage.setTalking(true);
    env.scheduler.advance(250LL * SpriteTutorStage::kMouthCounterWrap);
    EXPECT_EQ(stage.mouthCounter(), 1);
    env.scheduler.advance(250);
    EXPECT_EQ(stage.mouthCounter(), 2);
}

TEST_F(StageFixture, NoMouthWithoutSoundOrTutor)
{
    // Each pass turns both switches on, rebuilds the tutor, and then turns off just one of them.
    for (VBool* off : {&session().playSound, &session().useTutor}) {
        session().playSound = kTrue;
        session().useTutor = kTrue;
        useTutor(1);
        *off = kFalse;
        stage.setTalking(true);
        env.scheduler.advance(250);
        EXPECT_NE(at(25, 256), colour("talk03"));
        stage.setTalking(false);
        EXPECT_NE(at(25, 256), colour("talk04"));
    }
}

TEST_F(StageFixture, SpeakerOfSubjectAreaThreeFollowsTheLastMove)
{
    useTutor(3);
    // Queueing Raz's move changes the speaker at once, before the animation starts. Queueing Vaz's
    // move later changes it back.
    EXPECT_EQ(stage.speaker(), 1);
    EXPECT_EQ(stage.speakerArea(1), QRect(15, 236, 50, 80));
    ASSERT_TRUE(stage.queueAnimation("RazStand"));
    EXPECT_EQ(stage.speaker(), 2);
    stage.startQueued();
    env.scheduler.advance(1);
    EXPECT_EQ(at(155 + 2, 233 + 2), colour("pythhead"));
    EXPECT_EQ(stage.speakerArea(2), QRect(155, 233, 50, 80));
    stage.setTalking(true);
    env.scheduler.advance(250);
    EXPECT_EQ(at(158 + 1, 249 + 1), colour("pythmout"));
    stage.setTalking(false);
    ASSERT_TRUE(stage.queueAnimation("VazStand"));
    EXPECT_EQ(stage.speaker(), 1);
}

// The arm crossing takes 1200 ms. The first smoke frame appears at 50 ms and hides the part of Raz
// outside the cloud. Two animations end, so ended reaches 2, and Raz's pixels are page again while
// Vaz stays drawn.
TEST_F(StageFixture, RazDisappearsInTheSmoke)
{
    useTutor(3);
    animate({"pytcrossarms"});
    env.scheduler.advance(1200);
    EXPECT_EQ(at(15 + 119 + 5, 236 + 62 + 5), colour("pythleg3"));
    animate({"phyisapuffofsmoke"});
    env.scheduler.advance(50);
    EXPECT_EQ(at(135 + 30, 231 + 45), colour("smoke1"));
    EXPECT_EQ(at(15 + 180, 236 + 20), TutorTestFrames::kBackground);   // his arm beyond the cloud
    env.scheduler.advance(550);
    EXPECT_EQ(ended, 2);
    for (QPoint p : {QPoint(165, 276), QPoint(139, 303), QPoint(157, 235)})
        EXPECT_EQ(at(p.x(), p.y()), TutorTestFrames::kBackground) << p.x() << "," << p.y();
    EXPECT_EQ(at(20, 240), colour("gibl01"));   // Vaz is still there
    EXPECT_EQ(stage.speaker(), 1);
}

// Frames read during the first tap are cached, so deleting one of them from the volume raises no
// prompt on the second run.
TEST_F(StageFixture, FramesAreReadOnceWhileCached)
{
    useTutor(1);
    animate({"babtapstick"});
    env.scheduler.advance(400);
    std::filesystem::remove(env.mediaRoot() / "animate" / "babrit02.dib");
    animate({"babtapstick"});
    env.scheduler.advance(400);
    EXPECT_TRUE(env.prompter.shown.empty());
    EXPECT_EQ(at(15, 236), colour("babrit01"));
}

// A frame that cannot be read shows one Retry/Cancel prompt, and the animation still runs to its
// end.
TEST_F(StageFixture, AMissingFrameAsksToRetry)
{
    env.useShippedProgramTexts();
    useTutor(1);
    std::filesystem::remove(env.mediaRoot() / "animate" / "babstickup.dib");
    std::filesystem::remove(env.mediaRoot() / "animate" / "babrit13.dib");
    animate({"babstickup"});
    env.scheduler.advance(100);
    ASSERT_EQ(env.prompter.shown.size(), 1u);
    EXPECT_EQ(env.prompter.buttonsShown.front(), PromptButtons::RetryCancel);
    EXPECT_FALSE(stage.busy());   // the animation still ends
}

// A frame as large as a picture may be (the size of the sprite mask) is cut to the tutor's area:
// the panel buttons at the right stay as they were.
TEST_F(StageFixture, AFrameAsLargeAsThePictureLimitStaysLeftOfThePanel)
{
    useTutor(1);
    surface.fillBox(240, 300, 250, 310, 0x0000FF);
    surface.fillBox(100, 200, 110, 229, 0x0000FF);
    // The 640 x 480 replacement frame is clipped to the tutor box, which ends at x = 232 and y =
    // 320.
    env.addMediaFile("animate\\babrit13.dib", frames->resized("babrit13", 640, 480));
    animate({"babstickup"});
    env.scheduler.advance(100);
    EXPECT_TRUE(env.prompter.shown.empty());
    EXPECT_EQ(at(15, 236), colour("babrit13"));
    EXPECT_EQ(at(232, 320), colour("babrit13")) << "the frame fills the tutor box to its corner";
    EXPECT_EQ(at(233, 320), TutorTestFrames::kBackground) << "but not a pixel of the panel strip";
    // Both blue boxes keep their colour (read back as red): the one in the panel strip, and the
    // one above the frame's top row at 236.
    EXPECT_EQ(at(245, 305), 0xFF0000u);
    EXPECT_EQ(at(105, 229), 0xFF0000u);
    // Going back to the resting pose wipes only what the big frame covered.
    animate({"babstand"});
    env.scheduler.advance(10);
    EXPECT_EQ(at(15, 236), colour("babrit01"));
    EXPECT_EQ(at(200, 300), TutorTestFrames::kBackground);
    EXPECT_EQ(at(245, 305), 0xFF0000u);
}

// A frame whose header claims a picture no course can have (an animation frame of 8192 x 8192) is
// refused by name with the picture message, and nothing of it is drawn.
TEST_F(StageFixture, AFrameWithAnImpossibleHeaderIsRefusedByName)
{
    // The shipped texts are used so the message can be compared with texts 185 and 197.
    env.useShippedProgramTexts();
    useTutor(1);
    std::string frame = frames->resized("babrit13", 1, 1);
    // A BMP file stores the width and height as little-endian 32-bit values at offsets 18 and 22.
    // Setting the low two bytes to 00 20 gives 0x2000, and the upper bytes of the 1 x 1 frame stay
    // zero.
    for (const std::size_t offset : {18u, 22u}) { // width and height: 8192
        frame[offset] = 0;
        frame[offset + 1] = 0x20;
    }
    env.addMediaFile("animate\\babrit13.dib", frame);
    // The queued Cancel answers the prompt, so no retry follows.
    env.prompter.queue(PromptAnswer::Cancel);
    animate({"babstickup"});
    env.scheduler.advance(100);
    ASSERT_EQ(env.prompter.shown.size(), 1u);
    EXPECT_EQ(env.prompter.buttonsShown.front(), PromptButtons::RetryCancel);
    const std::string& message = env.prompter.shown.front();
    // The message starts with text 185, then names the full path in quotes, then contains text
    // 197.
    EXPECT_EQ(message.rfind(getText(185), 0), 0u) << message;
    const std::string file = (env.mediaRoot() / "animate" / "babrit13.dib").string();
    EXPECT_NE(message.find("\"" + file + "\""), std::string::npos) << message;
    EXPECT_NE(message.find(getText(197)), std::string::npos) << message;
    EXPECT_EQ(at(200, 300), TutorTestFrames::kBackground);
    EXPECT_FALSE(stage.busy());
}

} // namespace
