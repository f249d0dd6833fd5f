// Every question of the demo course: the run to its first page, and the marking of one
// submission of the first answer block (the fields filled with a sample entry each).
#include "BenchTimer.h"
#include "DemoCourseFiles.h"
#include "OffscreenPlatform.h"
#include "HeadlessServices.h"
#include "core/SessionState.h"
#include "presenter/KeyStepTable.h"
#include "questions/MarkingChecker.h"
#include "questions/QuestionEngine.h"
#include <QApplication>
#include <chrono>
#include <cstdlib>

namespace {
void freshSession()
{
    resetSession();
    session().runMode = 2;
    session().tier = 1;
    session().breakDueAt = 0xFFFFFFFF;
}

// Sample entries by field type: a number where a number goes, a word elsewhere.
void fillFields(QuestionEngine& engine)
{
    QuestionLayout& layout = engine.layout();
    for (int n = 1; n <= layout.fieldCount(); ++n)
        layout.field(n).text = n % 2 ? "12 " : "";
    for (int n = 1; n <= layout.keyStepFieldCount(); ++n)
        layout.keyStepField(n).text = keyStepTable().title(n);
}
} // namespace

int main(int argc, char** argv)
{
    useOffscreenPlatform();
    QApplication application(argc, argv);
    const auto volume = demoVolumeOrSay(argc, argv, "questions");
    if (!volume)
        return 0;
    HeadlessServices headless(*volume);
    loadKeyStepTable(headless.media);
    MarkingChecker checker;
    QuestionPorts ports;
    ports.checker = &checker;
    QuestionEngine engine(headless.services, ports);

    double slowestMark = 0;
    std::string slowestName;
    for (const auto& [name, script] : demoScripts(*volume, "question")) {
        freshSession();
        BenchTimer::run("question " + name + ": run to the first page", 5, [&] {
            engine.setScript(script);
            engine.reset();
            engine.processCommands();
            keep(engine.linesRun());
        });
        // Marking: each round starts the question again (not timed) and times the submission.
        std::vector<double> marks;
        for (int round = 0; round < 15; ++round) {
            freshSession();
            engine.setScript(script);
            engine.reset();
            engine.processCommands();
            fillFields(engine);
            headless.scheduler.advance(300);   // past the guard against double clicks
            const auto start = std::chrono::steady_clock::now();
            engine.submit();
            const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
            marks.push_back(took.count());
        }
        const BenchSummary mark = BenchSummary::of(marks);
        benchRow("question " + name + ": mark one submission", benchDuration(mark.median), benchDuration(mark.fastest),
                 "15 x 1");
        if (mark.median > slowestMark) {
            slowestMark = mark.median;
            slowestName = name;
        }
    }
    benchRow("questions: slowest marking (" + slowestName + ")", benchDuration(slowestMark), "-", "-");
    return 0;
}
