#pragma once
#include "authoring/CourseOutline.h"
#include "authoring/SourceError.h"
#include <vector>

// The search lists given as they stand (a volume's search files, or "search" lists spelled out in
// an outline) against the course: the index opens a path blindly, so every path must name a
// learning point of the four subject areas under the very title the list shows, and a keyword
// must lead somewhere.
class SearchFileCheck {
public:
    static std::vector<SourceError> check(const CourseOutline& outline);
};
