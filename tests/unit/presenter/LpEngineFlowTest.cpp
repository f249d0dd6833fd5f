/*
 * Tests the learning-point engine's flow on the manual clock: how the processor timer runs lines,
 * pauses for waits, sound and animation, and stops at prompts. It also tests how Forward,
 * Backward, Key Steps and Do Question move between key points or hand control back to the run
 * control. Saved key points are shown again from their records and images, so going back restores
 * the surface exactly. Session flags such as synchronisedText, useTutor, playSound, fastForward
 * and runMode decide which pauses happen and which buttons are offered.
 */
#include "LpEngineFixture.h"
#include "platform/graphics/ProgramImages.h"

namespace {
using Lines = std::vector<std::string>;

// A learning point with a fixed part, two key points with a picture and a circle in the first.
std::string twoKeyPoints()
{
    // The heading before the first @keyPoint is a fixed record that is shown with each key point.
    return LpEngineFixture::script({"@at 10,10", "#LFixed heading#", "@keyPoint 9999,First", "first line",
                                    "@atGraphic 100,150", "@picture red.bmp", "@circle 60,170,15,999", "@prompt",
                                    "@keyPoint 9999,Second", "second line", "@prompt"});
}
} // namespace

TEST_F(LpEngineFixture, ScriptWithoutPromptRunsToItsEnd)
{
    // A break time of 0 is already due, so reaching the end of the script asks for a break.
    session().breakDueAt = 0;
    start({"one", "two"});
    // After the first tick the script still counts as running. Only the next tick ends it,
    // disables Forward and marks the data dirty.
    EXPECT_TRUE(engine->scriptRemains());
    EXPECT_TRUE(engine->panel().enabled(PanelButtons::Forward));
    EXPECT_EQ(session().dataDirty, kFalse);
    env.scheduler.advance(1);
    EXPECT_FALSE(engine->scriptRemains());
    EXPECT_FALSE(engine->panel().enabled(PanelButtons::Forward));
    EXPECT_EQ(session().dataDirty, kTrue);
    EXPECT_EQ(run.calls, (Lines{"takeABreak"}));
}

TEST_F(LpEngineFixture, NoBreakReminderBeforeItIsDue)
{
    // Two ticks take the clock from 5000 to 5002 with the script ended, and no break is asked for.
    env.scheduler.setNow(5000);
    session().breakDueAt = 5002;
    start({"one"});
    env.scheduler.advance(1);
    EXPECT_FALSE(engine->scriptRemains());
    EXPECT_TRUE(run.calls.empty());
}

TEST_F(LpEngineFixture, EmptyScriptOnlyRefreshes)
{
    // With no lines, nothing runs, the script never counts as ended, and the data stays clean.
    start(std::string());
    env.scheduler.advance(10);
    EXPECT_TRUE(engine->scriptRemains());
    EXPECT_EQ(session().dataDirty, kFalse);
    EXPECT_EQ(engine->linesRun(), 0);
    EXPECT_TRUE(messages().empty());
}

TEST_F(LpEngineFixture, HaltedEngineRunsNoFurtherLines)
{
    start({"@oops", "never"});
    // After a halt, neither a direct processCommands call nor further ticks draw anything or show
    // another message.
    engine->processCommands();
    env.scheduler.advance(100);
    EXPECT_TRUE(recordTexts().empty());
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_TRUE(engine->scriptRemains());
}

TEST_F(LpEngineFixture, WaitPausesWhenTextIsSynchronised)
{
    session().synchronisedText = kTrue;
    // @wait 1.5 holds for 1500 ticks: after 1499 only "before" is drawn, and the next tick draws
    // "after". linesRun counts the @wait line too.
    start({"before", "@wait 1.5", "after"});
    EXPECT_EQ(recordTexts(), (Lines{"before"}));
    env.scheduler.advance(1499);
    EXPECT_EQ(recordTexts(), (Lines{"before"}));
    env.scheduler.advance(1);
    EXPECT_EQ(recordTexts(), (Lines{"before", "after"}));
    EXPECT_EQ(engine->linesRun(), 3);
}

TEST_F(LpEngineFixture, WaitDoesNothingWithoutSynchronisedText)
{
    session().synchronisedText = kFalse;
    start({"before", "@wait 1.5", "after"});
    EXPECT_EQ(recordTexts(), (Lines{"before", "after"}));
}

