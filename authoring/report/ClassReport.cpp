/*
 * Builds a class report from a folder of learner files. read lists the folder, keeps entries
 * ending in .qvm that are not folders, reads each within the learner-file size limit and passes
 * the bytes to readPupil, which parses them with LearnerText into PupilFigures. A failing file
 * goes to unreadable with its reason; only a folder that cannot be listed makes read fail. Both
 * lists are sorted by name at the end.
 */
#include "authoring/report/ClassReport.h"
#include "authoring/LearnerText.h"
#include "core/SessionState.h"
#include "course/LearnerRecord.h"
#include "course/LearnerFile.h"
#include "platform/RegularFile.h"
#include <QFile>
#include <QString>
#include <algorithm>
#include <memory>

namespace fs = std::filesystem;

namespace {
// Decoded with Qt's file-name encoding so names outside ASCII come out as proper UTF-8.
std::string displayName(const fs::path& path) { return QFile::decodeName(path.c_str()).toStdString(); }

bool isLearnerFileName(const fs::path& path)
{
    return QString::fromStdString(path.extension().string()).compare(QStringLiteral(".qvm"), Qt::CaseInsensitive) == 0;
}

// Names as a teacher would look them up: letter case aside, then exactly.
bool byName(const std::string& a, const std::string& b)
{
    // Case-blind order first, then exact byte order breaks ties, so "Anna" and "anna" keep a fixed
    // order, "Anna" first.
    const int folded = QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}
} // namespace

bool ClassReport::readPupil(const std::string& name, std::string_view bytes, ClassCourse* course, PupilFigures& figures,
                            std::string& why)
{
    // The record is large; it does not belong on the stack.
    auto record = std::make_unique<LearnerRecord>();
    SessionState state;
    if (!LearnerText::read(bytes, *record, state, why))
        return false;
    figures = PupilFigures::of(name, *record, state, course);
    return true;
}

bool ClassReport::read(const fs::path& folder, ClassCourse* course, ClassReport& report, std::string& why)
{
    std::error_code ec;
    fs::directory_iterator entries(folder, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    // Advanced through the error-code overload so a failure partway through the listing lands in
    // why instead of throwing.
    for (fs::directory_iterator end; entries != end; entries.increment(ec)) {
        if (ec) {
            why = ec.message();
            return false;
        }
        const fs::path path = entries->path();
        if (!isLearnerFileName(path))
            continue;
        // An entry whose type cannot be read is not skipped here; readRegularFile then decides
        // whether it is an ordinary file.
        std::error_code typeError;
        if (entries->is_directory(typeError))
            continue;
        const std::string fileName = displayName(path.filename());
        // Read as the program reads a learner file: only an ordinary file, never more than one can be.
        const FileReadResult file = readRegularFile(path, FileLimit::atMost(kLargestLearnerFile));
        if (!file.ok()) {
            report.unreadable.push_back({fileName, refusalReason(file)});
            continue;
        }
        PupilFigures figures;
        std::string reason;
        // The pupil is named by the file name without its extension, so "Pupil 7.qvm" gives "Pupil
        // 7"; unreadable entries keep the whole file name.
        if (readPupil(displayName(path.stem()), file.bytes, course, figures, reason))
            report.pupils.push_back(std::move(figures));
        else
            report.unreadable.push_back({fileName, reason});
    }
    // Sorted at the end because directory order is not fixed; the same folder then always gives
    // the same report.
    std::sort(report.pupils.begin(), report.pupils.end(),
              [](const PupilFigures& a, const PupilFigures& b) { return byName(a.name, b.name); });
    std::sort(report.unreadable.begin(), report.unreadable.end(),
              [](const Unreadable& a, const Unreadable& b) { return byName(a.name, b.name); });
    return true;
}
