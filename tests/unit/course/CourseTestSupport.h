#pragma once
#include "FixtureCourse.h"
#include "core/SessionState.h"
#include "course/CourseDataBase.h"
#include "course/LearnerRecord.h"
#include "platform/FileDialogs.h"
#include "support/TestEnvironment.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <memory>
#include <string>

// Program texts "T1" ... "T300", so that a test sees which text was shown.
std::string numberedTexts();

std::string readFile(const std::filesystem::path& path);
void writeFile(const std::filesystem::path& path, const std::string& bytes);
// A learner with something in every part of the learner file.
void fillLearner(LearnerRecord& r, SessionState& s);

// The fixture course installed on a scratch volume, with a fresh learner (Foundation tier).
class CourseTest : public ::testing::Test {
protected:
    void SetUp() override;

    SessionState& state() { return session(); }
    CourseCatalogue& catalogue() { return db->catalogue(); }
    // The caption of a node number, for readable failures.
    std::string caption(int node) { return node ? catalogue().tree().node(node).caption : "(none)"; }
    // Every node the walk yields from the root, in order.
    std::vector<int> walkAll(int wantedType);

    TestEnvironment env;
    FixtureCourse course;
    ScriptedFileDialogs dialogs;
    std::unique_ptr<CourseDataBase> db;
};
