#pragma once
#include "presenter/TutorDefinition.h"

// The tutor of a learning point's subject area: 1 Vav, 2 Zud, 3 Raz and Vaz, 4 and above Ziv
// (below 1, Vav). The definitions live for the whole run.
const TutorDefinition& tutorOfSubjectArea(int subjectArea);
