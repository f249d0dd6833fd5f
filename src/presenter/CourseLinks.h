#pragma once
#include <string>

// What a learning point needs from the course catalogue and the key-step table.
class CourseLinks {
public:
    virtual ~CourseLinks() = default;
    // Selects the learning point named by a reference (subject-area digit + caption) for a later
    // requestLP; fills the found node's tier mask. The catalogue tells the pupil when it is missing.
    virtual bool setIndexAccessUsingText(const std::string& reference, int* tierMask) = 0;
    // Subject area (1-4) of the learning point this window shows; it picks tutor and background.
    virtual int subjectArea() = 0;
    // Title of key step n (n up to 9998) from the key-step table; empty when there is none.
    virtual std::string keyStepTitle(int n) = 0;
};
