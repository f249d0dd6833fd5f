/*
 * Works out one pupil's PupilFigures from their learner record and session state, using the
 * program's own MenuScores, GradeTable and ExamScorePage so that the report agrees with what the
 * pupil sees. For each run mode m (1 and 2), it scores a copy of the state with scoreView set to m
 * and fills views[m-1]. The exam fields are filled only when an exam has been built. label trims
 * the padding from grade labels and converts them from CP1252.
 */
#include "authoring/report/PupilFigures.h"
#include "authoring/report/ClassCourse.h"
#include "core/SessionState.h"
#include "course/LearnerRecord.h"
#include "menu/ExamScorePage.h"
#include "menu/GradeTable.h"
#include "menu/MenuScores.h"
#include "platform/Cp1252.h"
#include <algorithm>

namespace {
constexpr int kExamQuestions = 16;

// Grade labels are padded to a fixed width for the menu; a report shows them as words.
std::string label(const std::string& cp1252)
{
    std::string text = cp1252;
    // When the label is all spaces, npos + 1 wraps to 0 and the whole text is erased, so the
    // result is empty. "C   " becomes "C".
    text.erase(text.find_last_not_of(' ') + 1);
    return cp1252ToUnicode(text).toStdString();
}
} // namespace

std::string PupilFigures::tierNameOf(int tier)
{
    // An unlisted tier number, such as 3, is named "tier 3".
    switch (tier) {
    case 1: return "Higher";
    case 2: return "Intermediate";
    case 4: return "Foundation";
    default: return "tier " + std::to_string(tier);
    }
}

PupilFigures PupilFigures::of(const std::string& name, const LearnerRecord& record, const SessionState& state,
                              ClassCourse* course)
{
    PupilFigures p;
    p.name = name;
    p.tier = state.tier;
    p.tierName = tierNameOf(state.tier);
    // Any value other than kFalse counts as chosen.
    p.tierChosen = state.learnerReady != kFalse;
    p.passGrade = label(GradeTable::passGradeLabel(state.tier, state.passGrade));
    for (int m = 1; m <= 2; ++m) {
        // The menu in the view of run mode m, with the pupil's own tier and weighting choice.
        SessionState shown = state;
        // Only the copy's view is changed; the caller's state is left as it was.
        shown.scoreView = static_cast<std::int16_t>(m);
        const MenuScores scores(record.scores, shown);
        View& v = p.views[static_cast<std::size_t>(m - 1)];
        for (int s = 1; s <= 4; ++s) {
            v.itemsDone[static_cast<std::size_t>(s)] = record.scores.doneCount(m, s, 0, 0);
            // Index 0 starts at zero, because View's arrays are value-initialised, and becomes the
            // sum of areas 1-4.
            v.itemsDone[0] += v.itemsDone[static_cast<std::size_t>(s)];
            v.score[static_cast<std::size_t>(s)] = scores.percentage({s, 0, 0, 0});
            v.grade[static_cast<std::size_t>(s)] = label(scores.gradeOf({s, 0, 0, 0}));
        }
        // With a null course, progress stays empty, and both writers then leave those figures out.
        if (course)
            v.progress = course->progress(record, state, m);
        v.menuGrade = label(scores.overallGrade());
    }
    p.examSat = record.examBuilt != kFalse;
    if (p.examSat) {
        // examPosition is treated as the number of the next question: a position of 8 gives 7
        // done, and 17 gives 16 done and finished. The clamp keeps the count between 0 and 16.
        p.examQuestionsDone = std::clamp(static_cast<int>(record.examPosition) - 1, 0, kExamQuestions);
        p.examFinished = record.examPosition > kExamQuestions;
        p.examPercentage = ExamScorePage::percentage(record);
        p.examGrade = label(GradeTable::gradeFor(state.tier, p.examPercentage));
    }
    return p;
}
