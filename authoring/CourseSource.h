#pragma once
#include "authoring/CourseOutline.h"
#include "authoring/SourceError.h"
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// A course source in memory: the outline and the text of every script, already in course bytes.
struct CourseSource {
    static constexpr const char* kOutlineFile = "course.outline";
    // The largest outline or source script read: far beyond any course, far below what would
    // exhaust the tool.
    static constexpr std::size_t kLargestFile = 16 * 1024 * 1024;

    CourseOutline outline;
    std::map<std::string, std::string> scripts;   // source-relative file name -> course bytes

    // Reads SOURCE/course.outline and the script file of every leaf. Faults go to errors; the
    // source is usable only when none was added.
    static CourseSource load(const std::filesystem::path& folder, std::vector<SourceError>& errors);
    // Reads an outline and its scripts from texts instead of files (tests, dump checks).
    static CourseSource fromTexts(const std::string& outlineText, const std::map<std::string, std::string>& scriptTexts,
                                  std::vector<SourceError>& errors);

    // The readable files of the source: the outline and one UTF-8 file per script.
    std::map<std::string, std::string> readableFiles() const;
    // Writes them below folder. False with a reason when a file cannot be written.
    bool save(const std::filesystem::path& folder, std::string& error) const;
};
