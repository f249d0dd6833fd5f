#include "app/CatalogueLinks.h"
#include "course/CourseDataBase.h"

bool CatalogueLinks::setIndexAccessUsingText(const std::string& reference, int* tierMask)
{
    return course_.catalogue().setIndexAccessUsingText(reference, tierMask);
}

int CatalogueLinks::subjectArea() { return course_.catalogue().getSubjectNumber(presenter_); }

std::string CatalogueLinks::keyStepTitle(int)
{
    return {}; // the key-step table joins with the key-steps viewer
}
