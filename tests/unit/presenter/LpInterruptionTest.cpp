#include "LpEngineFixture.h"

// A learning point interrupted by the pupil: hot spots clicked while it pauses, and a script
// error part of the way through.
namespace {
using Lines = std::vector<std::string>;
constexpr int kHotX = 14;
constexpr int kHotY = 104;

bool contains(const Lines& lines, const std::string& text)
{
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

struct InterruptionFixture : LpEngineFixture {
    void clickHotSpot()
    {
        engine->mouseDown(kHotX, kHotY, false);
        engine->mouseUp(kHotX, kHotY, false);
    }
};
} // namespace

// The hot spot says nothing new while the tutor talks; when the speech ends the learning point
// goes on as it would have without the click.
TEST_F(InterruptionFixture, HotSpotClickedWhileTheTutorTalksLeavesTheWaitForTheSpeech)
{
    start({"@keyPoint 9999,One", "@at 10,100", "@hotSpotBegin", "Hot words;", "@playSoundFile two.wav",
           "@hotSpotEnd", "passed over", "@at 10,150", "@playSoundFile one.wav", "@waitForSoundToFinish", "after",
           "@prompt"});
    ASSERT_TRUE(engine->waitingForSound());
    env.scheduler.advance(300);
    clickHotSpot();
    EXPECT_FALSE(engine->hotSpotRunning());
    EXPECT_TRUE(engine->waitingForSound());
    env.scheduler.advance(701);
    EXPECT_TRUE(contains(recordTexts(), "after"));
    EXPECT_TRUE(engine->promptReached());
    EXPECT_TRUE(engine->panel().enabled(PanelButtons::KeySteps));
}

TEST_F(InterruptionFixture, HotSpotClickedDuringAWaitLetsTheWaitRunOut)
{
    session().synchronisedText = kTrue;
    start({"@keyPoint 9999,One", "@at 10,100", "@hotSpotBegin", "Hot words;", "@playSoundFile one.wav",
           "@hotSpotEnd", "passed over", "@at 10,150", "@wait 2", "after", "@prompt"});
    env.scheduler.advance(500);
    clickHotSpot();
    EXPECT_TRUE(engine->speech().playing());
    env.scheduler.advance(1498);
    EXPECT_FALSE(contains(recordTexts(), "after"));
    env.scheduler.advance(2);
    EXPECT_TRUE(contains(recordTexts(), "after"));
    EXPECT_TRUE(engine->promptReached());
}

// A hot spot that pauses on its own (a wait, a growing circle) finishes its lines; the learning
// point stays at the prompt where the pupil clicked it.
TEST_F(InterruptionFixture, HotSpotThatPausesFinishesItsOwnLinesAndStaysAtThePrompt)
{
    session().synchronisedText = kTrue;
    for (const char* pause : {"@wait 1", "@circle 60,120,10,1"}) {
        start({"@keyPoint 9999,One", "@at 10,100", "@hotSpotBegin", "Hot words;", pause, "Hot line", "@hotSpotEnd",
               "passed over", "shown", "@prompt", "@keyPoint 9999,Two", "second", "@prompt"});
        ASSERT_TRUE(engine->promptReached()) << pause;
        clickHotSpot();
        EXPECT_TRUE(engine->hotSpotRunning()) << pause;
        env.scheduler.advance(1500);
        EXPECT_FALSE(engine->hotSpotRunning()) << pause;
        EXPECT_TRUE(contains(recordTexts(), "Hot line")) << pause;
        EXPECT_FALSE(contains(recordTexts(), "second")) << pause;
        EXPECT_EQ(engine->keyPointCount(), 1) << pause;
        EXPECT_TRUE(engine->promptReached()) << pause;
        EXPECT_TRUE(engine->panel().enabled(PanelButtons::Forward)) << pause;

        engine->Forward_click(); // the pupil still decides when the next key point comes
        env.scheduler.advance(1);
        EXPECT_EQ(engine->currentKeyPoint(), 2) << pause;
        EXPECT_TRUE(contains(recordTexts(), "second")) << pause;
    }
}

TEST_F(InterruptionFixture, ForwardWhileAHotSpotPausesDropsTheRestOfItsLines)
{
    session().synchronisedText = kTrue;
    start({"@keyPoint 9999,One", "@at 10,100", "@hotSpotBegin", "Hot words;", "@wait 5", "Hot line", "@hotSpotEnd",
           "passed over", "@prompt", "@keyPoint 9999,Two", "second", "@prompt"});
    clickHotSpot();
    ASSERT_TRUE(engine->hotSpotRunning());
    engine->Forward_click();
    env.scheduler.advance(6000);
    EXPECT_FALSE(engine->hotSpotRunning());
    EXPECT_EQ(engine->currentKeyPoint(), 2);
    EXPECT_EQ(recordTexts().back(), "second");
    EXPECT_FALSE(contains(recordTexts(), "Hot line"));
}

// After a script error nothing more of the script runs, but the pupil is not stranded.
TEST_F(InterruptionFixture, AfterAScriptErrorTheKeyPointsShownCanStillBeUsed)
{
    session().runMode = 1;
    session().questionShown = kFalse;
    start({"@keyPoint 9999,One", "first", "@prompt", "@keyPoint 9999,Two", "second", "@oops", "never", "@prompt"});
    engine->Forward_click();
    env.scheduler.advance(1);
    ASSERT_EQ(messages(), (Lines{"Don't reconize command oops at line 6"}));
    ASSERT_TRUE(engine->halted());
    EXPECT_FALSE(engine->panel().enabled(PanelButtons::Forward));
    EXPECT_TRUE(engine->panel().enabled(PanelButtons::Backward));
    EXPECT_TRUE(engine->panel().enabled(PanelButtons::KeySteps));
    EXPECT_TRUE(engine->panel().enabled(PanelButtons::DoQuestion));

    engine->backward_Click();
    EXPECT_EQ(engine->currentKeyPoint(), 1);
    EXPECT_EQ(recordTexts(), (Lines{"first"}));
    EXPECT_TRUE(engine->panel().enabled(PanelButtons::Forward));
    engine->Forward_click();
    EXPECT_EQ(engine->currentKeyPoint(), 2);
    EXPECT_EQ(recordTexts(), (Lines{"second"}));
    EXPECT_FALSE(engine->panel().enabled(PanelButtons::Forward));
    engine->Forward_click();
    env.scheduler.advance(10);
    EXPECT_EQ(engine->currentKeyPoint(), 2);
    EXPECT_TRUE(engine->promptReached());

    engine->changeKeyPoint(1);
    EXPECT_EQ(engine->currentKeyPoint(), 1);
    engine->keySteps_Click();
    EXPECT_EQ(menu.shown, 1);
    EXPECT_EQ(menu.entries.size(), 2u);

    engine->doQuestion_click();
    EXPECT_EQ(run.calls, (Lines{"executeProgram LP"}));
    EXPECT_EQ(messages().size(), 1u);
}

// A line with a missing "#" tells the pupil once; showing its key point again does not.
TEST_F(InterruptionFixture, MissingHashIsToldOnceWhateverShowsItsKeyPointAgain)
{
    start({"@keyPoint 9999,One", "@at 10,100", "#Bbroken", "after it", "@prompt", "@keyPoint 9999,Two", "second",
           "@prompt"});
    ASSERT_EQ(messages(), (Lines{MarkupRenderer::kMissingHash}));
    engine->Forward_click();
    env.scheduler.advance(1);
    engine->backward_Click();
    engine->redrawPage();
    engine->Forward_click();
    engine->changeKeyPoint(1);
    EXPECT_EQ(engine->currentKeyPoint(), 1);
    EXPECT_EQ(recordTexts(), (Lines{"#Bbroken", "after it"}));
    EXPECT_EQ(messages().size(), 1u);
}
