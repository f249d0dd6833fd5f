#pragma once
#include "course/CourseCatalogue.h"
#include "presenter/CourseLinks.h"

class CourseDataBase;

// A learning-point window's view of the course catalogue: the docked window follows the course
// walk, the floating one the index position.
class CatalogueLinks : public CourseLinks {
public:
    CatalogueLinks(CourseDataBase& course, CourseCatalogue::Presenter presenter) : course_(course), presenter_(presenter) {}
    bool setIndexAccessUsingText(const std::string& reference, int* tierMask) override;
    int subjectArea() override;
    std::string keyStepTitle(int n) override;

private:
    CourseDataBase& course_;
    CourseCatalogue::Presenter presenter_;
};
