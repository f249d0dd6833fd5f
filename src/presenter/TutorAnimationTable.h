#pragma once
#include "presenter/TutorDefinition.h"
#include <string>

// The animation of the subject area's tutor (1 Vav, 2 Zud, 3 Raz and Vaz, 4 and above Ziv) with
// that name, in any letter case and also with the tutor's own name in front ("VavWalking");
// nullptr when the tutor does not know it.
const TutorAnimationDef* findTutorAnimation(int subjectArea, const std::string& name);
