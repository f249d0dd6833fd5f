#pragma once
#include "authoring/report/PupilFigures.h"
#include <string>

// The words and numbers the class report's CSV and HTML share, so that both say the same.
namespace ReportWording {
// The name of subject area 1-4 (0: the whole course) as the progress window labels it.
std::string areaName(int area);
// "Training" or "Testing".
std::string viewName(int view);
// A percentage as the menu prints it ("64%"); empty when there is none.
std::string percentText(const std::optional<double>& percentage);
// The exam's standing: "not sat", "7 of 16 questions" or "finished".
std::string examStanding(const PupilFigures& pupil);
// The exam percentage with two decimals, as the exam-score page shows it; empty when not sat.
std::string examPercentText(const PupilFigures& pupil);
} // namespace ReportWording