TEST_F(LpEngineFixture, SecondSoundWaitsForTheFirstWithoutCountingTheWait)
{
    start({"@playSoundFile one.wav", "@playSoundFile two.wav", "talking", "@oops"});
    EXPECT_TRUE(engine->speech().playing());
    EXPECT_TRUE(engine->waitingForSound());
    EXPECT_TRUE(recordTexts().empty());
    env.scheduler.advance(999);
    EXPECT_TRUE(recordTexts().empty());
    env.scheduler.advance(2); // the end of one.wav, then the processor tick
    EXPECT_TRUE(engine->speech().playing());
    EXPECT_EQ(recordTexts(), (Lines{"talking"}));
    EXPECT_EQ(messages(), (Lines{"Don't reconize command oops at line 4"}));
    EXPECT_EQ(engine->speech().storedCount(0, 1), 2);
}

TEST_F(LpEngineFixture, WaitForSoundPausesUntilTheSpeechEnds)
{
    start({"@playSoundFile two.wav", "@waitForSoundToFinish", "after"});
    // two.wav lasts 2000 ticks, so nothing is drawn at 1990 and "after" is drawn by 2010.
    env.scheduler.advance(1990);
    EXPECT_TRUE(recordTexts().empty());
    env.scheduler.advance(20);
    EXPECT_EQ(recordTexts(), (Lines{"after"}));
}

TEST_F(LpEngineFixture, SoundOffStoresTheNameAndDoesNotPause)
{
    // With sound off, the name is still stored and @waitForSoundToFinish does not hold, so "after"
    // is drawn at once.
    session().playSound = kFalse;
    start({"@playSoundFile two.wav", "@waitForSoundToFinish", "after"});
    EXPECT_FALSE(engine->speech().playing());
    EXPECT_EQ(recordTexts(), (Lines{"after"}));
    EXPECT_EQ(engine->speech().storedCount(0, 1), 1);

    session().playSound = kTrue; // "Repeat speech" can play it later
    engine->replaySound();
    EXPECT_TRUE(engine->speech().playing());
}

TEST_F(LpEngineFixture, WaitForAnimationPausesForTheTutor)
{
    session().useTutor = kTrue;
    start({"@animate babWalking,babStickUp", "@waitForAnimationToFinish", "after"});
    EXPECT_TRUE(engine->waitingForAnimation());
    // 500 + 100 = 600 ms in all, so the text is still held at 550 and drawn by 650.
    env.scheduler.advance(550); // walking takes 5 x 100 ms, the stick 1 x 100 ms
    EXPECT_TRUE(recordTexts().empty());
    env.scheduler.advance(100);
    EXPECT_EQ(recordTexts(), (Lines{"after"}));
}

TEST_F(LpEngineFixture, WaitForAnimationDoesNothingWithoutTheTutor)
{
    session().useTutor = kFalse;
    start({"@animate babwalking", "@waitForAnimationToFinish", "after"});
    EXPECT_EQ(recordTexts(), (Lines{"after"}));
}

TEST_F(LpEngineFixture, PromptWhileTheTutorTalksWaitsForTheSpeech)
{
    // The prompt is reached only once one.wav has ended. The @oops after the prompt never runs, so
    // linesRun stops at 3 and no message is shown.
    start({"@keyPoint 9999,Only", "@playSoundFile one.wav", "@prompt", "@oops"});
    EXPECT_FALSE(engine->promptReached());
    EXPECT_FALSE(engine->panel().enabled(PanelButtons::KeySteps));
    env.scheduler.advance(1001);
    EXPECT_TRUE(engine->promptReached());
    EXPECT_TRUE(engine->panel().enabled(PanelButtons::KeySteps));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(engine->linesRun(), 3);
}

TEST_F(LpEngineFixture, ForwardDuringAKeyPointSkipsToItsPromptWithAllText)
{
    session().synchronisedText = kTrue;
    start({"@keyPoint 9999,Only", "line one", "@playSoundFile two.wav", "@wait 5", "line two", "@animate babwalking",
           "@waitForBothToFinish", "line three", "@prompt", "after the prompt"});
    // With synchronised text, the script holds at @wait 5 after the first line.
    EXPECT_EQ(recordTexts(), (Lines{"line one"}));
    // Forward runs the rest of the key point with no waits up to its prompt, drawing every line
    // and saving all three records with the key point.
    engine->Forward_click();
    env.scheduler.advance(1);
    EXPECT_TRUE(engine->promptReached());
    EXPECT_EQ(recordTexts(), (Lines{"line one", "line two", "line three"}));
    EXPECT_EQ(engine->keyPoints().at(1).records.size(), 3u);
    env.scheduler.advance(10000);
    EXPECT_EQ(recordTexts().size(), 3u); // held at the prompt until Forward
    engine->Forward_click();
    env.scheduler.advance(1);
    EXPECT_EQ(recordTexts().back(), "after the prompt");
}

