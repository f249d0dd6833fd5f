/*
 * Checks a learner file's values after it has been read whole and, where it can, sets bad values
 * back to a new learner's. check first rejects the file outright when the tier, learnerReady or
 * any mark is out of range, before changing anything. It then works through the groups in a fixed
 * order: preferences one by one, the menu position, selections, question toggles, the exam, then
 * the run position. A group with a bad member is replaced as a whole from a freshly built
 * new-learner profile. The exam is settled before the run because an exam run needs a usable built
 * exam.
 */
#include "course/LearnerFileCheck.h"
#include "core/SessionState.h"
#include "course/LearnerRecord.h"
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Upper bound for examSecondsLeft; examIsSound also accepts -1.
constexpr std::int16_t kExamSeconds = 2700;
// Accepted in examResults besides values from 0 to 100.
constexpr float kNotAnswered = 255.0f;
// The highest examPosition accepted.
constexpr int kExamFinished = 17;
// The highest sibling count the course walk and the topic menu can reach at each level.
constexpr int kMostSiblings = 99;

// Any 16-bit value other than the two VBool values counts as out of range.
bool isVBool(std::int16_t v) { return v == kTrue || v == kFalse; }
bool inRange(int v, int low, int high) { return v >= low && v <= high; }
// Rejects NaN, infinities and negatives; there is no upper bound.
bool isMark(float v) { return std::isfinite(v) && v >= 0.0f; }

// The marks: nothing here can be put right without losing what the learner did.
bool marksAreSound(const ScoreTable& s)
{
    const auto notMark = [](float v) { return !isMark(v); };
    const auto negative = [](std::int16_t v) { return v < 0; };
    // A percentage is stored plus one: 0 none, 1-101 for 0-100 %.
    const auto notPercent = [](std::uint8_t v) { return v > 101; };
    // One bad entry in any table is enough to make the whole record Damaged.
    return std::none_of(s.scoreSum.begin(), s.scoreSum.end(), notMark) &&
           std::none_of(s.weightSum.begin(), s.weightSum.end(), notMark) &&
           std::none_of(s.itemsScored.begin(), s.itemsScored.end(), negative) &&
           std::none_of(s.weightTable.begin(), s.weightTable.end(), negative) &&
           std::none_of(s.scoreTableMarks.begin(), s.scoreTableMarks.end(), notMark) &&
           std::none_of(s.percentTable.begin(), s.percentTable.end(), notPercent);
}

bool menuPositionIsSound(const SessionState& st)
{
    // Subject area, group, topic, item.
    static constexpr int kHighest[5] = {0, 4, 7, 12, 12};
    // Element 0 of menuPath is not checked; elements 1 to 4 must lie within kHighest, so
    // menuPath[2] of 7 passes and 8 fails.
    for (int k = 1; k <= 4; ++k)
        if (!inRange(st.menuPath[static_cast<std::size_t>(k)], 0, kHighest[k]))
            return false;
    return inRange(st.menuLevel, 1, 4);
}

bool walkIsSound(const SessionState& st)
{
    const auto counter = [](std::int16_t v) { return inRange(v, 0, kMostSiblings); };
    return std::all_of(st.walkCursor.begin(), st.walkCursor.end(), counter) &&
           std::all_of(st.walkTarget.begin(), st.walkTarget.end(), counter) && inRange(st.walkDepth, 0, 4) &&
           inRange(st.indexSubject, 0, 4) && inRange(st.runPattern, 1, 2);
}

bool examIsSound(const LearnerRecord& r, const SessionState& st)
{
    // A position past kExamFinished or an examBuilt that is not a VBool fails at once.
    if (!isVBool(r.examBuilt) || r.examPosition > kExamFinished)
        return false;
    if (st.examSecondsLeft != -1 && !inRange(st.examSecondsLeft, 0, kExamSeconds))
        return false;
    if (std::any_of(r.examQuestions.begin(), r.examQuestions.end(), [](std::int16_t q) { return q < 0; }))
        return false;
    const auto result = [](float v) { return v == kNotAnswered || (std::isfinite(v) && v >= 0.0f && v <= 100.0f); };
    if (!std::all_of(r.examResults.begin(), r.examResults.end(), result))
        return false;
    // A built exam stands at one of its questions, or is finished.
    return r.examBuilt != kTrue || r.examPosition >= 1;
}

