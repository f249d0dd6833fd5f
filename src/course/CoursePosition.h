#pragma once
#include <array>
#include <cstdint>

// A place in the course as the walk counts it: subject area s, group g, topic t, learning point o,
// each a 1-based sibling count with 0 standing for the level above.
struct CoursePosition {
    int s = 0;
    int g = 0;
    int t = 0;
    int o = 0;

    bool operator==(const CoursePosition&) const = default;

    // The learning point the walk stands on (walkCursor 1-4).
    static CoursePosition fromWalk(const std::array<std::int16_t, 5>& walkCursor)
    {
        return {walkCursor[1], walkCursor[2], walkCursor[3], walkCursor[4]};
    }
};
