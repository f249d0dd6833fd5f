/*
 * Declares the question test fixture and the recording fakes it hands the engine in place of its
 * run control, course database, feedback and dialogs. Each fake turns calls into strings in a
 * calls vector, so tests can compare whole sequences. A few plain fields let a test choose what
 * the engine is told back. QuestionFixture owns one of each fake plus the environment, and the
 * engine it builds holds pointers to them.
 */
#pragma once
#include "support/TestEnvironment.h"
#include "core/SessionState.h"
#include "questions/FeedbackPresenter.h"
#include "questions/QuestionCourse.h"
#include "questions/QuestionDialogs.h"
#include "questions/QuestionEngine.h"
#include "questions/QuestionRunControl.h"
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

// An 8-bit picture of one colour (palette entry 1), optionally with a see-through border (entry 10).
std::string solidBmp(int width, int height, unsigned rgb, bool transparentBorder = false);
// Writes the question icons into a folder and points the program's pictures at it.
void writeQuestionIcons(const std::filesystem::path& folder);

struct RecordingRunControl : QuestionRunControl {
    std::vector<std::string> calls;
    // Utilities reported as open. openUtility adds to this set, so a later field finds the
    // calculator open and only focuses it.
    std::set<int> openUtilities;
    // The value learningPointShowing reports.
    bool lpShowing = false;
    void executeProgram(const std::string& from) override { calls.push_back("executeProgram " + from); }
    void closeGeneralUtils() override { calls.push_back("closeGeneralUtils"); }
    void showLPForQ() override { calls.push_back("showLPForQ"); }
    bool learningPointShowing() const override { return lpShowing; }
    bool utilityOpen(int u) const override { return openUtilities.count(u) != 0; }
    void openUtility(int u) override
    {
        calls.push_back("open " + std::to_string(u));
        openUtilities.insert(u);
    }
    void focusUtility(int u, bool takeBack) override
    {
        calls.push_back("focus " + std::to_string(u) + (takeBack ? " back" : ""));
    }
};

struct FakeCourse : QuestionCourse {
    int subject = 1;
    int nextLearningPoint = 7;   // what a look ahead finds; 0: nothing follows
    int otherQuestion = 12;      // the option's other question; 0: the walk finds none
    int toggle = 0;
    // Exam position; advanceExamPosition raises it by one.
    int exam = 1;
    std::vector<std::string> calls;
    int getSubjectNumber() override { return subject; }
    int getDatabaseInformation(int start, int type, bool backwards) override
    {
        calls.push_back("walk " + std::to_string(start) + "," + std::to_string(type) + (backwards ? ",back" : ""));
        // Type 3 gives nextLearningPoint, type 2 gives otherQuestion and any other type gives 0.
        // Each walk is recorded as "walk start,type", with ",back" added for backward walks.
        return type == 3 ? nextLearningPoint : type == 2 ? otherQuestion : 0;
    }
    void saveSearches() override { calls.push_back("saveSearches"); }
    void restoreSearches() override { calls.push_back("restoreSearches"); }
    int questionToggle() override { return toggle; }
    void setQuestionToggle(int v) override { toggle = v; }
    void saveScore(float mark, int weight, int tierWeight) override
    {
        // The mark is cut to an int, so 8.4 is recorded as 8.
        calls.push_back("saveScore " + std::to_string(static_cast<int>(mark)) + "," + std::to_string(weight) + "," +
                        std::to_string(tierWeight));
    }
    int examPosition() override { return exam; }
    void storeExamResult(float percent) override { calls.push_back("exam " + std::to_string(static_cast<int>(percent))); }
    void advanceExamPosition() override { ++exam; }
    // The last score booked ("saveScore ..." or "exam ..."), empty when none.
    std::string booking() const
    {
        // Scans from the newest call; rfind(prefix, 0) == 0 is a starts-with test.
        for (auto c = calls.rbegin(); c != calls.rend(); ++c)
            if (c->rfind("saveScore", 0) == 0 || c->rfind("exam ", 0) == 0)
                return *c;
        return {};
    }
};

struct RecordingFeedback : FeedbackPresenter {
    std::vector<std::string> texts;
    // The kind and the trailing int are dropped; only the text is kept.
    void showResult(Kind, const std::string& text, int) override { texts.push_back(text); }
};

struct RecordingDialogs : QuestionDialogs {
    std::vector<std::string> calls;
    bool goOn = false;
    void showGrade(float score, int weight) override
    {
        calls.push_back("grade " + std::to_string(static_cast<int>(score)) + "/" + std::to_string(weight));
        // Sets session().anotherQuestion from goOn, which is how the going-on tests make the
        // engine carry on to another question.
        session().anotherQuestion = vbool(goOn);
    }
    void showTakeABreak() override { calls.push_back("break"); }
};

struct QuestionFixture : ::testing::Test {
    TestEnvironment env;
    RecordingRunControl run;
    FakeCourse course;
    RecordingFeedback feedback;
    RecordingDialogs dialogs;
    // Declared last, so it is destroyed before the fakes whose pointers ports() gave it.
    std::unique_ptr<QuestionEngine> engine;

    QuestionFixture();
    QuestionPorts ports();
    // setScript, reset and processCommands.
    void runScript(const std::string& script);
    static std::string script(std::initializer_list<std::string> lines);
    // The pupil fills field n and submits once the click guard has passed.
    void type(int n, const std::string& text);
    // Advances the scheduler by 300 ms before submitting.
    void submit();
    std::vector<std::string> lineTexts();
    // Messages the environment's prompter has shown, in order.
    const std::vector<std::string>& shown() const { return env.prompter.shown; }
};
