/*
 * Holds the shared wording for the CSV and HTML reports: area names from the program's texts with
 * fallbacks, view names, percentages printed through MenuScores and ExamScorePage, and the exam
 * standing. Each function returns an empty string where there is nothing to show.
 */
#include "authoring/report/ReportWording.h"
#include "core/ProgramText.h"
#include "menu/ExamScorePage.h"
#include "menu/MenuScores.h"
#include "platform/Cp1252.h"

namespace ReportWording {

std::string areaName(int area)
{
    // The progress window's labels: 192-195 the subject areas, 196 the whole course.
    const int text = area == 0 ? 196 : 191 + area;
    const std::string name = cp1252ToUnicode(getText(text)).toStdString();
    // When the program text is empty, a plain English name is used instead.
    if (!name.empty())
        return name;
    return area == 0 ? std::string("Whole course") : "Subject area " + std::to_string(area);
}

std::string viewName(int view) { return view == PupilFigures::kTraining ? "Training" : "Testing"; }

std::string percentText(const std::optional<double>& percentage)
{
    return percentage ? MenuScores::percentText(*percentage) : std::string();
}

std::string examStanding(const PupilFigures& pupil)
{
    if (!pupil.examSat)
        return "not sat";
    if (pupil.examFinished)
        return "finished";
    return std::to_string(pupil.examQuestionsDone) + " of 16 questions";
}

std::string examPercentText(const PupilFigures& pupil)
{
    return pupil.examSat ? ExamScorePage::twoDecimals(pupil.examPercentage, '.') + "%" : std::string();
}

} // namespace ReportWording
