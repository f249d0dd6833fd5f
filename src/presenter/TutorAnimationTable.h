#pragma once
#include <optional>
#include <string>

// The animations each tutor knows: name, number, milliseconds per frame and frame count.
struct TutorAnimation {
    const char* name;
    int number;
    int speed;
    int frames;
};

// The animation of the subject area's tutor (1 Vav, 2 Zud, 3 Raz and Vaz, 4 and above Ziv) with
// that name, compared in lower case; nothing when the tutor does not know it.
std::optional<TutorAnimation> findTutorAnimation(int subjectArea, const std::string& name);
