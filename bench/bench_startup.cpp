// Start-up of the program up to the first paint of the topic menu (offscreen, a learner who is at
// the topic menu), next to a bare Qt Widgets program showing one window: wall time and peak
// resident memory of each, alternating runs, and their ratio and difference.
#include "BenchTimer.h"
#include "ChildProcess.h"
#include "DemoCourseFiles.h"
#include "core/SessionState.h"
#include "course/AtomicFile.h"
#include "course/LearnerFile.h"
#include "course/LearnerRecord.h"
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <unistd.h>

int main(int argc, char** argv)
{
    const auto volume = demoVolume(argc, argv);
    if (!volume) {
        std::fprintf(stderr, "start-up: no demo course volume (build the demo course or pass its folder)\n");
        return 0;
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_SCALE_FACTOR", "1", 1);

    // A learner who has chosen a tier and stands at the topic menu.
    const auto folder = std::filesystem::temp_directory_path() / ("qv-bench-start-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto learner = folder / "Ann.QVM";
    auto record = std::make_unique<LearnerRecord>();
    SessionState state;
    record->newUserProfile(state);
    state.learnerReady = kTrue;
    state.tier = 1;
    state.runState = "options";
    writeFileAtomically(learner, writeLearnerFile(*record, state));

    const std::vector<std::string> program = {QV_BENCH_PROGRAM, "--exit-after-first-paint", "--audio=timed",
                                              "--media", volume->parent_path().string(), learner.string()};
    const std::vector<std::string> bare = {QV_BENCH_BARE_WINDOW};
    runChild(program);   // warm-up: the files in the page cache for both
    runChild(bare);
    std::vector<double> programTimes, bareTimes, programMemory, bareMemory;
    int failures = 0;
    // Start-up times on a shared machine wander by a few milliseconds from run to run: many rounds,
    // alternating, so that both medians see the same conditions.
    constexpr int kRounds = 101;
    const std::string rounds = std::to_string(kRounds) + " x 1";
    for (int round = 0; round < kRounds; ++round) {
        const ChildRun a = runChild(program);
        const ChildRun b = runChild(bare);
        failures += (a.ok ? 0 : 1) + (b.ok ? 0 : 1);
        programTimes.push_back(a.microseconds);
        bareTimes.push_back(b.microseconds);
        programMemory.push_back(a.peakMegabytes);
        bareMemory.push_back(b.peakMegabytes);
    }
    std::filesystem::remove_all(folder);
    if (failures)
        std::fprintf(stderr, "start-up: %d runs did not end with code 0\n", failures);

    const BenchSummary p = BenchSummary::of(programTimes);
    const BenchSummary b = BenchSummary::of(bareTimes);
    benchRow("start-up to the topic menu's first paint: program", benchDuration(p.median), benchDuration(p.fastest), rounds);
    benchRow("start-up to the first paint: bare Qt Widgets window", benchDuration(b.median), benchDuration(b.fastest), rounds);
    char ratio[32];
    std::snprintf(ratio, sizeof ratio, "%.2fx", p.median / b.median);
    benchRow("start-up: program / bare (medians)", ratio, "-", "-");

    const BenchSummary pm = BenchSummary::of(programMemory);
    const BenchSummary bm = BenchSummary::of(bareMemory);
    char text[4][32];
    std::snprintf(text[0], sizeof text[0], "%.1f MB", pm.median);
    std::snprintf(text[1], sizeof text[1], "%.1f MB", pm.fastest);
    std::snprintf(text[2], sizeof text[2], "%.1f MB", bm.median);
    std::snprintf(text[3], sizeof text[3], "%.1f MB", bm.fastest);
    benchRow("peak memory (RSS) at the topic menu: program", text[0], text[1], rounds);
    benchRow("peak memory (RSS) at the first paint: bare Qt Widgets window", text[2], text[3], rounds);
    char extra[32];
    std::snprintf(extra, sizeof extra, "%+.1f MB", pm.median - bm.median);
    benchRow("peak memory: program - bare (medians)", extra, "-", "-");
    return 0;
}
