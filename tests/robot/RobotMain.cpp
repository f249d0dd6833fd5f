// The pupil robot's command line: one seed per run, so that a crash or a sanitizer report ends
// only that seed (scripts/pupil-robot.sh runs the seeds and sums them up).
//   pupil_robot --seed N [--actions N] [--exclude CLASS,...] [--log FILE] [--list-classes]
#include "platform/graphics/ProgramFonts.h"
#include "robot/PupilRobot.h"
#include "robot/RobotProgram.h"
#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

namespace {
// The offscreen platform's notes about what it cannot do say nothing about the program.
void quietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Only notes with these two prefixes are dropped; every other message is formatted and printed
    // to stderr.
    if (message.startsWith(QLatin1String("This plugin does not support")) || message.startsWith(QLatin1String("QStandardPaths:")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

int usage()
{
    std::fputs("usage: pupil_robot --seed N [--actions N] [--exclude CLASS,...] [--log FILE] [--list-classes]\n", stderr);
    // Exit code 2 marks a wrong command line or a missing demo course, apart from 1 for a seed
    // that failed.
    return 2;
}
} // namespace

int main(int argc, char* argv[])
{
    robot::RobotOptions options;
    const char* logPath = nullptr;
    // Options may come in any order; an option that needs a value but is the last argument goes to
    // usage.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // Prints the classes and ends at once, without looking at any later argument.
        if (arg == "--list-classes") {
            for (const std::string& c : robot::PupilRobot::actionClasses())
                std::printf("%s\n", c.c_str());
            return 0;
        } else if (arg == "--seed" && hasValue) {
            options.seed = static_cast<unsigned>(std::stoul(argv[++i]));
        } else if (arg == "--actions" && hasValue) {
            options.actions = std::stoi(argv[++i]);
        } else if (arg == "--exclude" && hasValue) {
            const std::string list = argv[++i];
            std::size_t start = 0;
            // Empty pieces are skipped: "a,,b," leaves only "a" and "b".
            while (start <= list.size()) {
                const std::size_t comma = std::min(list.find(',', start), list.size());
                if (comma > start)
                    options.excluded.insert(list.substr(start, comma - start));
                start = comma + 1;
            }
        } else if (arg == "--log" && hasValue) {
            logPath = argv[++i];
        } else {
            return usage();
        }
    }
    if (!robot::RobotProgram::demoCourseBuilt()) {
        std::fputs("pupil_robot: the demo course has not been built\n", stderr);
        return 2;
    }
    // Set before QApplication is built, since the platform plugin is chosen when it is
    // constructed; the handler goes in first so the notes made during construction are already
    // filtered.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietPlatformNotes);
    QApplication app(argc, argv);
    ProgramFonts::load();
    // A log that cannot be opened leaves the pointer null, and the robot runs with no log.
    std::FILE* log = logPath ? std::fopen(logPath, "w") : nullptr;
    options.log = log;

    const auto started = std::chrono::steady_clock::now();
    bool passed = false;
    int done = 0;
    {
        robot::RobotProgram program;
        // The program's exam draws from the robot's seed, so one seed fixes both.
        program.examSeed = options.seed;
        program.start();
        robot::PupilRobot pupil(program, options);
        passed = pupil.run();
        done = pupil.actionsDone();
        program.stop();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (log)
        std::fclose(log);
    std::printf("seed %u %s: %d actions in %.1f s (%.0f actions/s)\n", options.seed, passed ? "passed" : "failed", done,
                seconds, seconds > 0 ? done / seconds : 0.0);
    return passed ? 0 : 1;
}
