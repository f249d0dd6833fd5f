#pragma once
#include <cstdint>

// The colours of a raised word tile in each subject area's theme (&HBBGGRR).
struct SubjectTileColours {
    std::uint32_t face;
    std::uint32_t light;
    std::uint32_t shadow;
};

// Subjects 1 to 4; any other number gets the first subject's colours.
SubjectTileColours subjectTileColours(int subject);
