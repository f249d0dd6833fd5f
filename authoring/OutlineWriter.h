#pragma once
#include "authoring/CourseOutline.h"
#include <string>

// Writes an outline in the spelling OutlineParser reads, so that parsing the text gives the same
// outline back. Defaults (tiers HIF, the usual script file names, nextFreeId one above the largest
// script ID, zero reserved values) are left out to keep the file readable.
class OutlineWriter {
public:
    static std::string write(const CourseOutline& outline);
};
