#pragma once
#include "authoring/CourseOutline.h"
#include "course/SearchFile.h"
#include <string>
#include <vector>

// The search files a course's keywords give. A keyword leads to every learning point that lists
// it and suits the tier, in course order, each named by its caption and its position as the
// index counts it; keywords are sorted by their bytes.
class SearchIndex {
public:
    struct Entry {
        int nodeIndex = 0;          // position in outline.nodes
        std::string path;           // "s,g,t,o"
    };
    // Learning points that can be reached from the index: items of a topic of one of the first
    // four subject areas, with their positions.
    static std::vector<Entry> reachableLearningPoints(const CourseOutline& outline);

    // tier: 1, 2 or 4.
    static std::vector<SearchKeyword> keywords(const CourseOutline& outline, int tier);
};
