#pragma once
#include "authoring/CourseSource.h"
#include "authoring/SourceError.h"
#include <functional>
#include <string>
#include <vector>

// Finds what would break a run of a course: the tree's shape and the menu limits, the rule the
// exam builder relies on (for every tier, two questions of the tier per learning point of the
// tier and at least three learning points per subject area), unknown commands and wrong
// argument counts, loops, labels, hot spots, unclosed "#" runs, the engines' table limits, and
// pictures, sounds, help items, links and key steps that do not exist.
class CourseChecker {
public:
    struct Options {
        // Whether a file below MediaRoot exists ("mathdemo\pictures\x.bmp"). Unset: pictures
        // are not checked, and sounds only against the outline's speech list.
        std::function<bool(const std::string&)> mediaExists;
        // How a leaf's script is named in messages; unset: its source file.
        std::function<std::string(const OutlineNode&)> scriptName;
    };

    static std::vector<SourceError> check(const CourseSource& source, const Options& options);
};
