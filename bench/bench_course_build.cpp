// Building the demo course with the course tool, from its source into a fresh volume (speech not
// included), as the build does.
#include "BenchTimer.h"
#include "ChildProcess.h"
#include <filesystem>
#include <unistd.h>

int main()
{
    const auto folder = std::filesystem::temp_directory_path() / ("qv-bench-course-" + std::to_string(::getpid()));
    std::vector<double> times;
    int failures = 0;
    for (int round = 0; round < 6; ++round) {
        std::filesystem::remove_all(folder);
        const ChildRun run = runChild({QV_BENCH_COURSE_TOOL, "build", QV_BENCH_DEMO_SOURCE, folder.string()});
        failures += run.ok ? 0 : 1;
        if (round > 0)   // the first round fills the page cache
            times.push_back(run.microseconds);
    }
    std::filesystem::remove_all(folder);
    if (failures)
        std::fprintf(stderr, "course build: %d runs did not end with code 0\n", failures);
    const BenchSummary s = BenchSummary::of(times);
    benchRow("demo course: build the volume from source (course tool)", benchDuration(s.median), benchDuration(s.fastest), "5 x 1");
    return 0;
}
