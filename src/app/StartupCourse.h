#pragma once
#include "core/CourseRun.h"

struct Services;

// The course as the program sees it before the course catalogue is part of it: no items, so every
// run ends at once on the topic menu. Replaced by the catalogue's own implementation.
class StartupCourse : public CourseRun {
public:
    explicit StartupCourse(Services&) {}
    int getDatabaseInformation(int, int, bool) override { return 0; }
    int questionToggleOfCurrentOption() override { return 0; }
    void createExam() override {}
    void getExamScript() override {}
    int examPosition() override { return 17; }
    void saveSearches() override {}
    void restoreSearches() override {}
    void getIndexScript() override {}
    void getIndexQScript() override {}
    void newUserProfile() override {}
    void createCStructure() override {}
    int getUserProfile(const std::string&) override { return 0; }
    bool askToSaveDataFirst() override { return true; }
};