TEST_F(LpEngineFixture, ForwardAndBackwardMoveBetweenSavedKeyPoints)
{
    start(twoKeyPoints());
    ASSERT_TRUE(engine->promptReached());
    // The copy keeps the first key point's image fixed while the surface changes.
    const QImage firstKeyPoint = engine->surface().image().copy();
    EXPECT_FALSE(engine->panel().enabled(PanelButtons::Backward));

    engine->Forward_click();
    env.scheduler.advance(1);
    EXPECT_EQ(engine->currentKeyPoint(), 2);
    EXPECT_EQ(recordTexts(), (Lines{"#LFixed heading#", "second line"}));
    EXPECT_NE(engine->surface().image(), firstKeyPoint);
    EXPECT_TRUE(engine->panel().enabled(PanelButtons::Backward));

    // Going back shows the saved key point at once, without a tick.
    engine->backward_Click();
    EXPECT_EQ(engine->currentKeyPoint(), 1);
    EXPECT_EQ(recordTexts(), (Lines{"#LFixed heading#", "first line"}));
    EXPECT_EQ(engine->surface().image(), firstKeyPoint); // text, picture and circle as they were left
    EXPECT_TRUE(engine->panel().enabled(PanelButtons::Forward));
    EXPECT_FALSE(engine->panel().enabled(PanelButtons::Backward));

    // Going forward to a key point already saved also needs no tick.
    engine->Forward_click();
    EXPECT_EQ(engine->currentKeyPoint(), 2);
    EXPECT_EQ(recordTexts(), (Lines{"#LFixed heading#", "second line"}));
}

TEST_F(LpEngineFixture, KeyPointsStartWhereTheFirstStarted)
{
    start(twoKeyPoints());
    engine->Forward_click();
    env.scheduler.advance(1);
    const auto& records = engine->renderer().records();
    EXPECT_EQ(records.fixedCount(), 1);
    // Record 2, the first after the single fixed record, starts at the same y as the first key
    // point's first record.
    EXPECT_EQ(records.at(2).y, records.fixedCount() == 1 ? engine->keyPoints().at(1).records.front().y : -1);
    // The picture belongs to the first key point, so none is shown with the second.
    EXPECT_EQ(engine->pictures().count(), 0); // the second key point has no picture of its own
}

TEST_F(LpEngineFixture, KeyStepsButtonFillsTheMenu)
{
    course.tierMasks["3Angles"] = 7;
    session().tier = 1;
    start({"@seeAlso 3Angles", "@keyPoint 9999,First", "@prompt", "@keyPoint 9999,Second", "@prompt"});
    engine->Forward_click();
    env.scheduler.advance(1);
    engine->keySteps_Click();
    // The see-also entry comes first with kind 3, then each key point's title with kind 1. The
    // menu is marked with the current key point, 2, and shown once.
    EXPECT_EQ(menu.entries, (std::vector<std::pair<std::string, int>>{{"3Angles", 3}, {"First", 1}, {"Second", 1}}));
    EXPECT_EQ(menu.current, 2);
    EXPECT_EQ(menu.shown, 1);

    engine->changeKeyPoint(1);
    EXPECT_EQ(engine->currentKeyPoint(), 1);
    // jump(1) asks the run control for a learning point.
    engine->jump(1);
    EXPECT_EQ(run.calls, (Lines{"requestLP"}));
}

TEST_F(LpEngineFixture, MethodTextStaysWithItsKeyPoints)
{
    start({"@at 5,5", "@keyPoint 9999,One", "@method", "method A", "@prompt", "@keyPoint 9999,Two", "@prompt",
           "@method", "method B", "@keyPoint 9999,Three", "@prompt"});
    engine->Forward_click();
    env.scheduler.advance(1);
    engine->Forward_click();
    env.scheduler.advance(1);
    ASSERT_EQ(engine->currentKeyPoint(), 3);
    engine->backward_Click();
    const auto& records = engine->renderer().records();
    const auto inForce = records.tagsInForce(2);
    EXPECT_EQ(inForce.first, 2); // "method A" was written for key point 2
    engine->backward_Click();
    EXPECT_EQ(engine->currentKeyPoint(), 1);
    // Back at key point 1, no method text is in force.
    EXPECT_EQ(records.tagsInForce(1).first, 0);
}

