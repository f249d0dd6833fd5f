// An exam saved in a learner file and opened again, from the command line or with File > Open:
// it carries on at the saved question with the clock running from the saved seconds. Opening
// another learner file during an exam ends that exam's clock: the desk shows the clock of the
// learner file that is open, and only that.
#include "ExamSitting.h"
#include "ProgramFixture.h"
#include "app/WorkArea.h"
#include "course/CourseTree.h"
#include "course/LearnerFileCommands.h"
#include "course/LearnerRecord.h"
#include "course/ScriptFile.h"
#include "presenter/frmIndex.h"
#include <QAction>
#include <array>
#include <ostream>
#include <string>

using namespace e2e;

namespace {

enum class Reopened { CommandLine, FileOpenAtTheMenu, FileOpenDuringAnotherExam };

struct SavedExam {
    const char* name;
    int questionsDone;  // before the save
    Reopened way;
};
void PrintTo(const SavedExam& c, std::ostream* os) { *os << c.name; }

class ResumeSavedExam : public WholeProgram, public ::testing::WithParamInterface<SavedExam> {
protected:
    fs::path file(const char* name) const { return fs::path(scratch.path().toStdString()) / name; }

    void startExam(int knownQuestions)
    {
        ASSERT_TRUE(drawExamStartingWith(*this, knownQuestions, anyKnownQuestion));
        menuToTop();
        clickMenuLine(wholeCourseLine());
        go(kExam);
        ASSERT_EQ(session().runMode, 3);
        ASSERT_EQ(session().runState, "Q");
    }
    // File > Open, saying No to saving the learner on screen first.
    void openWithFileOpen(const fs::path& path)
    {
        if (session().dataDirty == kTrue) {
            prompter.queue(PromptAnswer::No);
            ++saveQuestions;
        }
        fileDialogs.queue(path);
        window->findChild<QAction*>(QStringLiteral("mnuFileOpen"))->trigger();
        run(300);
    }
    void saveAs(const fs::path& path)
    {
        fileDialogs.queue(path);
        ASSERT_TRUE(course->fileCommands().fileSaveAs());
    }
    size_t saveQuestions = 0;

    // What the desk shows is what the open record holds.
    void expectClock(int seconds)
    {
        EXPECT_EQ(session().examSecondsLeft, seconds);
        EXPECT_EQ(window->workArea().clockSeconds(), seconds);
    }
};

TEST_P(ResumeSavedExam, CarriesOnAtTheSavedQuestionWithTheSavedTime)
{
    const SavedExam& c = GetParam();
    startAsNewPupil();
    startExam(c.questionsDone + 1);
    const LearnerRecord& sat = course->record();
    for (int done = 1; done <= c.questionsDone; ++done) {
        for (const std::string& block : rightExamAnswersAt(*this, done))
            giveExamAnswer(*this, block);
        ASSERT_TRUE(question().engine().questionDone());
        clickActionIcon();
    }
    runSeconds(40);
    const int secondsSaved = session().examSecondsLeft;
    ASSERT_GT(secondsSaved, 2600);
    ASSERT_LE(secondsSaved, 2660);
    const int position = sat.examPosition;
    ASSERT_EQ(position, c.questionsDone + 1);
    const auto questions = sat.examQuestions;
    const auto results = sat.examResults;
    const fs::path saved = file("exam.QVM");
    saveAs(saved);

    // Another day: the program starts again.
    closeProgram();
    resetSession();
    buildProgram();
    switch (c.way) {
    case Reopened::CommandLine:
        window->startUp(saved.string());
        run(300);
        break;
    case Reopened::FileOpenAtTheMenu:
        startAsNewPupil();
        openWithFileOpen(saved);
        break;
    case Reopened::FileOpenDuringAnotherExam:
        startAsNewPupil();
        startExam(1);
        runSeconds(100);
        openWithFileOpen(saved);
        break;
    }

    const LearnerRecord& record = course->record(); // the new program's
    EXPECT_EQ(prompter.shown.size(), saveQuestions) << "no message but the question whether to save";
    EXPECT_EQ(session().dataFilePath, saved.string());
    EXPECT_EQ(session().runMode, 3);
    ASSERT_EQ(session().runState, "Q");
    ASSERT_TRUE(window->questionVisible());
    EXPECT_FALSE(window->topicMenuShown());
    EXPECT_EQ(record.examQuestions, questions);
    EXPECT_EQ(record.examResults, results);
    EXPECT_EQ(record.examPosition, position);
    EXPECT_EQ(session().scriptPath, ScriptFile::path(kQuestion, questions[static_cast<size_t>(position - 1)]));
    EXPECT_FALSE(window->utilityAction(frmIndex::kUtility)->isEnabled());
    expectClock(secondsSaved);
    runSeconds(5);
    expectClock(secondsSaved - 5);

    // The resumed exam is sat on as before.
    for (const std::string& block : rightExamAnswersAt(*this, position))
        giveExamAnswer(*this, block);
    ASSERT_TRUE(question().engine().questionDone());
    clickActionIcon();
    EXPECT_EQ(record.examPosition, position + 1);
    EXPECT_FLOAT_EQ(record.examResults[static_cast<size_t>(position - 1)], 100.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ResumeSavedExam,
    ::testing::Values(SavedExam{"FirstQuestionFromTheCommandLine", 0, Reopened::CommandLine},
                      SavedExam{"SecondQuestionFromTheCommandLine", 1, Reopened::CommandLine},
                      SavedExam{"SecondQuestionWithFileOpen", 1, Reopened::FileOpenAtTheMenu},
                      SavedExam{"FirstQuestionWithFileOpenDuringAnotherExam", 0, Reopened::FileOpenDuringAnotherExam}),
    [](const ::testing::TestParamInfo<SavedExam>& info) { return std::string(info.param.name); });

// A testing run saved earlier is opened in the middle of an exam: the exam's clock stops and
// leaves the desk, and the exam never runs out under the testing run.
TEST_F(ResumeSavedExam, OpeningAnotherLearnerFileStopsTheExamClock)
{
    startAsNewPupil();
    openMenuPath({"Algebra", "Expressions", "Substitution"});
    clickMenuLine(menuLine("Substituting into a formula"));
    go(kTesting);
    ASSERT_TRUE(window->questionVisible());
    const fs::path testing = file("testing.QVM");
    saveAs(testing);
    window->returnAction()->trigger();
    run(200);
    ASSERT_TRUE(window->topicMenuShown());

    startExam(1);
    runSeconds(20);
    expectClock(2680);

    openWithFileOpen(testing);
    EXPECT_EQ(session().runMode, 2);
    ASSERT_EQ(session().runState, "Q");
    ASSERT_TRUE(window->questionVisible());
    expectClock(-1);
    const int shown = modalHost.shownCount;
    runSeconds(2700);
    EXPECT_EQ(modalHost.shownCount, shown) << "no exam-over window";
    EXPECT_EQ(session().runState, "Q");
    expectClock(-1);
}

} // namespace
