/*
 * Runs learning-point scripts through LearningPointEngine with a SpriteTutorStage plugged in as
 * its tutor hook, and checks how @animate, sound playback, key points and clicks involve the
 * tutor. The fixture rebuilds the stage and engine for each subject area, and the tests drive
 * everything with the manual scheduler. Tests observe recorded texts, the engine's stored speech
 * per key point and speaker, stage state and page pixels. One test also builds a frmRealLP window
 * to check the right-click menu entries over a tutor.
 */
#include "LpEngineFixture.h"
#include "TutorTestFrames.h"
#include "presenter/SpriteTutorStage.h"
#include "presenter/TutorTables.h"
#include "core/ContextMenuService.h"
#include "presenter/frmRealLP.h"
#include <array>
#include <memory>
#include <QAction>
#include <QCoreApplication>
#include <QMouseEvent>

namespace {

// A learning point whose tutor is drawn, with every frame of its subject area's tutor on the
// volume.
struct TutorLpFixture : LpEngineFixture {
    std::unique_ptr<SpriteTutorStage> stage;
    std::unique_ptr<TutorTestFrames> frames;

    // The engine uses its tutor until it is gone: it goes before the stage does.
    ~TutorLpFixture() override { engine.reset(); }

    // The old engine must be destroyed before the stage it points to is replaced. After that, the
    // new stage and a new engine are wired together through the hooks.
    void useSubjectArea(int subject)
    {
        course.subject = subject;
        frames = std::make_unique<TutorTestFrames>(env, tutorOfSubjectArea(subject));
        engine.reset();
        stage = std::make_unique<SpriteTutorStage>(env.scheduler, env.mediaVolume.get());
        LearningPointEngine::Hooks hooks;
        hooks.run = &run;
        hooks.course = &course;
        hooks.keyStepMenu = &menu;
        // The engine drives this stage for @animate, talking and hit tests on the tutor.
        hooks.tutor = stage.get();
        engine = std::make_unique<LearningPointEngine>(env.services, hooks, true);
    }

