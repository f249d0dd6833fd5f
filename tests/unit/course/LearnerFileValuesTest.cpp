/*
 * A table test builds a sound learner, spoils one value, writes it and reads it over a new
 * learner. The read is passed a flag that it sets when it had to set values back. A refused file
 * must leave the new learner byte for byte as it was. A loaded file must report the repair flag
 * the case expects and pass the case's expect check. Saved and read again, it must then load with
 * no further repair. The last test sends both outcomes through getUserProfile to check the
 * message, the icon and the result number each gives.
 */
#include "CourseTestSupport.h"
#include "course/LearnerFile.h"
#include "course/LearnerRecord.h"
#include <cmath>
#include <functional>
#include <limits>

// Values read from a learner file are checked before the program uses them. A value no learner
// file can hold in the marks, the tier or the tier choice refuses the file; a setting or a place
// out of its range is set back to a new learner's value, with the fields that belong with it.
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// Pairs a record with its session, the two halves that writeLearnerFile takes and readLearnerFile
// fills.
struct Learner {
    std::unique_ptr<LearnerRecord> record = std::make_unique<LearnerRecord>();
    SessionState state;
};

// A learner in the middle of a testing run with marks, selections, toggles and an exam.
Learner sound()
{
    Learner l;
    l.record->newUserProfile(l.state);
    fillLearner(*l.record, l.state);
    return l;
}

// A learner made by newUserProfile alone. Repaired values are compared with its fields, and each
// case reads a file over one of these.
Learner newLearner()
{
    Learner l;
    l.record->newUserProfile(l.state);
    return l;
}

// spoil changes a sound learner before it is written, and repaired is the flag the reader must
// report. expect is empty for refused files and for values that load as they are.
struct Case {
    const char* what;
    std::function<void(LearnerRecord&, SessionState&)> spoil;
    LearnerFileStatus status;
    bool repaired;
    // What the loaded learner must look like (for a repaired file).
    std::function<void(const LearnerRecord&, const SessionState&, const Learner& before)> expect;
};

// Used for a repaired setting, to show that the repair did not also reset the run: state, node,
// walk cursor and marks all match the unspoilt learner.
void runTheSame(const LearnerRecord& r, const SessionState& s, const Learner& b)
{
    EXPECT_EQ(s.runState, b.state.runState);
    EXPECT_EQ(s.currentNode, b.state.currentNode);
    EXPECT_EQ(s.walkCursor, b.state.walkCursor);
    EXPECT_TRUE(r.scores == b.record->scores) << "the marks are kept";
}

// The run goes back to its start: state "options", nodes and walk depth 0, walk, pattern and mode
// as a new learner has them, and both flags false. The marks and the tier are still the file's.
void runStartsAfresh(const LearnerRecord& r, const SessionState& s, const Learner& b)
{
    const Learner fresh = newLearner();
    EXPECT_EQ(s.runState, "options");
    EXPECT_EQ(s.runMode, fresh.state.runMode);
    EXPECT_EQ(s.currentNode, 0);
    EXPECT_EQ(s.previousNode, 0);
    EXPECT_EQ(s.walkCursor, fresh.state.walkCursor);
    EXPECT_EQ(s.walkTarget, fresh.state.walkTarget);
    EXPECT_EQ(s.walkDepth, 0);
    EXPECT_EQ(s.runPattern, fresh.state.runPattern);
    EXPECT_EQ(s.wholeCourse, kFalse);
    EXPECT_EQ(s.carriedOver, kFalse);
    EXPECT_TRUE(r.scores == b.record->scores) << "the marks are kept";
    EXPECT_EQ(s.tier, b.state.tier);
}

// The exam is gone: not built, at position 0, questions and results as a new learner's, and a
// clock of -1, the value newUserProfile also gives.
void examStartsAfresh(const LearnerRecord& r, const SessionState& s, const Learner& b)
{
    const Learner fresh = newLearner();
    EXPECT_EQ(r.examBuilt, kFalse);
    EXPECT_EQ(r.examPosition, 0);
    EXPECT_EQ(r.examQuestions, fresh.record->examQuestions);
    EXPECT_EQ(r.examResults, fresh.record->examResults);
    EXPECT_EQ(s.examSecondsLeft, -1);
    EXPECT_TRUE(r.scores == b.record->scores) << "the marks are kept";
}

} // namespace

