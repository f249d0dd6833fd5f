#pragma once
#include "authoring/CourseSource.h"
#include "authoring/FaultReport.h"
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// A course read for checking, from a volume or a source, with where its pictures are.
struct CheckedCourse {
    std::optional<CourseSource> source;
    std::filesystem::path sourceFolder;                 // empty for a volume
    std::optional<std::filesystem::path> mediaRoot;     // pictures and sounds, when known
    std::function<std::string(const OutlineNode&)> scriptName;

    // Faults of a source are shown below its folder, a volume's by their path below MediaRoot.
    static std::filesystem::path reportFolder(const std::filesystem::path& target);
    // Reads the course; its faults go to the report. Nothing when it cannot be checked: then
    // `understood` is false when the target is neither a volume nor a source (said on stderr).
    static std::optional<CheckedCourse> load(const std::filesystem::path& target,
                                             const std::optional<std::filesystem::path>& media, FaultReport& report,
                                             bool& understood);
    // A check command's whole run: reads the course (faults of reading counted like the rest),
    // hands it to `checks`, which adds its faults to the report and returns what the closing
    // count line should add, and prints that line. 1 when any fault is an error or the target is
    // not a course, else 0.
    using Checks = std::function<std::string(const CheckedCourse&, FaultReport&)>;
    static int run(const std::filesystem::path& target, const std::optional<std::filesystem::path>& media,
                   std::FILE* out, const Checks& checks);
};

// "check VOLUME_OR_SOURCE [--media VOLUME_DIR]": every check over the course, every fault printed
// to `out` and counted, the count line last. 1 when any fault is an error (or the target is not
// a course), else 0.
int checkCourse(const std::filesystem::path& target, const std::optional<std::filesystem::path>& media,
                std::FILE* out = stdout);
