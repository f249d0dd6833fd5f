#pragma once
#include <string>

struct ClassReport;

// The class as one HTML page a teacher reads at a glance and prints: everything inline (no
// scripts, nothing fetched), a row per pupil with a bar for every percentage, then the files that
// could not be read. title names the class (the folder).
std::string classReportHtml(const ClassReport& report, const std::string& title);
