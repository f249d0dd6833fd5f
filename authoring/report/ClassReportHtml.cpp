/*
 * Renders a ClassReport as one self-contained HTML page with the kStyle stylesheet inline.
 * classReportHtml writes the title, a key paragraph and a two-row table header, with six columns
 * per view and two for the exam. It then adds a row per pupil from areaCell, gradeCell and
 * examCells, and last a list of the unreadable files. Every text taken from the report goes
 * through escaped before it lands in markup. bar turns a percentage into a clamped, colour-classed
 * bar that both areaCell and examCells use.
 */
#include "authoring/report/ClassReportHtml.h"
#include "authoring/report/ClassReport.h"
#include "authoring/report/ReportWording.h"
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Replaces the five characters that matter in HTML text and attribute values. Every other byte
// passes unchanged, so UTF-8 sequences stay whole.
std::string escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

// The print rules keep the background colours, set A4 landscape and stop a table row from
// splitting across pages.
constexpr const char* kStyle = R"(
body { font-family: "Liberation Sans", Arial, sans-serif; font-size: 10pt; color: #111; margin: 16px; }
h1 { font-size: 15pt; margin: 0 0 4px 0; }
p.key { margin: 0 0 10px 0; color: #444; }
table { border-collapse: collapse; width: 100%; }
th, td { border: 1px solid #999; padding: 3px 5px; vertical-align: middle; }
th { background: #e8e8e8; font-weight: bold; text-align: center; }
th.view { background: #d4dcec; }
td.name { font-weight: bold; white-space: nowrap; }
td.grade { text-align: center; font-weight: bold; }
td.none { color: #888; text-align: center; }
tr:nth-child(even) td { background: #f6f6f6; }
.bar { height: 9px; background: #fff; border: 1px solid #777; margin: 1px 0; min-width: 60px; }
.progress { height: 5px; background: #fff; border: 1px solid #999; margin: 3px 0 1px 0; min-width: 60px; }
.fill { height: 100%; }
.bar .low { background: #d9534f; } .bar .mid { background: #f0ad4e; } .bar .high { background: #5cb85c; }
.progress .fill { background: #4a6fa5; }
.figure { white-space: nowrap; font-size: 9pt; }
h2 { font-size: 12pt; margin: 16px 0 4px 0; }
* { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
@page { size: A4 landscape; margin: 10mm; }
@media print { body { margin: 0; } tr { page-break-inside: avoid; } }
)";

// A bar as long as the percentage, coloured by how far it reaches.
std::string bar(double percentage, const char* kind)
{
    // The value is clamped before it sets both the width and the colour: 130 draws as 100 and
    // high, 55 as mid, and 39.6 as low even though it is printed rounded to 40%.
    const double width = std::clamp(percentage, 0.0, 100.0);
    const char* level = width < 40 ? "low" : width < 60 ? "mid" : "high";
    // At most "width:100%" is written after the clamp, so 32 bytes are ample.
    char style[32];
    std::snprintf(style, sizeof style, "width:%.0f%%", std::round(width));
    return "<div class=\"" + std::string(kind) + "\"><div class=\"fill " + level + "\" style=\"" + style +
           "\"></div></div>";
}

std::string figure(const std::string& text) { return "<div class=\"figure\">" + escaped(text) + "</div>"; }

// The score the menu shows (subject areas only) above how much of the tier's course is marked.
std::string areaCell(const PupilFigures::View& v, std::size_t area)
{
    std::string out = "<td>";
    // Area 0 gets no score part, only the items done and the progress.
    if (area > 0)
        out += v.score[area] ? bar(*v.score[area], "bar") + figure("score " + ReportWording::percentText(v.score[area]) +
                                                                   " \u00b7 " + v.grade[area])
                             : figure("no score yet");
    // Gives "12 done (30%)" with a known course and "12 done" without one.
    std::string done = std::to_string(v.itemsDone[area]) + " done";
    if (v.progress) {
        const double progress = (*v.progress)[area];
        out += bar(progress, "progress");
        done += " (" + ReportWording::percentText(progress) + ")";
    }
    return out + figure(done) + "</td>";
}

std::string gradeCell(const std::string& grade)
{
    // A missing grade shows as a grey dash instead of an empty cell.
    return grade.empty() ? "<td class=\"none\">&ndash;</td>" : "<td class=\"grade\">" + escaped(grade) + "</td>";
}

std::string examCells(const PupilFigures& p)
{
    // One cell spanning both exam columns keeps this row as wide as the header.
    if (!p.examSat)
        return "<td class=\"none\" colspan=\"2\">not sat</td>";
    return "<td>" + bar(p.examPercentage, "bar") + figure(ReportWording::examPercentText(p)) +
           figure(ReportWording::examStanding(p)) + "</td>" + gradeCell(p.examGrade);
}

} // namespace

std::string classReportHtml(const ClassReport& report, const std::string& title)
{
    std::string out = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>Class report: " +
                      escaped(title) + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n";
    out += "<h1>Class report: " + escaped(title) + "</h1>\n";
    // Gives "1 pupil" for one and "N pupils" otherwise, including "0 pupils".
    out += "<p class=\"key\">" + std::to_string(report.pupils.size()) + (report.pupils.size() == 1 ? " pupil" : " pupils") +
           ". The coloured bar is the score the pupil sees in the topic menu (red below 40%, amber below 60%, "
           "green above) with the grade the menu shows beside it; the thin blue bar is how much of the course for the pupil's tier has been marked, as the "
           "progress window shows it. The Grade column is the menu's overall grade, shown once more than 50 items are marked.</p>\n";
    // With no pupils the table is left out entirely, but the unreadable files are still listed
    // below.
    if (report.pupils.empty()) {
        out += "<p>There are no learner files in this folder.</p>\n";
    } else {
        out += "<table>\n<thead>\n<tr><th rowspan=\"2\">Pupil</th><th rowspan=\"2\">Tier</th><th rowspan=\"2\">Pass grade</th>";
        // A colspan of 6 covers the five area columns plus Grade, which the loop over the second
        // header row writes for each view.
        for (int view : {PupilFigures::kTraining, PupilFigures::kTesting})
            out += "<th class=\"view\" colspan=\"6\">" + escaped(ReportWording::viewName(view)) + "</th>";
        out += "<th class=\"view\" colspan=\"2\">Exam</th></tr>\n<tr>";
        // Counts the two views by number; the pupil rows walk p.views, which holds two.
        for (int view = 0; view < 2; ++view) {
            for (int area = 0; area <= 4; ++area)
                out += "<th>" + escaped(ReportWording::areaName(area)) + "</th>";
            out += "<th>Grade</th>";
        }
        out += "<th>Result</th><th>Grade</th></tr>\n</thead>\n<tbody>\n";
        for (const PupilFigures& p : report.pupils) {
            // A tier that the pupil has not yet confirmed is marked as such after its name.
            out += "<tr><td class=\"name\">" + escaped(p.name) + "</td><td>" + escaped(p.tierName) +
                   (p.tierChosen ? "" : " (not chosen yet)") + "</td>" + gradeCell(p.passGrade);
            // Each view adds five area cells and one grade cell, matching the six columns of its
            // header.
            for (const PupilFigures::View& v : p.views) {
                for (std::size_t area = 0; area <= 4; ++area)
                    out += areaCell(v, area);
                out += gradeCell(v.menuGrade);
            }
            // examCells gives either two cells or one cell spanning two, so the row always ends
            // under the Exam header.
            out += examCells(p) + "</tr>\n";
        }
        out += "</tbody>\n</table>\n";
    }
    // The unreadable files are listed after the table, with each name and reason escaped.
    if (!report.unreadable.empty()) {
        out += "<h2>Files that could not be read</h2>\n<ul>\n";
        for (const auto& u : report.unreadable)
            out += "<li><b>" + escaped(u.name) + "</b>: " + escaped(u.why) + "</li>\n";
        out += "</ul>\n";
    }
    return out + "</body>\n</html>\n";
}
