#pragma once
#include "authoring/CourseOutline.h"
#include "authoring/SourceError.h"
#include "authoring/check/MediaFileCheck.h"
#include <vector>

// The frames of the tutors that the course's learning points bring on, read as the program reads
// them. The tutor is drawn from these files on every learning point of his subject area, and a
// frame the program cannot read stops it there with Retry and Cancel, so each is an error.
namespace TutorFrameCheck {

std::vector<SourceError> check(const CourseOutline& outline, MediaFileCheck& media);

} // namespace TutorFrameCheck
