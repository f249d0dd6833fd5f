/*
 * Turns a ClassReport into CSV text. classReportCsv builds the header from the same view and area
 * loops that fill each row, so every cell sits under its column name, then adds one row per pupil.
 * field quotes a cell only when it holds a comma, a double quote, a CR or an LF, and line joins
 * the cells with commas and ends with CRLF. Percentages are written without their "%" so that a
 * spreadsheet reads them as numbers, and pupil names pass through spreadsheetText first.
 */
#include "authoring/report/ClassReportCsv.h"
#include "authoring/report/ClassReport.h"
#include "authoring/report/ReportWording.h"
#include <vector>

namespace {
std::string field(const std::string& text)
{
    // Cells without special characters go out as they are; otherwise each inner quote is doubled,
    // so a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string line(const std::vector<std::string>& fields)
{
    std::string out;
    for (const std::string& f : fields)
        out += (out.empty() ? "" : ",") + field(f);
    return out + "\r\n";
}


// An absent percentage gives an empty text, which stays empty; "64%" becomes "64".
std::string percentNumber(const std::optional<double>& p)
{
    // A spreadsheet wants the number without its "%".
    std::string text = ReportWording::percentText(p);
    if (!text.empty())
        text.pop_back();
    return text;
}
} // namespace

std::string classReportCsv(const ClassReport& report)
{
    std::vector<std::string> header = {"Pupil", "Tier", "Pass grade"};
    for (int view : {PupilFigures::kTraining, PupilFigures::kTesting}) {
        const std::string v = ReportWording::viewName(view);
        // Area 0, the whole course, gets only "items done" and "progress %", because the menu
        // shows no whole-course score. Areas 1-4 get four columns each, so a view has 2 + 16 + 1 =
        // 19 columns, and the header has 3 + 38 + 4 = 45.
        for (int area = 0; area <= 4; ++area) {
            const std::string a = v + " " + ReportWording::areaName(area);
            header.push_back(a + " items done");
            if (area > 0) {
                header.push_back(a + " score %");
                header.push_back(a + " grade");
            }
            header.push_back(a + " progress %");
        }
        header.push_back(v + " grade");
    }
    for (const char* name : {"Exam", "Exam questions done", "Exam %", "Exam grade"})
        header.emplace_back(name);
    std::string out = line(header);
    for (const PupilFigures& p : report.pupils) {
        // The order must match the header above. Only the name is guarded against formula reading.
        std::vector<std::string> row = {spreadsheetText(p.name), p.tierName, p.passGrade};
        for (const PupilFigures::View& v : p.views) {
            for (std::size_t area = 0; area <= 4; ++area) {
                row.push_back(std::to_string(v.itemsDone[area]));
                if (area > 0) {
                    row.push_back(percentNumber(v.score[area]));
                    row.push_back(v.grade[area]);
                }
                // Without a known course there is no progress, and the cell is left empty.
                row.push_back(percentNumber(v.progress ? std::optional<double>((*v.progress)[area]) : std::nullopt));
            }
            row.push_back(v.menuGrade);
        }
        row.push_back(ReportWording::examStanding(p));
        // A pupil who has not sat the exam gets an empty count, not "0".
        row.push_back(p.examSat ? std::to_string(p.examQuestionsDone) : std::string());
        std::string exam = ReportWording::examPercentText(p);
        // Drops the trailing "%" in the same way percentNumber does.
        if (!exam.empty())
            exam.pop_back();
        row.push_back(exam);
        row.push_back(p.examGrade);
        out += line(row);
    }
    return out;
}

// "=SUM(A1)" becomes "'=SUM(A1)". An empty name and a name with a harmless first character come
// back unchanged.
std::string spreadsheetText(const std::string& name)
{
    // A pupil's file name must stay a name.
    return !name.empty() && std::string("=+-@\t\r").find(name.front()) != std::string::npos ? "'" + name : name;
}
