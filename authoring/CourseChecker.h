#pragma once
#include "authoring/CourseSource.h"
#include "authoring/SourceError.h"
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Finds what would break a run of a course: the tree's shape and the menu limits, the rule the
// exam builder relies on (for every tier, two questions of the tier per learning point of the
// tier and at least three learning points per subject area), unknown commands and wrong
// argument counts, loops, labels, hot spots, unclosed "#" runs, the engines' table limits, and
// pictures, sounds, help items, links and key steps that do not exist.
class CourseChecker {
public:
    // How the program uses a media file the scripts name.
    enum class MediaUse { Picture, Sound };
    // What the program would meet reading it.
    struct MediaFault {
        bool missing = false;   // no such file: the message is the checker's own
        std::string message;    // otherwise what is wrong, after the file's name ("is a folder")
        bool warning = false;
    };

    struct Options {
        // Whether a file below MediaRoot exists ("mathdemo\pictures\x.bmp"). Unset (and no
        // mediaFault): pictures are not checked, and sounds only against the outline's speech list.
        std::function<bool(const std::string&)> mediaExists;
        // What is wrong with a media file below MediaRoot, nothing when the program can use it.
        // When set it stands in for mediaExists.
        std::function<std::optional<MediaFault>(const std::string&, MediaUse)> mediaFault;
        // Whether the tutor of a subject area (1-4) knows an animation name, in any letter case, as
        // the program's tutor tables answer it. Unset: animation names are not looked at.
        std::function<bool(int, const std::string&)> animationKnown;
        // How a leaf's script is named in messages; unset: its source file.
        std::function<std::string(const OutlineNode&)> scriptName;
        // The file faults of the tree are told against: the outline, or a volume's course map.
        std::string outlineName = CourseSource::kOutlineFile;
    };

    static std::vector<SourceError> check(const CourseSource& source, const Options& options);
};