TEST(LearnerFileValues, OutOfRangeValuesAreRefusedOrSetBack)
{
    using S = LearnerFileStatus;
    // Tier 3 is refused though tier 4 loads in the Foundation case, so the tier check is against
    // allowed values rather than one range. A NaN, an infinity or a negative value in any mark
    // table refuses the file. A percent byte of 102 or more refuses it, while 101 loads as it is.
    // An exam position of 17, clocks of 2700 and 0, and a placement of -1200 are the accepted
    // extremes and load without the repair flag. Position 18 and clocks of 9999 and -7 are set
    // back.
    const Case cases[] = {
        // The learner's record itself: refused.
        {"tier 0", [](LearnerRecord&, SessionState& s) { s.tier = 0; }, S::ImpossibleValues, false, {}},
        {"tier 99", [](LearnerRecord&, SessionState& s) { s.tier = 99; }, S::ImpossibleValues, false, {}},
        {"tier 3", [](LearnerRecord&, SessionState& s) { s.tier = 3; }, S::ImpossibleValues, false, {}},
        {"tier chosen 5", [](LearnerRecord&, SessionState& s) { s.learnerReady = 5; }, S::ImpossibleValues, false, {}},
        {"NaN mark", [](LearnerRecord& r, SessionState&) { r.scores.scoreTableMarks[123] = kNaN; }, S::ImpossibleValues,
         false, {}},
        {"infinite mark", [](LearnerRecord& r, SessionState&) { r.scores.scoreTableMarks[7279] = kInfinity; },
         S::ImpossibleValues, false, {}},
        {"negative mark", [](LearnerRecord& r, SessionState&) { r.scores.scoreTableMarks[0] = -2.0f; },
         S::ImpossibleValues, false, {}},
        {"NaN score sum", [](LearnerRecord& r, SessionState&) { r.scores.scoreSum[1] = kNaN; }, S::ImpossibleValues,
         false, {}},
        {"infinite weight sum", [](LearnerRecord& r, SessionState&) { r.scores.weightSum[0] = -kInfinity; },
         S::ImpossibleValues, false, {}},
        {"negative items scored", [](LearnerRecord& r, SessionState&) { r.scores.itemsScored[0] = -1; },
         S::ImpossibleValues, false, {}},
        {"negative weight", [](LearnerRecord& r, SessionState&) { r.scores.weightTable[17] = -4; }, S::ImpossibleValues,
         false, {}},
        {"percent table 0xFF", [](LearnerRecord& r, SessionState&) { r.scores.percentTable[5] = 0xFF; },
         S::ImpossibleValues, false, {}},
        {"percent table 102", [](LearnerRecord& r, SessionState&) { r.scores.percentTable[5] = 102; },
         S::ImpossibleValues, false, {}},

        // Values at the ends of their ranges load as they are.
        {"percent table 101 (100 %)", [](LearnerRecord& r, SessionState&) { r.scores.percentTable[5] = 101; }, S::Loaded,
         false, {}},
        {"exam finished", [](LearnerRecord& r, SessionState&) { r.examPosition = 17; }, S::Loaded, false, {}},
        {"exam clock full", [](LearnerRecord&, SessionState& s) { s.examSecondsLeft = 2700; }, S::Loaded, false, {}},
        {"exam clock run out", [](LearnerRecord&, SessionState& s) { s.examSecondsLeft = 0; }, S::Loaded, false, {}},
        {"utility placed left of the screen", [](LearnerRecord& r, SessionState&) { r.utilityPlacement[0] = -1200; },
         S::Loaded, false, {}},

        // The run: starts afresh from the topic menu.
        {"run state zzz", [](LearnerRecord&, SessionState& s) { s.runState = "zzz"; }, S::Loaded, true, runStartsAfresh},
        {"run state empty", [](LearnerRecord&, SessionState& s) { s.runState.clear(); }, S::Loaded, true,
         runStartsAfresh},
        {"run mode 7", [](LearnerRecord&, SessionState& s) { s.runMode = 7; }, S::Loaded, true, runStartsAfresh},
        {"negative node", [](LearnerRecord&, SessionState& s) { s.currentNode = -5; }, S::Loaded, true,
         runStartsAfresh},
        {"walk depth 9", [](LearnerRecord&, SessionState& s) { s.walkDepth = 9; }, S::Loaded, true, runStartsAfresh},
        {"walk counter -1", [](LearnerRecord&, SessionState& s) { s.walkCursor[2] = -1; }, S::Loaded, true,
         runStartsAfresh},
        {"walk target 30000", [](LearnerRecord&, SessionState& s) { s.walkTarget[3] = 30000; }, S::Loaded, true,
         runStartsAfresh},
        {"run pattern 3", [](LearnerRecord&, SessionState& s) { s.runPattern = 3; }, S::Loaded, true, runStartsAfresh},
        {"whole course 1", [](LearnerRecord&, SessionState& s) { s.wholeCourse = 1; }, S::Loaded, true,
         runStartsAfresh},

        // The exam: no exam (and an exam run with it).
        {"exam position 200", [](LearnerRecord& r, SessionState&) { r.examPosition = 200; }, S::Loaded, true,
         examStartsAfresh},
        {"exam position 18", [](LearnerRecord& r, SessionState&) { r.examPosition = 18; }, S::Loaded, true,
         examStartsAfresh},
        {"built exam at position 0", [](LearnerRecord& r, SessionState&) { r.examPosition = 0; }, S::Loaded, true,
         examStartsAfresh},
        {"exam clock 9999", [](LearnerRecord&, SessionState& s) { s.examSecondsLeft = 9999; }, S::Loaded, true,
         examStartsAfresh},
        {"exam clock -7", [](LearnerRecord&, SessionState& s) { s.examSecondsLeft = -7; }, S::Loaded, true,
         examStartsAfresh},
        {"NaN exam result", [](LearnerRecord& r, SessionState&) { r.examResults[4] = kNaN; }, S::Loaded, true,
         examStartsAfresh},
        {"exam result 254 %", [](LearnerRecord& r, SessionState&) { r.examResults[4] = 254.0f; }, S::Loaded, true,
         examStartsAfresh},
        {"exam built 3", [](LearnerRecord& r, SessionState&) { r.examBuilt = 3; }, S::Loaded, true, examStartsAfresh},
        {"exam run with a spoilt exam",
         [](LearnerRecord& r, SessionState& s) {
             s.runMode = 3;
             r.examPosition = 99;
         },
         S::Loaded, true,
         [](const LearnerRecord& r, const SessionState& s, const Learner& b) {
             // Both resets are checked on the same load: a bad exam under this run mode must undo
             // the exam and the run together.
             examStartsAfresh(r, s, b);
             runStartsAfresh(r, s, b);
         }},

        // Settings: each set back on its own.
        {"tutor 7",
         [](LearnerRecord&, SessionState& s) { s.useTutor = 7; }, S::Loaded, true,
         [](const LearnerRecord& r, const SessionState& s, const Learner& b) {
             // The value 7 is set back to kTrue. The mask setting and the pass grade from the file
             // are left as they were.
             EXPECT_EQ(s.useTutor, kTrue);
             EXPECT_EQ(s.maskPresentation, kTrue) << "the other preferences are kept";
             EXPECT_EQ(s.passGrade, b.state.passGrade);
             runTheSame(r, s, b);
         }},
        {"pass grade 9",
         [](LearnerRecord&, SessionState& s) { s.passGrade = 9; }, S::Loaded, true,
         [](const LearnerRecord& r, const SessionState& s, const Learner& b) {
             // 9 is out of range and goes back to 2.
             EXPECT_EQ(s.passGrade, 2) << "the default of an Intermediate learner";
             runTheSame(r, s, b);
         }},
        {"Foundation pass grade 5",
         [](LearnerRecord&, SessionState& s) {
             // With the tier also changed to 4, a pass grade of 5 is still set back to 2.
             s.tier = 4;
             s.passGrade = 5;
         },
         S::Loaded, true, [](const LearnerRecord&, const SessionState& s, const Learner&) { EXPECT_EQ(s.passGrade, 2); }},
        {"score view 0",
         [](LearnerRecord&, SessionState& s) { s.scoreView = 0; }, S::Loaded, true,
         [](const LearnerRecord& r, const SessionState& s, const Learner& b) {
             // 0 is below the range and goes back to 1, the value a new learner's file holds.
             EXPECT_EQ(s.scoreView, 1);
             runTheSame(r, s, b);
         }},
        {"menu level 6",
         [](LearnerRecord&, SessionState& s) { s.menuLevel = 6; }, S::Loaded, true,
         [](const LearnerRecord& r, const SessionState& s, const Learner& b) {
             // An out-of-range level resets the whole menu place: the level to 1 and every entry
             // of the path to 0.
             EXPECT_EQ(s.menuLevel, 1);
             EXPECT_EQ(s.menuPath, (std::array<std::int16_t, 5>{}));
             runTheSame(r, s, b);
         }},
        {"menu subject 5",
         [](LearnerRecord&, SessionState& s) { s.menuPath[1] = 5; }, S::Loaded, true,
         [](const LearnerRecord&, const SessionState& s, const Learner&) { EXPECT_EQ(s.menuLevel, 1); }},
        {"selection byte 0x80",
         [](LearnerRecord& r, SessionState&) { r.selectionTable[40] = 0x80; }, S::Loaded, true,
         [](const LearnerRecord& r, const SessionState& s, const Learner& b) {
             // One bad byte sets the whole selection table back to a new learner's, yet the run
             // carries on unchanged.
             EXPECT_EQ(r.selectionTable, newLearner().record->selectionTable);
             runTheSame(r, s, b);
         }},
        {"question toggle 2",
         [](LearnerRecord& r, SessionState&) { r.questionToggle[40] = 2; }, S::Loaded, true,
         [](const LearnerRecord& r, const SessionState& s, const Learner& b) {
             // A bad toggle resets only the toggles. The selections read from the file stay.
             EXPECT_EQ(r.questionToggle, newLearner().record->questionToggle);
             EXPECT_EQ(r.selectionTable, b.record->selectionTable);
             runTheSame(r, s, b);
         }},
    };
    for (const auto& c : cases) {
        // An unspoilt copy of the same sound learner, for the expect checks to compare with.
        const Learner before = sound();
        Learner file = sound();
        c.spoil(*file.record, file.state);
        const std::string bytes = writeLearnerFile(*file.record, file.state);

        // The read goes over a new learner with a file path set, so any change made by a refused
        // read shows in its bytes.
        Learner current = newLearner();
        current.state.dataFilePath = "/kept.QVM";
        const std::string currentBytes = writeLearnerFile(*current.record, current.state);
        // The flag starts at the opposite of the expected value, so the check below fails if the
        // reader never writes it.
        bool repaired = !c.repaired;
        EXPECT_EQ(readLearnerFile(bytes, *current.record, current.state, &repaired), c.status) << c.what;
        if (c.status != LearnerFileStatus::Loaded) {
            EXPECT_EQ(writeLearnerFile(*current.record, current.state), currentBytes)
                << c.what << ": the learner in memory is untouched";
            continue;
        }
        EXPECT_EQ(repaired, c.repaired) << c.what;
        // Names the case in any failure raised inside expect.
        SCOPED_TRACE(c.what);
        if (c.expect)
            c.expect(*current.record, current.state, before);
        // What was set back is sound: saved and read again, it loads as it is.
        const std::string saved = writeLearnerFile(*current.record, current.state);
        Learner again = newLearner();
        bool repairedAgain = true;
        // Reading the repaired learner's own file again must succeed.
        ASSERT_EQ(readLearnerFile(saved, *again.record, again.state, &repairedAgain), LearnerFileStatus::Loaded);
        // A repair must leave only values that need no further repair.
        EXPECT_FALSE(repairedAgain);
    }
}

