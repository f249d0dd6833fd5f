#include "LpEngineFixture.h"
#include "TutorTestFrames.h"
#include "presenter/SpriteTutorStage.h"
#include "presenter/TutorTables.h"

namespace {

// A learning point whose tutor is drawn, with every frame of its subject area's tutor on the
// volume.
struct TutorLpFixture : LpEngineFixture {
    std::unique_ptr<SpriteTutorStage> stage;
    std::unique_ptr<TutorTestFrames> frames;

    // The engine uses its tutor until it is gone: it goes before the stage does.
    ~TutorLpFixture() override { engine.reset(); }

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
    start({"@animate VavWalking,VavWalking", "@waitForAnimationToFinish", "after"});
    EXPECT_TRUE(engine->waitingForAnimation());
    env.scheduler.advance(999);
    EXPECT_TRUE(texts().empty());
    env.scheduler.advance(2);
    EXPECT_EQ(texts(), (std::vector<std::string>{"after"}));
    EXPECT_EQ(stage->animator().x(), 29);
    EXPECT_EQ(at(29, 236), colour("babwalk5"));
}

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

} // namespace
