#pragma once
// The colour theme of each subject area (0 = plain, 1..4 = the four subject areas), so that
// backgrounds, staff rooms and menus of one subject match.

#include "pictures/DemoPalette.h"

namespace demo_media {

struct SubjectColours {
    Ink strong;  // borders, bands
    Ink shade;   // darker edges
    QColor wash; // light tint for large areas
};

SubjectColours subjectColours(int subject);

}  // namespace demo_media
