/*
 * On the first input it writes backgrounds, course pictures and button images into one shared
 * stage. Each input then resets the session with fixed run settings and builds an engine that
 * marks with the program's checker. That engine runs the script through rounds of entries,
 * hot-spot clicks, page turns and submits. The choice stream comes from the same bytes as the
 * script, so an input always replays the same way.
 */
#include "FuzzApplication.h"
#include "FuzzInput.h"
#include "FuzzMedia.h"
#include "core/SessionState.h"
#include "platform/graphics/ProgramImages.h"
#include "questions/MarkingChecker.h"
#include "questions/QuestionEngine.h"
#include "support/TestEnvironment.h"
#include <array>
#include <fstream>
#include <memory>

// A whole question script on the engine without a window, marked by the program's checker: the pupil fills
// every field with entries picked from the input, clicks hot spots and submits, for a bounded
// number of rounds.
namespace {
// Sixteen answers covering empty, whole, signed, decimal, fraction, unit, huge and stray-separator
// cases. Some of them hold single control or non-ASCII bytes, and next(16) indexes all of them.
constexpr std::array<const char*, 16> kEntries{
    "",      "7",      "-3",       "0.5",   "3/4",   "1\x1F" "2",   "12cm",     "\xA3" "6",
    "3.4\xB4", "1e99", "x",        "2a+6",  "99999999999999999999", "0.000", ",", "  5  "};

// Built once and kept for the whole run.
struct Stage {
    TestEnvironment env;
    Stage()
    {
        env.makeVolume();
        for (const char* name : {"plnbgdq.bmp", "babbackq.bmp", "fiboq.bmp", "gibbq.bmp", "pasq.bmp"})
            env.addMediaFile(std::string("mathint\\") + name, fuzzBitmap(261, 321));
        for (const char* name : {"red.bmp", "blue.bmp", "keystpiv.bmp", "equatico.bmp"})
            env.addMediaFile(std::string("mathDemo\\pictures\\") + name, fuzzBitmap(12, 10));
        // Button images go into a folder under the environment's root, and ProgramImages is
        // pointed at it. The back, forward and submit set is 20 by 17; the learn, next and menu
        // set is 27 by 28.
        const auto icons = env.root() / "program-images";
        std::filesystem::create_directories(icons);
        for (const char* name : {"qBack", "qBackOff", "qBackIn", "qForward", "qForwardOff", "qForwardIn", "qSubmit"})
            std::ofstream(icons / (std::string(name) + ".bmp"), std::ios::binary) << fuzzBitmap(20, 17);
        for (const char* name : {"qLearn", "qLearnOff", "qLearnIn", "qNext", "qNextOff", "qNextIn", "qMenu",
                                 "qMenuOff", "qMenuIn"})
            std::ofstream(icons / (std::string(name) + ".bmp"), std::ios::binary) << fuzzBitmap(27, 28);
        ProgramImages::setFolder(icons);
    }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ensureFuzzApplication();
    static Stage* stage = new Stage;
    // The session is global, so every input starts from the same fixed settings, with the break
    // time set out of reach.
    resetSession();
    session().runMode = 2;
    session().tier = 1;
    session().autoOpen = kTrue;
    session().currentNode = 5;
    session().breakDueAt = 0xFFFFFFFF;
    stage->env.prompter.shown.clear();
    FuzzChoices choices(data, size);

    MarkingChecker checker;
    QuestionPorts ports;
    ports.checker = &checker;
    auto engine = std::make_unique<QuestionEngine>(stage->env.services, ports);
    engine->setScript(std::string(fuzzBytes(data, size)));
    engine->reset();
    engine->processCommands();
    // At most 12 rounds, stopping early once the engine halts or the question is done.
    for (int round = 0; round < 12 && !engine->halted() && !engine->questionDone(); ++round) {
        QuestionLayout& layout = engine->layout();
        for (int n = 1; n <= layout.fieldCount(); ++n) {
            // A non-empty entry gets a trailing space, so "7" becomes "7 ", while an empty entry
            // stays empty.
            const std::string entry = kEntries[choices.next(kEntries.size())];
            layout.field(n).text = entry.empty() ? entry : entry + " ";
        }
        // Each key-step field gets either an empty text or "Step 0" to "Step 29".
        for (int n = 1; n <= layout.keyStepFieldCount(); ++n)
            layout.keyStepField(n).text = choices.next(2) ? "Step " + std::to_string(choices.next(30)) : "";
        const int spots = static_cast<int>(engine->hotSpots().size());
        // Up to three clicks on hot spots picked from the input, made only when there are spots to
        // click.
        for (int k = 0; spots > 0 && k < 3; ++k)
            engine->clickHotSpot(static_cast<int>(choices.next(static_cast<unsigned>(spots))));
        if (choices.next(4) == 0)
            engine->showNextPage();
        if (choices.next(4) == 0)
            engine->showPreviousPage();
        // The clock moves 300 ms before and after each submit, so timers waiting at that point can
        // fire.
        stage->env.scheduler.advance(300);
        engine->submit();
        stage->env.scheduler.advance(300);
        // When the engine is no longer waiting for an answer, the round ends with a click on the
        // action icon.
        if (!engine->waitingForAnswer())
            engine->actionIconClicked();
    }
    // The engine is destroyed first, so timers it left behind fire with the engine gone.
    engine.reset();
    stage->env.scheduler.advance(100000);
    return 0;
}
