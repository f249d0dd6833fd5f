/*
 * Carries out the "class" command. It parses the options, looks for the course so that progress
 * can be measured, reads the folder into a ClassReport, and writes the HTML and CSV files
 * atomically or sends the CSV to standard output. A missing course only drops the progress
 * figures; a folder that cannot be read or a failed write returns 1, and arguments that are not
 * understood return -1.
 */
#include "ClassCommand.h"
#include "authoring/report/ClassCourse.h"
#include "authoring/report/ClassReport.h"
#include "authoring/report/ClassReportCsv.h"
#include "authoring/report/ClassReportHtml.h"
#include "course/AtomicFile.h"
#include "platform/MediaStore.h"
#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {
// On failure, the reason given by writeFileAtomically is printed with the path.
bool writeReport(const std::string& path, const std::string& bytes)
{
    std::string why;
    if (writeFileAtomically(path, bytes, &why))
        return true;
    std::fprintf(stderr, "quorvanta-course: cannot write %s: %s\n", path.c_str(), why.c_str());
    return false;
}
} // namespace

int classCommand(const std::vector<std::string>& args)
{
    if (args.empty())
        return -1;
    const fs::path folder = args[0];
    std::optional<std::string> html, csv, media;
    for (std::size_t i = 1; i < args.size(); ++i) {
        // Every option needs a value after it, and one given twice is refused: "--html a --html b"
        // returns -1.
        if (i + 1 >= args.size())
            return -1;
        if (args[i] == "--html" && !html)
            html = args[++i];
        else if (args[i] == "--csv" && !csv)
            csv = args[++i];
        else if (args[i] == "--media" && !media)
            media = args[++i];
        else
            return -1;
    }
    // The course as the program finds it, also from the build tree, where the tool sits one
    // folder below the program and its volume.
    const fs::path toolFolder = QCoreApplication::applicationDirPath().toStdString();
    auto candidates = MediaStore::defaultCandidates(media, toolFolder);
    // The parent's media folder goes right after the tool's own media folder, or at the end if
    // that folder is not among the candidates.
    const auto beside = std::find(candidates.begin(), candidates.end(), toolFolder / "media");
    candidates.insert(beside == candidates.end() ? beside : beside + 1, toolFolder.parent_path() / "media");
    std::string why;
    const auto course = ClassCourse::open(candidates, why);
    // The report goes on with a null course and simply has no progress figures.
    if (!course)
        std::fprintf(stderr, "quorvanta-course: %s; the report leaves out the progress figures\n", why.c_str());
    ClassReport report;
    // The course may be null here; PupilFigures::of accepts a null course.
    if (!ClassReport::read(folder, course.get(), report, why)) {
        std::fprintf(stderr, "quorvanta-course: cannot read the folder %s: %s\n", folder.c_str(), why.c_str());
        return 1;
    }
    // The files that could not be read are named on standard error even when they also appear in
    // the HTML.
    for (const auto& file : report.unreadable)
        std::fprintf(stderr, "quorvanta-course: %s: %s\n", file.name.c_str(), file.why.c_str());
    // The class is named after its folder, also when given as "." or with a slash at the end.
    fs::path named = fs::absolute(folder).lexically_normal();
    // "." or "/x/7b/" ends in an empty filename after normalising, so the parent gives "7b".
    if (named.filename().empty())
        named = named.parent_path();
    const std::string title = QFile::decodeName(named.filename().c_str()).toStdString();
    bool written = true;
    if (html)
        written = writeReport(*html, classReportHtml(report, title)) && written;
    if (csv)
        written = writeReport(*csv, classReportCsv(report)) && written;
    // Output goes to standard output only when no file was asked for.
    if (!html && !csv)
        std::fputs(classReportCsv(report).c_str(), stdout);
    // Returns 1 if either file write failed.
    return written ? 0 : 1;
}
