#include "course/LearnerRecord.h"
#include "course/LearnerFile.h"
#include <memory>

std::uint8_t LearnerRecord::selection(CoursePosition p) const
{
    const auto i = ScoreTable::positionIndex(p);
    return i ? selectionTable[*i] : 0;
}

void LearnerRecord::setSelection(CoursePosition p, std::uint8_t value)
{
    if (const auto i = ScoreTable::positionIndex(p))
        selectionTable[*i] = value;
}

std::uint8_t LearnerRecord::toggle(CoursePosition p) const
{
    const auto i = ScoreTable::positionIndex(p);
    return i ? questionToggle[*i] : 0;
}

void LearnerRecord::setToggle(CoursePosition p, std::uint8_t value)
{
    if (const auto i = ScoreTable::positionIndex(p))
        questionToggle[*i] = value;
}

void LearnerRecord::newUserProfile(SessionState& state)
{
    // Nothing of the last learner may pass to the next one: no notes, no exam, no question
    // toggles, no place in the course. The learner starts as a file the course tool makes for a
    // new learner does; only the session's own fields (not in the file) stay.
    *this = *std::make_unique<LearnerRecord>();  // a large record: built on the heap
    copyLearnerFileFields(SessionState(), state);
    state.dataFilePath.clear();
    state.dataFileTitle.clear();
    state.menuPath.fill(0);
    state.menuLevel = 1;
    resetSelections();
    state.runMode = 1;
    state.runState = "options";
    state.tier = 4;
    state.scoreView = 1;
    utilityPlacement.fill(0);
    scores.clear();
    resetPreference(state);
}

void LearnerRecord::resetSelections()
{
    // The first topics of each subject area start checked; topic slot 7 is left as it is.
    for (int s = 0; s <= 4; ++s)
        for (int g = 0; g <= 6; ++g)
            for (int t = 0; t <= 6; ++t)
                for (int o = 0; o <= 12; ++o) {
                    const bool checked = (s <= 1 && g <= 1 && t <= 2) || (s >= 2 && g <= 1 && t <= 1);
                    setSelection({s, g, t, o}, checked ? 3 : 2);
                }
}

void LearnerRecord::resetPreference(SessionState& state)
{
    state.maskPresentation = kFalse;
    state.useTutor = kTrue;
    state.backgroundColour = kTrue;
    state.synchronisedText = kTrue;
    state.playSound = kTrue;
    state.autoOpen = kTrue;
    state.useWeighting = kFalse;
    if (state.tier == 1)
        state.passGrade = 3;
    else if (state.tier == 2 || state.tier == 4)
        state.passGrade = 2;
}