TEST_F(LpEngineFixture, FastForwardRunsEverythingWithoutPauses)
{
    session().synchronisedText = kTrue;
    session().fastForward = kTrue;
    engine->setScript(script({"@keyPoint 9999,One", "@playSoundFile two.wav", "@wait 3", "@animate babwalking",
                              "@waitForBothToFinish", "one", "@circle 50,50,10,0.1", "@prompt", "@keyPoint 9999,Two",
                              "two", "@prompt"}));
    engine->reset();
    // Under fast forward, reset does not start the processor timer. The single processCommands
    // call runs the whole script, clears the flag, leaves no sound playing and marks the data
    // dirty.
    EXPECT_FALSE(engine->processorOn());
    engine->processCommands();
    EXPECT_EQ(session().fastForward, kFalse);
    EXPECT_FALSE(engine->scriptRemains());
    EXPECT_FALSE(engine->speech().playing());
    EXPECT_EQ(engine->keyPointCount(), 2);
    EXPECT_EQ(engine->keyPoints().at(1).records.size(), 1u);
    EXPECT_EQ(engine->keyPoints().at(2).records.size(), 1u);
    // The sound's name is stored under key point 1 although it was never played.
    EXPECT_EQ(engine->speech().storedCount(1, 1), 1);
    EXPECT_EQ(session().dataDirty, kTrue);
}

TEST_F(LpEngineFixture, DoQuestionHandsBackToTheRunControl)
{
    session().runMode = 1;
    start({"@keyPoint 9999,One", "@prompt"});
    ASSERT_TRUE(engine->panel().enabled(PanelButtons::DoQuestion));
    // Do Question sets the run state and asks the run control to run the question program. The
    // button is then disabled, so a second click calls nothing.
    engine->doQuestion_click();
    EXPECT_EQ(run.calls, (Lines{"executeProgram LP"}));
    EXPECT_EQ(session().runState, "LP");
    EXPECT_FALSE(engine->panel().enabled(PanelButtons::DoQuestion));
    engine->doQuestion_click();
    EXPECT_EQ(run.calls.size(), 1u);
}

struct DoQuestionCase {
    bool courseWindow;
    std::int16_t runMode;
    VBool questionShown;
    bool enabled;
};

class DoQuestionStateTest : public LpEngineFixture, public ::testing::WithParamInterface<DoQuestionCase> {};

TEST_P(DoQuestionStateTest, IsOfferedOnlyInTheCourseWindowOutsideTesting)
{
    const DoQuestionCase& c = GetParam();
    session().runMode = c.runMode;
    session().questionShown = c.questionShown;
    makeEngine(c.courseWindow);
    start({"text"});
    EXPECT_EQ(engine->panel().enabled(PanelButtons::DoQuestion), c.enabled);
    engine->doQuestion_click();
    EXPECT_EQ(run.calls.size(), c.enabled ? 1u : 0u);
}

// Only the course window with run mode 1 or 3 and no question already shown offers the button. Run
// mode 2, a question already shown, or a window outside the course turn it off.
INSTANTIATE_TEST_SUITE_P(Windows, DoQuestionStateTest,
                         ::testing::Values(DoQuestionCase{true, 1, kFalse, true}, DoQuestionCase{true, 3, kFalse, true},
                                           DoQuestionCase{true, 2, kFalse, false},
                                           DoQuestionCase{true, 1, kTrue, false},
                                           DoQuestionCase{false, 1, kFalse, false}));

TEST_F(LpEngineFixture, MaskedPresentationSkipsToThePromptBeforeTheQuestion)
{
    session().runMode = 1;
    // With the presentation masked, Do Question skips the 10-second wait, so "rest" is drawn on
    // the next tick.
    session().maskPresentation = kTrue;
    session().synchronisedText = kTrue;
    start({"@keyPoint 9999,One", "@wait 10", "rest", "@prompt"});
    engine->doQuestion_click();
    EXPECT_EQ(run.calls, (Lines{"executeProgram LP"}));
    env.scheduler.advance(1);
    EXPECT_EQ(recordTexts(), (Lines{"rest"}));
}

TEST_F(LpEngineFixture, ReturnToMenuStopsSpeechAndIgnoresLaterSounds)
{
    start({"@playSoundFile one.wav", "@waitForSoundToFinish", "@playSoundFile two.wav", "after"});
    // Returning to the menu stops one.wav and the processor, so the second sound after the wait is
    // never played.
    engine->returnToMenu();
    env.scheduler.advance(5);
    EXPECT_FALSE(engine->speech().playing());
    EXPECT_FALSE(engine->processorOn());
}
