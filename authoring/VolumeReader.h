#pragma once
#include "authoring/CourseSource.h"
#include "authoring/SourceError.h"
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Reads the course of a media volume back into a source: the course map becomes the outline,
// every script a source script, the key-step file the key-step list, and the search files either
// keywords on the learning points or, when those would not give the same files, search lists
// spelled out. What cannot come back (a cut-off script, bytes the program ignores) is reported
// as a warning.
class VolumeReader {
public:
    // MediaRoot of a folder: the folder itself when it holds the marker, else its "brindlemath"
    // folder when that holds the marker.
    static std::optional<std::filesystem::path> mediaRoot(const std::filesystem::path& folder);

    // Why the volume is read: to dump it (what is missing is left out of the source and built
    // anew) or to check it (what is missing is a fault the program meets). A file that is not a
    // regular readable file inside the volume is an error either way.
    enum class Use { Dump, Check };

    // Nothing when the course map cannot be read; the reason goes to errors.
    static std::optional<CourseSource> read(const std::filesystem::path& mediaRoot, std::vector<SourceError>& errors,
                                            Use use = Use::Dump);

    // The sound files the scripts play, comma-separated: speech sentences are not stored in a
    // volume, so a dump lists what an author has to give sentences for.
    static std::string soundNames(const std::map<std::string, std::string>& scripts);
};
