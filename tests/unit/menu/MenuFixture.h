#pragma once
#include "MenuCourse.h"
#include "core/SessionState.h"
#include "course/CourseDataBase.h"
#include "platform/FileDialogs.h"
#include "support/TestEnvironment.h"
#include <gtest/gtest.h>
#include <memory>

// The menu course on a scratch volume with a fresh Foundation learner whose ticks are all
// cleared, and program texts "T1" ... "T300".
class MenuFixture : public ::testing::Test {
protected:
    MenuFixture()
    {
        env.useProgramTexts(numberedProgramTexts());
        course.install(env);
        db = std::make_unique<CourseDataBase>(env.services, dialogs, session());
        db->newUserProfile();
        db->createCStructure();
        db->record().selectionTable.fill(0);
        session().dataDirty = kFalse;
    }

    SessionState& st() { return session(); }
    std::uint8_t byteAt(CoursePosition p) { return db->record().selection(p); }
    void setByte(CoursePosition p, std::uint8_t v) { db->record().setSelection(p, v); }
    // Books a mark for learning point p in run mode m, as the question window does.
    void mark(int m, CoursePosition p, float score, int weight)
    {
        db->scores().saveScore(m, p, score, weight, weight, db->catalogue().menuTables());
    }

    TestEnvironment env;
    MenuCourse course;
    ScriptedFileDialogs dialogs;
    std::unique_ptr<CourseDataBase> db;
};