bool runIsSound(const SessionState& st, bool examUsable)
{
    // Only these three run states are accepted; any other text resets the whole run.
    if (st.runState != "options" && st.runState != "LP" && st.runState != "Q")
        return false;
    if (!inRange(st.runMode, 1, 3) || st.currentNode < 0 || st.previousNode < 0)
        return false;
    if (!isVBool(st.wholeCourse) || !isVBool(st.carriedOver) || !walkIsSound(st))
        return false;
    // An exam run needs its exam.
    return !(st.runMode == 3 && st.runState != "options" && !examUsable);
}

// Each preference on its own: one that cannot be used takes its default.
bool repairPreferences(SessionState& st)
{
    // defaults takes the learner's own tier before resetPreference runs, so that whatever the
    // fallbacks derive from the tier matches this learner.
    SessionState defaults;
    defaults.tier = st.tier;
    LearnerRecord::resetPreference(defaults);
    bool repaired = false;
    const auto boolean = [&](VBool& value, VBool fallback) {
        if (!isVBool(value)) {
            value = fallback;
            repaired = true;
        }
    };
    boolean(st.useTutor, defaults.useTutor);
    boolean(st.backgroundColour, defaults.backgroundColour);
    boolean(st.synchronisedText, defaults.synchronisedText);
    boolean(st.maskPresentation, defaults.maskPresentation);
    boolean(st.useWeighting, defaults.useWeighting);
    boolean(st.playSound, defaults.playSound);
    boolean(st.autoOpen, defaults.autoOpen);
    // scoreView falls back to 1 directly rather than to the value in defaults.
    if (st.scoreView != 1 && st.scoreView != 2) {
        st.scoreView = 1;
        repaired = true;
    }
    // Foundation has four grades to choose from, the other tiers five.
    if (!inRange(st.passGrade, 1, st.tier == 4 ? 4 : 5)) {
        st.passGrade = defaults.passGrade;
        repaired = true;
    }
    return repaired;
}

} // namespace

LearnerFileCheck::Verdict LearnerFileCheck::check(LearnerRecord& r, SessionState& st)
{
    // These values are the learner's record itself: they cannot be repaired, and nothing has been
    // changed yet when Damaged is returned.
    if ((st.tier != 1 && st.tier != 2 && st.tier != 4) || !isVBool(st.learnerReady) || !marksAreSound(r.scores))
        return Verdict::Damaged;

    // A new learner's values, for whatever must start afresh.
    auto fresh = std::make_unique<LearnerRecord>();
    SessionState freshState;
    fresh->newUserProfile(freshState);

    bool repaired = repairPreferences(st);
    if (!menuPositionIsSound(st)) {
        st.menuPath = freshState.menuPath;
        st.menuLevel = freshState.menuLevel;
        repaired = true;
    }
    if (std::any_of(r.selectionTable.begin(), r.selectionTable.end(), [](std::uint8_t v) { return v > 3; })) {
        r.selectionTable = fresh->selectionTable;
        repaired = true;
    }
    if (std::any_of(r.questionToggle.begin(), r.questionToggle.end(), [](std::uint8_t v) { return v > 1; })) {
        r.questionToggle = fresh->questionToggle;
        repaired = true;
    }
    // Taken before the exam is reset, so runIsSound below sees whether the exam as read was
    // usable.
    const bool examSound = examIsSound(r, st);
    if (!examSound) {
        st.examSecondsLeft = freshState.examSecondsLeft;
        r.examQuestions = fresh->examQuestions;
        r.examWeights = fresh->examWeights;
        r.examResults = fresh->examResults;
        r.examPosition = fresh->examPosition;
        r.examBuilt = fresh->examBuilt;
        repaired = true;
    }
    // The exam is usable only when it passed its check and is built. After an exam repair it never
    // is, so a runMode 3 run outside "options" is then reset as well.
    if (!runIsSound(st, examSound && r.examBuilt == kTrue)) {
        st.runState = freshState.runState;
        st.runMode = freshState.runMode;
        st.currentNode = freshState.currentNode;
        st.previousNode = freshState.previousNode;
        st.walkCursor = freshState.walkCursor;
        st.walkDepth = freshState.walkDepth;
        st.indexSubject = freshState.indexSubject;
        st.runPattern = freshState.runPattern;
        st.walkTarget = freshState.walkTarget;
        st.wholeCourse = freshState.wholeCourse;
        st.carriedOver = freshState.carriedOver;
        repaired = true;
    }
    // Sound only when no group needed to be set back.
    return repaired ? Verdict::Repaired : Verdict::Sound;
}
