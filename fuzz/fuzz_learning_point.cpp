/*
 * Builds one shared stage of volume, media files and port stubs on the first input. For each input
 * it then resets the session, seeds the choice stream from the same bytes as the script and drives
 * a fresh engine with that script. The stubs do nothing or return fixed values, so no outward call
 * reaches a real program, window or course.
 */
#include "FuzzApplication.h"
#include "FuzzInput.h"
#include "core/SessionState.h"
#include "platform/audio/TimedAudioOutput.h"
#include "presenter/CourseLinks.h"
#include "presenter/KeyStepMenuPort.h"
#include "presenter/LearningPointEngine.h"
#include "presenter/RunControl.h"
#include "FuzzMedia.h"
#include "support/TestEnvironment.h"
#include <memory>

// A whole learning-point script on the engine without a window: the manual clock runs it, the
// pupil presses forward at every prompt and clicks about the page, for a bounded number of steps.
namespace {
struct QuietRunControl : RunControl {
    void executeProgram(const std::string&) override {}
    bool requestLP() override { return false; }
    bool requestQ() override { return false; }
    void takeABreak() override {}
    void showHelp(const std::string&, const std::string&) override {}
};
struct NoCourse : CourseLinks {
    // Accepts every index text and, when a mask is asked for, gives 7, the three lowest bits set.
    bool setIndexAccessUsingText(const std::string&, int* tierMask) override
    {
        if (tierMask)
            *tierMask = 7;
        return true;
    }
    int subjectArea() override { return 1; }
    // Titles are made from the number alone, so 4 gives "Step 4".
    std::string keyStepTitle(int n) override { return "Step " + std::to_string(n); }
};
struct NoKeyStepMenu : KeyStepMenuPort {
    void resetKeyStep() override {}
    void addKeyStep(const std::string&, int) override {}
    void setCurrentLearningPoint(int) override {}
    void showForm() override {}
};

// Created once and kept for the whole run. Audio plays on the environment's scheduler, which only
// the loop below advances.
struct Stage {
    TestEnvironment env;
    TimedAudioOutput audio{env.scheduler};
    QuietRunControl run;
    NoCourse course;
    NoKeyStepMenu menu;
    Stage()
    {
        env.makeVolume();
        // Each background is an all-red 261 by 321 bitmap, so picture commands that name these
        // files find something to load.
        for (const char* name : {"babbackl.bmp", "fibolp.bmp", "gibblp.bmp", "paslp.bmp", "plnbgdlp.bmp"})
            env.addMediaFile(std::string("mathint\\") + name, fuzzBitmap(261, 321));
        env.addMediaFile("mathdemo\\wav\\one.wav", fuzzWav());
        env.addMediaFile("mathdemo\\pictures\\red.bmp", fuzzBitmap(20, 10));
        // Hands the timed output to the engine's services, so sound commands play the silent wav
        // on the manual clock.
        env.services.audio = &audio;
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ensureFuzzApplication();
    // Built on the first input only; later inputs reuse the same files and stubs.
    static Stage* stage = new Stage;
    // The session is global, so each input starts from a fresh one. The break time is set to the
    // largest 32-bit value, far beyond the 12 seconds the loop advances.
    resetSession();
    session().breakDueAt = 0xFFFFFFFF;
    stage->env.prompter.shown.clear();
    // Seeded from the same bytes as the script, so an input replays with the same clicks every
    // time.
    FuzzChoices choices(data, size);

    LearningPointEngine::Hooks hooks;
    hooks.run = &stage->run;
    hooks.course = &stage->course;
    hooks.keyStepMenu = &stage->menu;
    // The first choice sets the engine's boolean argument, so about half the inputs take each
    // value.
    auto engine = std::make_unique<LearningPointEngine>(stage->env.services, hooks, choices.next(2) == 0);
    engine->setScript(std::string(fuzzBytes(data, size)));
    engine->reset();
    // At most 48 steps of 250 ms each. Choices 4 to 7 all fall to the default and press forward,
    // so forward comes about half the time.
    for (int step = 0; step < 48 && !engine->halted(); ++step) {
        stage->env.scheduler.advance(250);
        switch (choices.next(8)) {
        case 0:
            engine->backward_Click();
            break;
        case 1:
            // Key points are numbered from 1: with 3 key points, next(3) gives 0 to 2, so the call
            // gets 1 to 3.
            if (engine->keyPointCount() > 0)
                engine->changeKeyPoint(1 + static_cast<int>(choices.next(static_cast<unsigned>(engine->keyPointCount()))));
            break;
        case 2: {
            // The click stays on the page, with x in 0 to kWidth-1 and y in 0 to kHeight-1.
            const int x = static_cast<int>(choices.next(LearningPointEngine::kWidth));
            const int y = static_cast<int>(choices.next(LearningPointEngine::kHeight));
            engine->mouseDown(x, y, false);
            engine->mouseUp(x, y, false);
            break;
        }
        case 3:
            engine->redrawPage();
            break;
        default:
            engine->Forward_click();
        }
    }
    // Destroys the engine before advancing the clock, so any timer it left behind fires with the
    // engine gone.
    engine.reset();
    stage->env.scheduler.advance(100000);   // timers the engine left behind must do nothing
    return 0;
}
