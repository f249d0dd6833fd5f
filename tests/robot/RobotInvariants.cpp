/*
 * Checks after each robot action that the program is still sound: only messages the pupil is meant
 * to see, an exam clock that agrees with the screen, an empty learner after File > New, marks that
 * never go back, and saved learner files that load, have the right size and come out the same when
 * saved again. check runs the parts in a fixed order and returns the first failure. Between calls
 * it keeps how many messages it has judged, the marks of the previous check, flags set by
 * learnerReplaced, newLearnerConfirmed and hostileFileChosen, and the size and time of every saved
 * file already checked.
 */
#include "robot/RobotInvariants.h"
#include "course/LearnerFile.h"
#include "course/LearnerFileCommands.h"
#include "course/LearnerProfileStore.h"
#include "menu/frmOptionControl.h"
#include "robot/RobotProgram.h"
#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace robot {

namespace fs = std::filesystem;

namespace {
// rfind starting at 0 can match only at the very start, so this is a prefix test.
bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

std::string readWhole(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // Read as binary, so the bytes can be compared exactly with what writeLearnerFile gives; a
    // file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

RobotInvariants::RobotInvariants(RobotProgram& program, fs::path files) : program_(program), files_(std::move(files)) {}

std::optional<std::string> RobotInvariants::check(bool programEnded)
{
    // Until the program has its window and its course there is nothing to look at, and every check
    // passes.
    if (!program_.window || !program_.course)
        return std::nullopt;
    using Check = std::optional<std::string> (RobotInvariants::*)();
    // checkFresh runs before checkMarksKept: newLearnerConfirmed has cleared the baseline, so the
    // reset marks are judged as fresh and then become the new baseline instead of being reported
    // as marks that went down.
    for (const Check part : {&RobotInvariants::checkMessages, &RobotInvariants::checkExam, &RobotInvariants::checkFresh,
                             &RobotInvariants::checkMarksKept, &RobotInvariants::checkSavedFiles})
        if (programEnded && part == &RobotInvariants::checkExam)
            continue;
        else if (auto failure = (this->*part)())
            return failure;
    return std::nullopt;
}

void RobotInvariants::learnerReplaced()
{
    baselineSet_ = false;
    freshDue_ = false;
}

void RobotInvariants::newLearnerConfirmed(bool freshExpected)
{
    freshDue_ = freshExpected;
    baselineSet_ = false;
}

std::optional<std::string> RobotInvariants::checkMessages()
{
    // Messages the pupil is meant to see; any other means the program met a fault of its own
    // (a script it cannot run, a picture it cannot load, a save that failed).
    // Besides the save, tier and printing questions: GO with nothing to start, notes that lose a
    // character, an index entry with nothing to open.
    const std::vector<std::string> expected{getText(191),
                                            getText(186),
                                            getText(180),
                                            getText(frmOptionControl::kNothingToStartText),
                                            getText(282),
                                            getText(283),
                                            getText(284)};
    // What opening a file that is no learner file of this program may say.
    const std::vector<std::string> refusals{getText(190), LearnerProfileStore::kForeignVersion,
                                            getText(LearnerProfileStore::kDamagedText),
                                            getText(LearnerProfileStore::kCannotOpenText), "The file \""};
    auto& shown = program_.realPrompter.shown;
    for (; promptsSeen_ < shown.size(); ++promptsSeen_) {
        const std::string& text = shown[promptsSeen_];
        const bool normal = std::any_of(expected.begin(), expected.end(),
                                        [&](const std::string& start) { return startsWith(text, start); });
        const bool refusal = std::any_of(refusals.begin(), refusals.end(),
                                         [&](const std::string& start) { return startsWith(text, start); });
        // A message passes when it starts with an expected text or a refusal text; while a
        // non-learner file is being opened, any text passes.
        if (!normal && !(refusal || hostileOpen_))
            return "message box: \"" + text + "\"";
    }
    // The allowance for a non-learner file lasts for one check only.
    hostileOpen_ = false;
    auto& scripted = program_.prompter.shown;
    // Any message through the start-up prompter is a failure; the first one not yet counted is
    // reported.
    if (scriptedPromptsSeen_ < scripted.size())
        return "message from the program's start: \"" + scripted[scriptedPromptsSeen_] + "\"";
    return std::nullopt;
}

std::optional<std::string> RobotInvariants::checkExam()
{
    const SessionState& st = session();
    const LearnerRecord& record = program_.course->record();
    if (record.examPosition > 17)
        return "the exam is at question " + std::to_string(record.examPosition) + " of 16";
    // A question counts as an exam question only when the run mode, the run state and a visible
    // question all agree.
    const bool examQuestionShown = st.runMode == 3 && st.runState == "Q" && program_.window->questionVisible();
    const bool clockRunning = st.examSecondsLeft > 0;
    // A clock above zero needs an exam question on screen; a question on screen needs a clock of
    // zero or more.
    if (clockRunning && !examQuestionShown)
        return "the exam clock runs (" + std::to_string(st.examSecondsLeft) + " s) with no exam question on screen";
    // At 0 the clock has run out and the exam-over window is on its way.
    if (examQuestionShown && st.examSecondsLeft < 0)
        return "an exam question is on screen with the clock stopped";
    return std::nullopt;
}

std::optional<std::string> RobotInvariants::checkFresh()
{
    if (!freshDue_)
        return std::nullopt;
    // Cleared before the checks, so the fresh check runs once for each confirmed dialog, whether
    // it passes or fails.
    freshDue_ = false;
    const LearnerRecord& record = program_.course->record();
    // Notes made only of spaces count as empty.
    if (record.notepadText.find_first_not_of(' ') != std::string::npos)
        return "after File > New the previous learner's notes are left";
    if (record.examBuilt != kFalse || record.examPosition != 0)
        return "after File > New the previous learner's exam is left (at question " +
               std::to_string(record.examPosition) + ")";
    if (std::any_of(record.examQuestions.begin(), record.examQuestions.end(), [](auto q) { return q != 0; }))
        return "after File > New the previous learner's exam questions are left";
    if (std::any_of(record.examResults.begin(), record.examResults.end(), [](auto r) { return r != 0.0f; }))
        return "after File > New the previous learner's exam results are left";
    if (!(record.scores == ScoreTable{}))
        return "after File > New the previous learner's marks are left";
    return std::nullopt;
}

std::optional<std::string> RobotInvariants::checkMarksKept()
{
    const ScoreTable& now = program_.course->record().scores;
    // The first check after a learner change only takes a baseline and compares nothing.
    if (baselineSet_) {
        const ScoreTable& before = baseline_.scores;
        for (std::size_t m = 0; m < 2; ++m)
            if (now.itemsScored[m] < before.itemsScored[m])
                return "items marked went down in mode " + std::to_string(m + 1);
        for (std::size_t i = 0; i < now.doneCounts.size(); ++i)
            if (now.doneCounts[i] < before.doneCounts[i])
                return "items done went down at table entry " + std::to_string(i);
        // Only a mark that goes from nonzero to zero fails; one changed to another nonzero value
        // passes.
        for (std::size_t i = 0; i < now.scoreTableMarks.size(); ++i)
            if (before.scoreTableMarks[i] != 0.0f && now.scoreTableMarks[i] == 0.0f)
                return "a marked item lost its mark at table entry " + std::to_string(i);
    }
    // The baseline is taken anew after every check, so each check compares with the one just
    // before it.
    baseline_ = program_.course->record();
    baselineSet_ = true;
    return std::nullopt;
}

std::optional<std::string> RobotInvariants::checkSavedFiles()
{
    std::error_code error;
    // With the error_code form, a folder that is missing or unreadable gives no entries instead of
    // throwing.
    for (const auto& entry : fs::directory_iterator(files_, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".QVM")
            continue;
        // A file is checked again only when its size or its write time changes. The stamp is
        // stored before the check, so a file that fails is not reported again until it changes.
        const auto stamp = std::make_pair(entry.file_size(), entry.last_write_time());
        auto& seen = filesSeen_[entry.path()];
        if (seen == stamp)
            continue;
        seen = stamp;
        if (auto failure = checkSavedFile(entry.path()))
            return failure;
    }
    return std::nullopt;
}

std::optional<std::string> RobotInvariants::checkSavedFile(const fs::path& file)
{
    const std::string bytes = readWhole(file);
    LearnerRecord record;
    SessionState state;
    if (readLearnerFile(bytes, record, state) != LearnerFileStatus::Loaded)
        return "the saved file " + file.filename().string() + " does not load";
    // The size follows from the run state: a file saved in state "Q" must be 54065 - 7 + 1 = 54059
    // bytes.
    const std::size_t expected = kNewLearnerFileSize - std::string("options").size() + state.runState.size();
    if (bytes.size() != expected)
        return "the saved file " + file.filename().string() + " is " + std::to_string(bytes.size()) + " bytes, not " +
               std::to_string(expected);
    // Reading and writing again must give the same bytes, so no field is lost or changed in the
    // round trip.
    if (writeLearnerFile(record, state) != bytes)
        return "the saved file " + file.filename().string() + " comes out different when saved again";
    return std::nullopt;
}

} // namespace robot
