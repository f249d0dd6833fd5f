#pragma once
#include "authoring/CourseSource.h"
#include "authoring/SourceError.h"
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The course files of a media volume, made from a source with the course library's writers:
// the marker, the course map, every script (help items in both help folders), the key-step file
// and the three search files. Paths are relative to the volume folder, with "/".
class VolumeBuilder {
public:
    static constexpr const char* kMediaRoot = "brindlemath/";
    using Files = std::map<std::string, std::string>;

    // Nothing is returned when the source has faults that stop a build; they go to errors.
    static Files build(const CourseSource& source, std::vector<SourceError>& errors);

    // Writes the files below the volume folder, each atomically, and removes script files of
    // the course folders that the build did not write, so that the volume holds the source's
    // course and nothing older. Pictures and speech are left alone.
    static bool write(const Files& files, const std::filesystem::path& volume, std::string& error);

    // A path below MediaRoot in the course's spelling ("mathdemo\database\...") as a volume path.
    static std::string volumePath(const std::string& mediaPath);
};
