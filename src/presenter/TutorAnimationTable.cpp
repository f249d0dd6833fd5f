/*
 * Looks the name up in the definition that tutorOfSubjectArea returns.
 */
#include "presenter/TutorAnimationTable.h"
#include "presenter/TutorTables.h"

const TutorAnimationDef* findTutorAnimation(int subjectArea, const std::string& name)
{
    return tutorOfSubjectArea(subjectArea).find(name);
}
