/*
 * Forwards each call to the course catalogue, passing the stored presenter for the subject number,
 * or to the shared key-step table.
 */
#include "app/CatalogueLinks.h"
#include "course/CourseDataBase.h"
#include "presenter/KeyStepTable.h"

bool CatalogueLinks::setIndexAccessUsingText(const std::string& reference, int* tierMask)
{
    return course_.catalogue().setIndexAccessUsingText(reference, tierMask);
}

int CatalogueLinks::subjectArea() { return course_.catalogue().getSubjectNumber(presenter_); }

std::string CatalogueLinks::keyStepTitle(int n) { return keyStepTable().title(n); }
