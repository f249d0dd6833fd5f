#pragma once
#include "course/CourseMap.h"
#include <string>

struct TestEnvironment;

// A small course made in code for the topic menu. For a Foundation learner:
//   1 Number:   1 Fractions: 1 Adding (two learning points; a third is Higher only),
//                            2 Surds (Higher only: absent from the menu), 3 Rounding (one);
//               2 Decimals (a Higher-only group: grey);  3 Empty (no topics: grey)
//   2 Algebra:  1 Equations: 1 Linear (two learning points)
//   3 Shape     (nothing in it: grey)
//   4 Data:     1 Averages: 1 Mean (one learning point)
// Every learning point is followed by two questions; a help branch comes last.
struct MenuCourse {
    MenuCourse();
    void install(TestEnvironment& env) const;
    // Node number of a learning point by caption.
    int node(const std::string& caption) const;

    CourseMap map;

private:
    void add(int level, int type, int scriptId, const std::string& caption, int tierMask);
    void learningPoint(int scriptId, const std::string& caption, int tierMask);
};

// Program texts "T1" ... "T300", so that a test sees which text was used.
std::string numberedProgramTexts();