    QRgb at(int x, int y) const { return engine->surface().pixel(x, y) & 0xFFFFFF; }
    QRgb colour(const char* frame) const { return frames->colour(frame); }
    std::vector<std::string> texts() const { return recordTexts(); }
};

TEST_F(TutorLpFixture, WalkingTwicePausesTheScriptUntilVavHasWalked)
{
    useSubjectArea(1);
    // The two walks take 1000 ms, so the line after the wait is still unrecorded at 999 ms and
    // recorded by 1001 ms.
    start({"@animate VavWalking,VavWalking", "@waitForAnimationToFinish", "after"});
    EXPECT_TRUE(engine->waitingForAnimation());
    env.scheduler.advance(999);
    EXPECT_TRUE(texts().empty());
    env.scheduler.advance(2);
    EXPECT_EQ(texts(), (std::vector<std::string>{"after"}));
    EXPECT_EQ(stage->animator().x(), 29);
    EXPECT_EQ(at(29, 236), colour("babwalk5"));
}

// With the tutor off, @waitForAnimationToFinish does not wait, and the tutor is drawn neither at
// its start nor at its end position.
TEST_F(TutorLpFixture, WithoutTheTutorNothingIsDrawnAndNothingWaits)
{
    session().useTutor = kFalse;
    useSubjectArea(1);
    start({"@animate VavWalking,VavWalking", "@waitForAnimationToFinish", "after"});
    EXPECT_FALSE(engine->waitingForAnimation());
    EXPECT_EQ(texts(), (std::vector<std::string>{"after"}));
    EXPECT_EQ(at(29, 236), TutorTestFrames::kBackground);
    EXPECT_EQ(at(15, 236), TutorTestFrames::kBackground);
}

TEST_F(TutorLpFixture, UnknownAnimationHaltsAfterTheRestOfTheLine)
{
    useSubjectArea(1);
    // An unknown name reports its line and halts the script, but the animations on the rest of
    // that line are still queued. The 1 ms stand plus the 500 ms walk bring x to 22 within 600 ms.
    start({"@animate babstand,nosuchmove,VavWalking", "never"});
    EXPECT_EQ(messages(), (std::vector<std::string>{"Animation frame does not exist. nosuchmove at line 1"}));
    EXPECT_TRUE(engine->halted());
    env.scheduler.advance(600);
    EXPECT_EQ(stage->animator().x(), 22);   // the walk after the bad name still ran
    EXPECT_TRUE(texts().empty());
}

TEST_F(TutorLpFixture, SpeechIsKeptForTheTutorWhoMovedLast)
{
    useSubjectArea(3);
    // Speech is stored under the key point and the speaker who last moved: one.wav under Raz (2),
    // two.wav under Vaz (1).
    start({"@keyPoint 9999,One", "@animate RazStand", "@playSoundFile one.wav", "@waitForSoundToFinish",
           "@animate VazStand", "@playSoundFile two.wav", "@waitForSoundToFinish", "@prompt"});
    env.scheduler.advance(5000);
    EXPECT_EQ(engine->speech().storedCount(1, 2), 1);
    EXPECT_EQ(engine->speech().stored(1, 2, 1), "one.wav");
    EXPECT_EQ(engine->speech().storedCount(1, 1), 1);
    EXPECT_EQ(engine->speech().stored(1, 1, 1), "two.wav");
}

TEST_F(TutorLpFixture, MouthMovesWhileTheTutorSpeaksAndRestsAfter)
{
    useSubjectArea(1);
    // two.wav lasts two seconds. The mouth alternates while it plays, and by 2100 ms the sound and
    // the talk timer have stopped with the resting talk04 mouth left drawn.
    start({"@playSoundFile two.wav", "@waitForSoundToFinish", "after"});
    const QPoint mouth(25, 256);
    std::vector<QRgb> seen;
    for (int t = 0; t < 4; ++t) {
        env.scheduler.advance(250);
        seen.push_back(at(mouth.x(), mouth.y()));
    }
    EXPECT_EQ(seen, (std::vector<QRgb>{colour("talk03"), colour("talk04"), colour("talk03"), colour("talk04")}));
    EXPECT_TRUE(stage->talkTimerOn());
    env.scheduler.advance(1100);
    EXPECT_FALSE(engine->speech().playing());
    EXPECT_FALSE(stage->talkTimerOn());
    EXPECT_EQ(at(mouth.x(), mouth.y()), colour("talk04"));
    EXPECT_EQ(texts(), (std::vector<std::string>{"after"}));
}

TEST_F(TutorLpFixture, WithSoundOffTheMouthStaysStill)
{
    session().playSound = kFalse;
    useSubjectArea(1);
    // With sound off the talk timer never starts, but the speech is still stored, under key point
    // 0 since no @keyPoint line came before it.
    start({"@playSoundFile two.wav", "after"});
    env.scheduler.advance(300);
    EXPECT_FALSE(stage->talkTimerOn());
    EXPECT_EQ(at(25, 256), colour("babrit01"));
    EXPECT_EQ(engine->speech().storedCount(0, 1), 1);
}

TEST_F(TutorLpFixture, ClicksOnTheTutorGoThroughTheKeyPointsSpeechInTurn)
{
    useSubjectArea(1);
    start({"@keyPoint 9999,One", "@playSoundFile one.wav", "@waitForSoundToFinish", "@playSoundFile two.wav",
           "@waitForSoundToFinish", "@prompt"});
    // Both sounds have played by 3500 ms. Each replay then takes the next stored speech in turn
    // and wraps to the first: 1000, 2000, 1000 ms.
    env.scheduler.advance(3500);
    ASSERT_TRUE(engine->promptReached());
    EXPECT_EQ(stage->speakerArea(1), QRect(15, 236, 50, 80));
    // one.wav lasts a second, two.wav two seconds.
    std::vector<int> lasted;
    for (int click = 0; click < 3; ++click) {
        engine->replaySound(1);
        ASSERT_TRUE(engine->speech().playing());
        int ms = 0;
        while (engine->speech().playing() && ms < 5000) {
            env.scheduler.advance(100);
            ms += 100;
        }
        lasted.push_back(ms);
    }
    EXPECT_EQ(lasted, (std::vector<int>{1000, 2000, 1000}));
}

TEST_F(TutorLpFixture, ForwardDuringAnAnimationSkipsToItsEnd)
{
    useSubjectArea(1);
    // Pressing Forward 150 ms into the line finishes both animations in their final pose: Vav at x
    // = 22 with the arm up and his starting place wiped. The script then goes on to the prompt.
    start({"@keyPoint 9999,One", "@animate babpointup,babwalking", "@waitForAnimationToFinish", "told", "@prompt"});
    env.scheduler.advance(150);
    engine->Forward_click();
    env.scheduler.advance(1);
    EXPECT_TRUE(engine->promptReached());
    EXPECT_EQ(texts(), (std::vector<std::string>{"told"}));
    EXPECT_EQ(stage->animator().x(), 22);
    EXPECT_EQ(at(22, 236), colour("babwalk5"));
    EXPECT_EQ(at(22 + 33, 236 - 15), colour("point05"));
    EXPECT_EQ(at(15, 300), TutorTestFrames::kBackground);
}

TEST_F(TutorLpFixture, FastForwardRunEndsWithTheTutorsFinalPose)
{
    useSubjectArea(2);
    session().fastForward = kTrue;
    // With fast forward on, processCommands runs straight through to the prompt, clears
    // fastForward there, and leaves Zud drawn in his final pose.
    engine->setScript(script({"@animate fibraiserarm", "@waitForAnimationToFinish", "@prompt", "done"}));
    engine->reset();
    engine->processCommands();
    EXPECT_EQ(session().fastForward, kFalse);
    EXPECT_EQ(at(95 + 5, 250 + 5), colour("fibora05"));
    EXPECT_EQ(at(148 + 5, 245 + 5), colour("fibola01"));
}

TEST_F(TutorLpFixture, ANewKeyPointLeavesTheRaisedArmWhole)
{
    useSubjectArea(1);
    // Text placed at y = 200 lies next to the raised arm. Moving to the next key point must not
    // wipe the arm pixel at (55, 225).
    start({"@at 0,200", "@keyPoint 9999,One", "@animate babpointup", "@waitForAnimationToFinish", "@prompt",
           "@keyPoint 9999,Two", "@prompt"});
    env.scheduler.advance(600);
    ASSERT_EQ(at(55, 225), colour("point05"));
    engine->Forward_click();
    env.scheduler.advance(1);
    ASSERT_EQ(engine->currentKeyPoint(), 2);
    EXPECT_EQ(at(55, 225), colour("point05"));
}

TEST_F(TutorLpFixture, PictureCycleAlternatesOnlyOnItsKeyPoint)
{
    useSubjectArea(1);
    // The cycle swaps the two pictures every 0.5 s while its key point is current. On the next key
    // point it is gone from the page, and going back shows it again.
    start({"@keyPoint 9999,One", "@atGraphic 10,100", "@animate 0.5,red.bmp,green.bmp", "@prompt",
           "@keyPoint 9999,Two", "@prompt"});
    std::vector<QRgb> seen;
    for (int t = 0; t < 3; ++t) {
        env.scheduler.advance(500);
        seen.push_back(at(15, 105));
    }
    EXPECT_EQ(seen, (std::vector<QRgb>{0xFF0000u, 0x00FF00u, 0xFF0000u}));
    engine->Forward_click();
    env.scheduler.advance(1);
    ASSERT_EQ(engine->currentKeyPoint(), 2);
    env.scheduler.advance(3000);
    EXPECT_EQ(at(15, 105), TutorTestFrames::kBackground);
    engine->backward_Click();
    env.scheduler.advance(500);
    EXPECT_NE(at(15, 105), TutorTestFrames::kBackground);
}

TEST_F(TutorLpFixture, ALeftClickOnTheTutorRepeatsItsSpeech)
{
    useSubjectArea(1);
    start({"@keyPoint 9999,One", "@playSoundFile one.wav", "@waitForSoundToFinish", "@prompt"});
    env.scheduler.advance(1100);
    ASSERT_TRUE(engine->promptReached());
    const QRect tutor = stage->speakerArea(1);
    ASSERT_FALSE(tutor.isEmpty());
    // The speaker area's corner counts as a hit, like its centre, while a point 30 pixels to the
    // right speaks nothing and speakerAt returns 0 there.
    const struct { QPoint at; bool speaks; } cases[] = {
        {tutor.center(), true}, {tutor.topLeft(), true}, {QPoint(tutor.right() + 30, tutor.center().y()), false}};
    for (const auto& c : cases) {
        engine->mouseDown(c.at.x(), c.at.y(), false);
        engine->mouseUp(c.at.x(), c.at.y(), false);
        EXPECT_EQ(engine->speech().playing(), c.speaks) << c.at.x() << "," << c.at.y();
        env.scheduler.advance(1100);
    }
    EXPECT_EQ(engine->speakerAt(tutor.center().x(), tutor.center().y()), 1);
    EXPECT_EQ(engine->speakerAt(tutor.right() + 30, tutor.center().y()), 0);
}

// Records the help topic of each menu request, with " +own" appended when it is for a control.
struct RecordingTutorMenu : ContextMenuService {
    std::vector<std::string> shown;
    void showContextMenu(const std::string& helpTopic, const std::string&, bool, bool forControl) override
    {
        shown.push_back(helpTopic + (forControl ? " +own" : ""));
    }
};

// A right press on a tutor opens the window's menu: "Repeat speech", "Play sound" and the tutor's
// "What's this?" help, which depends on the subject area and on which of the two tutors it was.
TEST_F(TutorLpFixture, ARightPressOnATutorOffersItsSpeechAndItsHelp)
{
    // The expected help topic depends on the subject area and, in area 3, on which of the two
    // tutors was pressed.
    const struct { int subject; int speaker; std::string help; } cases[] = {
        {1, 1, "203 +own"}, {2, 1, "206 +own"}, {4, 1, "205 +own"}, {3, 1, "204 +own"}, {3, 2, "202 +own"}};
    for (const auto& c : cases) {
        useSubjectArea(c.subject);
        RecordingTutorMenu contextMenu;
        env.services.contextMenu = &contextMenu;
        LearningPointEngine::Hooks hooks;
        hooks.run = &run;
        hooks.course = &course;
        hooks.tutor = stage.get();
        // The fixture's engine is dropped first because the window builds its own engine on the
        // same stage.
        engine.reset();
        frmRealLP window(nullptr, env.services, hooks, true);
        window.show();
        // In area 3, RazStand makes Raz the speaker so his area can be pressed. The other areas
        // get a line holding only a quote mark in its place.
        window.setScript(script({"@keyPoint 9999,One", c.subject == 3 ? "@animate RazStand" : "'",
                                 "@playSoundFile one.wav", "@waitForSoundToFinish", "@prompt"}));
        window.reset();
        env.scheduler.advance(1500);
        const QRect area = stage->speakerArea(c.speaker);
        ASSERT_FALSE(area.isEmpty()) << c.subject << "/" << c.speaker;
        ASSERT_EQ(window.engine().speakerAt(area.center().x(), area.center().y()), c.speaker);
        const QPointF at(area.center());
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &press);
        EXPECT_EQ(contextMenu.shown, (std::vector<std::string>{c.help})) << c.subject << "/" << c.speaker;
        EXPECT_EQ(window.engine().replaySpeaker(), c.speaker);

        // Twelve hidden actions stand in for the window's menu entries, and createFormMenu sets
        // their visibility, enabled state and checks by index.
        std::array<std::unique_ptr<QAction>, 12> entries;
        for (auto& e : entries) {
            e = std::make_unique<QAction>();
            e->setVisible(false);
        }
        window.setContextEntries([&](int n) { return entries[static_cast<size_t>(n)].get(); });
        window.createFormMenu();
        const bool stored = window.engine().speech().storedCount(1, c.speaker) > 0;
        EXPECT_TRUE(entries[7]->isVisible());                  // Repeat speech
        EXPECT_EQ(entries[7]->isEnabled(), stored);
        EXPECT_TRUE(entries[9]->isVisible() && entries[9]->isChecked()); // Play sound
        EXPECT_FALSE(entries[6]->isVisible());                 // no Return to menu here
        // Cleared because contextMenu is destroyed at the end of each pass.
        env.services.contextMenu = nullptr;
    }
}

} // namespace
