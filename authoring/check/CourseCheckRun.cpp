/*
 * Loads a course for checking, either from a media volume found by its marker or from a source
 * folder holding the outline file, and runs a set of checks over it. load decides which kind the
 * target is, gathers the faults of reading and hands back the course; run wraps load with the
 * report and the exit code; checkCourse supplies the full set of checks. Faults of reading and
 * faults of the checks go into one FaultReport, so the closing count line covers both.
 */
#include "authoring/check/CourseCheckRun.h"
#include "authoring/CourseChecker.h"
#include "authoring/SearchFileCheck.h"
#include "authoring/VolumeFile.h"
#include "authoring/VolumeReader.h"
#include "authoring/check/MediaFileCheck.h"
#include "authoring/check/TutorFrameCheck.h"
#include "authoring/trial/MarkingTraps.h"
#include "course/ScriptFile.h"
#include "presenter/TutorAnimationTable.h"

namespace fs = std::filesystem;

// Decided by the same marker look-up that load uses, so the folder faults are shown under always
// matches the kind of course load picks.
fs::path CheckedCourse::reportFolder(const fs::path& target)
{
    return VolumeReader::mediaRoot(target) ? fs::path() : target;
}

std::optional<CheckedCourse> CheckedCourse::load(const fs::path& target, const std::optional<fs::path>& media,
                                                 FaultReport& report, bool& understood)
{
    // Starts true so that only the two branches that print to stderr clear it; every other empty
    // result means the target was a course that could not be checked.
    understood = true;
    CheckedCourse course;
    std::vector<SourceError> faults;
    if (const auto root = VolumeReader::mediaRoot(target)) {
        course.mediaRoot = root;
        // A bad marker is recorded but does not stop the reading: the volume is still read in
        // Check mode so its other faults are reported too.
        if (const VolumeFile marker = VolumeFile::find(*root, "maths.del"); !marker.usable())
            faults.push_back({"maths.del", 0, 0, "the volume's marker maths.del " + marker.fault() +
                                                     "; the program looks for a volume by opening it"});
        course.source = VolumeReader::read(*root, faults, VolumeReader::Use::Check);
        // A volume's scripts are reported under the file path ScriptFile::path builds from the
        // node's type and script id; for a source, scriptName is left empty.
        course.scriptName = [](const OutlineNode& node) {
            return ScriptFile::path(node.record.nodeType, node.record.scriptId);
        };
    } else if (fs::exists(target / CourseSource::kOutlineFile)) {
        course.sourceFolder = target;
        course.source = CourseSource::load(target, faults);
        if (media)
            course.mediaRoot = VolumeReader::mediaRoot(*media);
        // A --media folder with no marker is a usage error rather than a fault, so the source's
        // faults read above are dropped and run returns 1.
        if (media && !course.mediaRoot) {
            std::fprintf(stderr, "quorvanta-course: %s is no media volume\n", media->string().c_str());
            understood = false;
            return std::nullopt;
        }
    } else {
        std::fprintf(stderr, "quorvanta-course: %s is neither a media volume nor a course source\n",
                     target.string().c_str());
        understood = false;
        return std::nullopt;
    }
    // Taken before the add so the test below counts only errors from this load, not any the report
    // already held.
    const int errorsBefore = report.errors();
    report.add(faults);
    // A source with faults cannot be compiled; a volume is checked as far as it could be read.
    if (!course.source || (!course.sourceFolder.empty() && report.errors() > errorsBefore))
        return std::nullopt;
    return course;
}

int CheckedCourse::run(const fs::path& target, const std::optional<fs::path>& media, std::FILE* out,
                       const Checks& checks)
{
    FaultReport report(out, reportFolder(target));
    bool understood = true;
    const auto course = load(target, media, report, understood);
    // Not a course at all: exit 1 with no count line, the message having gone to stderr already.
    if (!understood)
        return 1;
    // Read but not checkable: the count line covers the faults of reading alone.
    if (!course)
        return report.finish();
    return report.finish(checks(*course, report));
}

int checkCourse(const fs::path& target, const std::optional<fs::path>& media, std::FILE* out)
{
    return CheckedCourse::run(target, media, out, [](const CheckedCourse& course, FaultReport& report) {
        CourseChecker::Options options;
        options.scriptName = course.scriptName;
        options.animationKnown = [](int subjectArea, const std::string& name) {
            return findTutorAnimation(subjectArea, name) != nullptr;
        };
        // A volume's outline faults are named by its course map as the program names that file.
        if (course.sourceFolder.empty())
            options.outlineName = "mathdemo\\database\\treeView.map";
        // Lives for the whole run so that the mediaFault closure, which holds it by reference, and
        // TutorFrameCheck share one cache: a frame also named by a script is read once.
        std::optional<MediaFileCheck> mediaFiles;
        if (course.mediaRoot) {
            mediaFiles.emplace(*course.mediaRoot);
            options.mediaFault = [&mediaFiles](const std::string& relative, CourseChecker::MediaUse use) {
                return (*mediaFiles)(relative, use);
            };
        }
        report.add(CourseChecker::check(*course.source, options));
        // Tutor frames are checked only when there is a volume to read pictures from.
        if (mediaFiles)
            report.add(TutorFrameCheck::check(course.source->outline, *mediaFiles));
        report.add(SearchFileCheck::check(course.source->outline));
        report.add(MarkingTraps::check(*course.source, course.scriptName));
        // An empty string adds nothing to the count line.
        return std::string(course.mediaRoot ? "" : " (pictures not checked: no media volume given)");
    });
}
