// Fast-forward of every learning point of the demo course, as when a learner file is opened:
// the whole script drawn onto the page without pauses.
#include "BenchTimer.h"
#include "DemoCourseFiles.h"
#include "OffscreenPlatform.h"
#include "HeadlessServices.h"
#include "core/SessionState.h"
#include "course/CourseMap.h"
#include <map>
#include "presenter/CourseLinks.h"
#include "presenter/KeyStepMenuPort.h"
#include "presenter/KeyStepTable.h"
#include "presenter/LearningPointEngine.h"
#include "presenter/RunControl.h"
#include "presenter/SpriteTutorStage.h"
#include <QApplication>
#include <cstdlib>

namespace {
// Every request from a script is ignored, and asking for another learning point or a question is
// refused, so each script runs alone.
struct QuietRunControl : RunControl {
    void executeProgram(const std::string&) override {}
    bool requestLP() override { return false; }
    bool requestQ() override { return false; }
    void takeABreak() override {}
    void showHelp(const std::string&, const std::string&) override {}
};
// The subject area (1-4) of every learning point, by script file name, from the course map: the
// tutor and the page's colours follow it.
std::map<std::string, int> learningPointSubjects(const std::filesystem::path& volume)
{
    std::map<std::string, int> subjects;
    const auto bytes = readWholeFile(volume / "mathdemo" / "database" / "treeView.map", CourseMap::kLargestFile);
    // A missing map reads as empty text; if it then does not parse, the map stays empty and every
    // script falls back to subject 1.
    const auto parsed = parseCourseMap(bytes.value_or(std::string()));
    const CourseMap* map = std::get_if<CourseMap>(&parsed);
    if (!map)
        return subjects;
    // Subjects count level-1 records in map order: records after the first level-1 record get 1,
    // after the second 2; records before any get 0.
    int subject = 0;
    for (const CourseMapRecord& record : map->records) {
        if (record.level == 1)
            ++subject;
        // Only records with node type 3 are given a subject, keyed by "ID" plus their script id
        // plus ".txt", as the script files are named.
        if (record.nodeType == 3)
            subjects["ID" + std::to_string(record.scriptId) + ".txt"] = subject;
    }
    return subjects;
}

struct WholeCourse : CourseLinks {
    int subject = 1;
    bool setIndexAccessUsingText(const std::string&, int* tierMask) override
    {
        // Every index text is accepted, and the tier mask is set to 7 when one is asked for.
        if (tierMask)
            *tierMask = 7;
        return true;
    }
    int subjectArea() override { return subject; }
    // Titles come from the key-step table loaded from the volume before the engine is made.
    std::string keyStepTitle(int n) override { return keyStepTable().title(n); }
};
// A key-step menu that drops everything it is given, since nothing is shown.
struct NoKeyStepMenu : KeyStepMenuPort {
    void resetKeyStep() override {}
    void addKeyStep(const std::string&, int) override {}
    void setCurrentLearningPoint(int) override {}
    void showForm() override {}
};
} // namespace

int main(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication application(argc, argv);
    const auto volume = demoVolumeOrSay(argc, argv, "learning points");
    if (!volume)
        return 0;
    HeadlessServices headless(*volume);
    loadKeyStepTable(headless.media);
    QuietRunControl run;
    WholeCourse course;
    NoKeyStepMenu menu;
    SpriteTutorStage tutor(headless.scheduler, &headless.mediaVolume);   // as the learning-point window has
    LearningPointEngine::Hooks hooks;
    hooks.tutor = &tutor;
    hooks.run = &run;
    hooks.course = &course;
    hooks.keyStepMenu = &menu;
    LearningPointEngine engine(headless.services, hooks, true);

    double largest = 0;
    std::string largestName;
    const auto subjects = learningPointSubjects(*volume);
    for (const auto& [name, script] : demoScripts(*volume, "learning")) {
        // QV_BENCH_ONLY=ID3.txt times one learning point alone (for a profiler run).
        if (const char* only = std::getenv("QV_BENCH_ONLY"); only && name != only)
            continue;
        // A script the map does not name runs as subject 1.
        course.subject = subjects.count(name) ? subjects.at(name) : 1;
        const auto summary = BenchTimer::run("learning point " + name + ": fast-forward (" +
                                                 std::to_string(script.size()) + " bytes)",
                                             5, [&] {
                                                 // Fast-forward and the break time are set again in
                                                 // every operation, before the script is set and the
                                                 // engine reset, so no run depends on what the one
                                                 // before left in the session.
                                                 session().fastForward = kTrue;
                                                 session().breakDueAt = 0xFFFFFFFF;
                                                 engine.setScript(script);
                                                 engine.reset();
                                                 engine.processCommands();
                                                 keep(engine.linesRun());
                                             });
        // The slowest learning point is chosen by its median, not its fastest round.
        if (summary.median > largest) {
            largest = summary.median;
            largestName = name;
        }
        // Prompts are counted per script and the count is cleared after reporting, so each line
        // names only that script's messages.
        if (headless.prompter.shown) {
            std::fprintf(stderr, "learning point %s: %d messages while fast-forwarding, the last: %s\n", name.c_str(),
                         headless.prompter.shown, headless.prompter.last.c_str());
            headless.prompter.shown = 0;
        }
    }
    // When QV_BENCH_ONLY matches no script, the row shows an empty name and a zero time.
    benchRow("learning points: slowest fast-forward (" + largestName + ")", benchDuration(largest), "-", "-");
    return 0;
}