using LearnerFileValuesMessages = CourseTest;

TEST_F(LearnerFileValuesMessages, RefusedAsDamagedOrLoadedWithANote)
{
    Learner spoilt = sound();
    // An impossible tier makes the whole file refused.
    spoilt.state.tier = 99;
    writeFile(env.root() / "tier.QVM", writeLearnerFile(*spoilt.record, spoilt.state));
    Learner repairable = sound();
    // An unknown run state is repaired on load, not refused.
    repairable.state.runState = "zzz";
    writeFile(env.root() / "run.QVM", writeLearnerFile(*repairable.record, repairable.state));

    // A pass grade unlike the one saved in the file, so if it stays 1 the refused file changed
    // nothing.
    state().passGrade = 1;
    // A refused file gives 2 and the same damaged-file message as a cut-short file.
    EXPECT_EQ(db->getUserProfile((env.root() / "tier.QVM").string()), 2);
    EXPECT_EQ(env.prompter.shown, std::vector<std::string>{"T300 'tier.QVM'"});
    EXPECT_EQ(env.prompter.iconsShown.back(), PromptIcon::Error);
    EXPECT_EQ(state().passGrade, 1) << "the learner in memory is untouched";

    env.prompter.shown.clear();
    // A repaired file loads, giving 1 and a note instead of an error.
    EXPECT_EQ(db->getUserProfile((env.root() / "run.QVM").string()), 1);
    EXPECT_EQ(env.prompter.shown, std::vector<std::string>{"T299 'run.QVM'"});
    EXPECT_EQ(state().runState, "options");
    // The tier saved with the sound learner survives the repair of its run.
    EXPECT_EQ(state().tier, 2);
}
