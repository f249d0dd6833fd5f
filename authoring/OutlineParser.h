#pragma once
#include "authoring/CourseOutline.h"
#include "authoring/SourceError.h"
#include <string>
#include <string_view>
#include <vector>

// Reads the outline file of a course source (format in authoring/README.md). Every fault is
// collected with its line, so an author sees them all at once.
class OutlineParser {
public:
    struct Result {
        CourseOutline outline;
        std::vector<SourceError> errors;
        bool ok() const { return errors.empty(); }
    };
    static Result parse(std::string_view utf8, const std::string& fileName);
};
