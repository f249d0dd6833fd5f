/*
 * Builds the lines of the exam-score page as text with pixel tops, using the learner's exam
 * weights and results and the session's tier and decimal separator.
 */
#include "menu/ExamScorePage.h"
#include "core/ProgramText.h"
#include "core/SessionState.h"
#include "course/LearnerRecord.h"
#include "menu/GradeTable.h"
#include <cmath>
#include <cstdio>

double ExamScorePage::percentage(const LearnerRecord& record)
{
    double weights = 0;
    double scored = 0;
    // For example, weights 50 and 50 with results 80 and not answered give scored 40, so 100 x 40
    // / 100 = 40%.
    for (std::size_t q = 0; q < record.examWeights.size(); ++q) {
        const double weight = record.examWeights[q];
        weights += weight;
        if (record.examResults[q] != kNotAnswered)
            scored += weight / 100.0 * record.examResults[q];
    }
    // An exam whose questions carry no weight has nothing to score against.
    return weights > 0 ? 100.0 * scored / weights : 0.0;
}

std::string ExamScorePage::progressText(int examPosition)
{
    if (examPosition <= 1)
        return getText(100);
    std::string text = getText(examPosition == 2 ? 175 : 176);
    if (text.find('#') == std::string::npos)
        text = "???? # ????";
    const std::string done = std::to_string(examPosition - 1);
    // Every '#' becomes the count so far, so examPosition 3 gives 2; the search resumes after the
    // inserted digits.
    for (std::size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + done.size()))
        text.replace(at, 1, done);
    return text;
}

std::string ExamScorePage::twoDecimals(double value, char separator)
{
    char buffer[48];
    // printf's decimal point follows the C locale, so both '.' and ',' are replaced: 66.666 with
    // ',' gives 66,67.
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    for (char& c : text)
        if (c == '.' || c == ',')
            c = separator;
    return text;
}

std::vector<ExamScorePage::Line> ExamScorePage::lines(const LearnerRecord& record, const SessionState& state,
                                                      int lineHeight)
{
    if (record.examBuilt != kTrue)
        return {{kNoExamTop, getText(127)}, {kNoExamTop + lineHeight, getText(128)}};
    const double percent = percentage(record);
    // For example, lineHeight 16 gives tops 10, 36 and 62, while the two no-exam lines sit 16
    // apart with no gap.
    const int step = lineHeight + kGap;
    return {{kFirstTop, progressText(record.examPosition)},
            {kFirstTop + step, getText(174) + " " + twoDecimals(percent, state.decimalSeparator) + "%"},
            {kFirstTop + 2 * step, getText(91) + " : " + GradeTable::gradeFor(state.tier, percent)}};
}
