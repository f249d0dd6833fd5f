// Writing and reading a learner file (in memory, and through the file system as a save does).
#include "BenchTimer.h"
#include "core/SessionState.h"
#include "course/AtomicFile.h"
#include "course/LearnerFile.h"
#include "course/LearnerRecord.h"
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

int main()
{
    // A default record and state are written, so the figures are for a learner file of that size,
    // which is printed below.
    LearnerRecord record;
    SessionState state;
    const std::string bytes = writeLearnerFile(record, state);
    std::fprintf(stderr, "learner file: %zu bytes\n", bytes.size());

    BenchTimer::run("learner file: write (memory)", 500, [&] { keep(writeLearnerFile(record, state)); });
    // Each read fills a fresh record and state, so no read starts from what the previous one left.
    BenchTimer::run("learner file: read (memory)", 500, [&] {
        LearnerRecord r;
        SessionState s;
        keep(readLearnerFile(bytes, r, s));
    });

    // The process id in the folder name keeps runs that happen at the same time apart.
    const auto folder = std::filesystem::temp_directory_path() / ("qv-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "learner.dat";
    BenchTimer::run("learner file: save to disk (write + rename)", 50, [&] {
        keep(writeFileAtomically(file, writeLearnerFile(record, state)));
    });
    BenchTimer::run("learner file: open from disk", 200, [&] {
        // Opening and reading the file is part of each operation, as well as decoding it.
        std::ifstream in(file, std::ios::binary);
        const std::string read((std::istreambuf_iterator<char>(in)), {});
        LearnerRecord r;
        SessionState s;
        keep(readLearnerFile(read, r, s));
    });
    // The temporary folder and the saved learner file are removed before exit.
    std::filesystem::remove_all(folder);
    return 0;
}
