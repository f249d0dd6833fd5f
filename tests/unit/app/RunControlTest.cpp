/*
 * Drives the main window, frmBackground, through whole runs using placeholder presenters, a
 * fixture course and the test environment's doubles. The fixture course answers walk queries from
 * a fixed node list, counts save questions and records the learner files it is asked to open; each
 * presenter keeps the script it loaded. Each fixture test starts from a fresh start-up with
 * program texts "T1" to "T300" and a located volume. It picks a run mode through the modal host,
 * as the topic menu would, then calls the window's run steps and checks the global session state,
 * positions, menu actions and prompts.
 */
#include "app/PlaceholderWindows.h"
#include "app/WorkArea.h"
#include "app/frmBackground.h"
#include "core/CourseRun.h"
#include "core/ProgramText.h"
#include "core/SessionState.h"
#include "support/QtTestApp.h"
#include "support/TestEnvironment.h"
#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A small course laid out as the walk sees it: node numbers in walk order with their type
// (3 learning point, 2 question). Two learning points, each followed by its two questions.
class FixtureCourse : public CourseRun {
public:
    struct Node {
        int number;
        int type;
    };
    std::vector<Node> nodes{{2, 3}, {3, 2}, {4, 2}, {5, 3}, {6, 2}, {7, 2}};
    int toggle = 0;
    bool saveAnswer = true;
    bool saveLeavesDirty = false;
    int saveQuestions = 0;
    int examAt = 1;
    std::vector<std::string> opened;

    // Finds the next node of the given type after start, or the nearest one before it when
    // backwards; a start of 1 means from the beginning. For example, forward from 3 for type 3
    // skips node 4 and returns 5, and backward from 5 for type 3 returns 2. Returns 0 when no node
    // qualifies, and only a found node changes currentScript.
    int getDatabaseInformation(int start, int type, bool backwards) override
    {
        if (backwards) {
            for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
                if (it->number < start && it->type == type)
                    return found(it->number);
            return 0;
        }
        for (const Node& n : nodes)
            if ((start == 1 || n.number > start) && n.type == type)
                return found(n.number);
        return 0;
    }
    int questionToggleOfCurrentOption() override { return toggle; }
    // Each new exam restarts the counter, so an exam's first question gets "exam 1".
    void createExam() override { examAt = 1; }
    void getExamScript() override
    {
        // The counter moves on with each fetch, so successive exam questions load "exam 1", "exam
        // 2" and so on.
        session().currentScript = "exam " + std::to_string(examAt++) + "\r\n";
    }
    int examPosition() override { return examAt; }
    void saveSearches() override {}
    void restoreSearches() override {}
    bool getIndexScript() override
    {
        // With indexNamesAnItem false nothing is loaded and currentScript keeps whatever it held
        // before, which NothingOpensWhereTheIndexNamesNoItem relies on.
        if (!indexNamesAnItem)
            return false;
        session().currentScript = "index LP\r\n";
        return true;
    }
    bool getIndexQScript() override
    {
        if (!indexNamesAnItem)
            return false;
        session().currentScript = "index Q\r\n";
        return true;
    }
    bool indexNamesAnItem = true;
    void newUserProfile() override {}
    void createCStructure() override {}
    int getUserProfile(const std::string& path) override
    {
        opened.push_back(path);
        return 0;
    }
    std::array<std::int16_t, 27> placements{};
    std::array<std::int16_t, 27>* utilityPlacement() override { return &placements; }
    // Counts every save question. A yes clears dataDirty unless saveLeavesDirty is set, which
    // stands for a cancelled Save As, so the caller still sees the data unsaved.
    bool askToSaveDataFirst() override
    {
        ++saveQuestions;
        if (saveAnswer && !saveLeavesDirty)
            session().dataDirty = kFalse;
        return saveAnswer;
    }

private:
    // Each found node loads a script that names its number, which the tests compare with what the
    // presenters show.
    int found(int number)
    {
        session().currentScript = "script " + std::to_string(number) + "\r\n";
        return number;
    }
};

// The stand-ins, plus a plain window for the calculator utility.
class FactoryWithCalculator : public PlaceholderWindowFactory {
public:
    // Only utility 0 gets a window, a plain tool window of 114 by 197; every other number gets
    // nullptr.
    QWidget* createUtilityWindow(int utility, QWidget* owner) override
    {
        if (utility != 0)
            return nullptr;
        auto* w = new QWidget(owner, Qt::Tool);
        w->resize(114, 197);
        return w;
    }
};

class RunControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureQtApplication();
        env = std::make_unique<TestEnvironment>();
        // Program text n reads "Tn", so any caption or prompt can be traced back to its text
        // number, such as T61 for the window title.
        std::string texts;
        for (int i = 1; i <= 300; ++i)
            texts += "T" + std::to_string(i) + "\r\n";
        env->useProgramTexts(texts);
        env->makeVolume();
        window = std::make_unique<frmBackground>(env->services, course, factory);
        window->show();
        window->startUp("");
        // No action is queued, so the scripted host only hides that dialog and each test begins
        // with it closed.
        env->scheduler.advance(5); // the new-learner dialog, one tick after start-up
    }
    void TearDown() override
    {
        // The window goes before the environment, whose services it points at.
        window.reset();
        env.reset();
    }

    // Starts a run the way the topic menu does, with the run-mode dialog answering `mode`.
    void startRun(int mode)
    {
        // One queued action per modal window, so this one sets runMode inside the very dialog that
        // showRunMode opens next.
        env->modalHost.queue([mode](QWidget&) { session().runMode = static_cast<std::int16_t>(mode); });
        window->showRunMode();
    }
    // Gives nullptr when no presenter is loaded or it is of another type, which the tests assert
    // before using it.
    PlaceholderPresenter* lp() { return dynamic_cast<PlaceholderPresenter*>(window->learningPoint()); }
    PlaceholderPresenter* q() { return dynamic_cast<PlaceholderPresenter*>(window->question()); }

    FixtureCourse course;
    FactoryWithCalculator factory;
    std::unique_ptr<TestEnvironment> env;
    std::unique_ptr<frmBackground> window;
};

} // namespace

TEST_F(RunControlTest, FreshStartShowsTopicMenuThenNewLearnerDialog)
{
    EXPECT_EQ(session().runState, "options");
    EXPECT_TRUE(window->topicMenuShown());
    EXPECT_FALSE(window->returnAction()->isEnabled());
    EXPECT_EQ(env->modalHost.shownCount, 1); // the new-learner dialog came from Timer1
    EXPECT_EQ(window->windowTitle(), "T61");
    for (int u = 0; u < 6; ++u)
        EXPECT_EQ(window->utilityAvailable(u), kFalse);
}

TEST_F(RunControlTest, TrainingGoesLearningPointQuestionLearningPoint)
{
    startRun(1);
    EXPECT_EQ(session().runState, "LP");
    // The first learning point in walk order is node 2, so its presenter holds the fixture's
    // "script 2".
    EXPECT_EQ(session().currentNode, 2);
    ASSERT_NE(lp(), nullptr);
    EXPECT_EQ(lp()->script(), "script 2\r\n");
    EXPECT_TRUE(window->learningPointVisible());
    // x 12 is the left docking column; a question placed beside its learning point goes to x 290.
    EXPECT_EQ(lp()->pos(), QPoint(12, 63));
    EXPECT_FALSE(window->topicMenuShown());
    EXPECT_TRUE(window->printAction()->isEnabled());
    EXPECT_TRUE(window->returnAction()->isEnabled());
    EXPECT_EQ(window->utilityAvailable(5), kTrue);

    window->executeProgram("LP"); // Do Question
    EXPECT_EQ(session().runState, "Q");
    // With toggle 0 the first question after the learning point is taken, node 3;
    // SecondQuestionWhenToggleSaysSo sets toggle 1 to get node 4.
    EXPECT_EQ(session().currentNode, 3);
    ASSERT_NE(q(), nullptr);
    EXPECT_EQ(q()->script(), "script 3\r\n");
    EXPECT_TRUE(window->questionVisible());
    EXPECT_EQ(q()->pos(), QPoint(290, 63)); // beside its learning point
    EXPECT_TRUE(window->learningPointVisible());
    EXPECT_EQ(q()->commandRuns, 1);

    window->executeProgram("Q"); // question finished
    EXPECT_EQ(session().runState, "LP");
    // Finishing question 3 moves on to the next learning point after it, node 5, and hides the
    // question.
    EXPECT_EQ(session().currentNode, 5);
    EXPECT_FALSE(window->questionVisible());
    EXPECT_EQ(session().questionShown, kFalse);
    EXPECT_EQ(lp()->script(), "script 5\r\n");
}

TEST_F(RunControlTest, SecondQuestionWhenToggleSaysSo)
{
    course.toggle = 1;
    startRun(1);
    window->executeProgram("LP");
    EXPECT_EQ(session().currentNode, 4);
    EXPECT_EQ(q()->script(), "script 4\r\n");
}

TEST_F(RunControlTest, TestingGoesQuestionToQuestion)
{
    startRun(2);
    EXPECT_EQ(session().runState, "Q");
    EXPECT_EQ(session().scoreView, 2);
    // Testing starts at the first question, node 3, and docks it in the left column because no
    // learning point is on show.
    EXPECT_EQ(session().currentNode, 3);
    EXPECT_EQ(q()->pos(), QPoint(12, 63));
    EXPECT_FALSE(window->learningPointVisible());
    EXPECT_FALSE(window->printAction()->isEnabled());

    window->executeProgram("Q");
    EXPECT_EQ(session().runState, "Q");
    EXPECT_EQ(session().currentNode, 6);
    EXPECT_EQ(q()->script(), "script 6\r\n");
}

TEST_F(RunControlTest, ExhaustedWalkReturnsToTopicMenu)
{
    startRun(2);
    window->executeProgram("Q");
    window->executeProgram("Q"); // no learning point after node 6
    EXPECT_EQ(session().runState, "options");
    EXPECT_TRUE(window->topicMenuShown());
    EXPECT_FALSE(window->questionVisible());
    EXPECT_EQ(window->learningPoint(), nullptr); // unloaded
    EXPECT_EQ(session().lpShown, kFalse);
    EXPECT_EQ(session().questionShown, kFalse);
    EXPECT_FALSE(window->printAction()->isEnabled());
    EXPECT_FALSE(window->returnAction()->isEnabled());

    // Training through learning points 2 and 5; finishing the question after node 5 ends the walk
    // in the same way as testing did.
    startRun(1);
    window->executeProgram("LP");
    window->executeProgram("Q");
    window->executeProgram("LP");
    window->executeProgram("Q"); // past the last learning point
    EXPECT_EQ(session().runState, "options");
    EXPECT_FALSE(window->questionVisible());
    EXPECT_EQ(window->learningPoint(), nullptr);
    EXPECT_FALSE(window->printAction()->isEnabled());
}

TEST_F(RunControlTest, CancelledRunModeKeepsTheOldMode)
{
    session().runMode = 2;
    // The dialog leaves runMode at 0, as a cancel would; the earlier mode 2 comes back and no run
    // starts.
    env->modalHost.queue([](QWidget&) { session().runMode = 0; });
    window->showRunMode();
    EXPECT_EQ(session().runMode, 2);
    EXPECT_EQ(session().runState, "options");
}

TEST_F(RunControlTest, ExamKeepsIndexDisabledAndRunsTheClock)
{
    startRun(3);
    EXPECT_EQ(session().runState, "Q");
    // An exam's clock starts at 2700 seconds, and three seconds on the manual scheduler take it
    // down to 2697.
    EXPECT_EQ(session().examSecondsLeft, 2700);
    for (int u = 0; u < 5; ++u)
        EXPECT_EQ(window->utilityAvailable(u), kTrue) << u;
    // Utility 5, which training enables, stays off for the whole exam, both as availability and as
    // its menu action.
    EXPECT_EQ(window->utilityAvailable(5), kFalse);
    EXPECT_FALSE(window->utilityAction(5)->isEnabled());
    EXPECT_EQ(q()->script(), "exam 1\r\n");
    env->scheduler.advance(3000);
    EXPECT_EQ(session().examSecondsLeft, 2697);

    window->mnureturn_click();
    EXPECT_EQ(session().runState, "options");
    // Returning to the menu stops the clock, which leaves the seconds at -1.
    EXPECT_EQ(session().examSecondsLeft, -1);
}

TEST_F(RunControlTest, ReturnToMenuOnTopicMenuWithUnsavedDataCancelled)
{
    session().dataDirty = kTrue;
    course.saveAnswer = false;
    window->mnureturn_click();
    // With unsaved data on the topic menu, return asks the save question once; refusing keeps the
    // program running on the menu.
    EXPECT_EQ(course.saveQuestions, 1);
    EXPECT_FALSE(env->programExit.exitRequested());
    EXPECT_TRUE(window->topicMenuShown());

    course.saveAnswer = true;
    window->mnureturn_click(); // no launcher beside the program: the program just ends
    EXPECT_TRUE(env->programExit.exitRequested());
}

TEST_F(RunControlTest, ReturnToMenuDuringARun)
{
    startRun(1);
    PlaceholderPresenter* shown = lp();
    window->mnureturn_click();
    EXPECT_EQ(session().runState, "options");
    EXPECT_TRUE(window->topicMenuShown());
    EXPECT_FALSE(env->programExit.exitRequested());
    (void)shown;
}

TEST_F(RunControlTest, ClosingWithUnsavedDataCanBeCancelled)
{
    session().dataDirty = kTrue;
    course.saveAnswer = false;
    // close() is refused while the save question is answered no or leaves the data unsaved, and
    // succeeds once the data is saved, which then requests the exit.
    EXPECT_FALSE(window->close());
    EXPECT_FALSE(env->programExit.exitRequested());
    course.saveAnswer = true;
    course.saveLeavesDirty = true; // Save As cancelled: still unsaved
    EXPECT_FALSE(window->close());
    course.saveLeavesDirty = false;
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(env->programExit.exitRequested());
}

TEST_F(RunControlTest, FloatingLearningPointReplacesFloatingQuestion)
{
    startRun(1);
    window->requestQ();
    ASSERT_NE(window->floatingQuestion(), nullptr);
    window->requestLP();
    // Only one floating window is open at a time: asking for a learning point removes the floating
    // question.
    EXPECT_EQ(window->floatingQuestion(), nullptr);
    ASSERT_NE(window->floatingLearningPoint(), nullptr);
    auto* floating = dynamic_cast<PlaceholderPresenter*>(window->floatingLearningPoint());
    // The floating window loads the index script, not the walk's script.
    EXPECT_EQ(floating->script(), "index LP\r\n");
    // The docked run is untouched.
    EXPECT_EQ(lp()->script(), "script 2\r\n");
    EXPECT_EQ(session().runState, "LP");
}

TEST_F(RunControlTest, TheFloatingWindowsCaptionsComeFromTheProgramTexts)
{
    startRun(1);
    window->requestLP();
    ASSERT_NE(window->floatingWindow(), nullptr);
    // The caption switches with each request, between program text 58 for a learning point and
    // text 285 for a question.
    EXPECT_EQ(window->floatingWindow()->windowTitle(), "T58");
    window->requestQ();
    EXPECT_EQ(window->floatingWindow()->windowTitle(), "T285");
    window->requestLP();
    EXPECT_EQ(window->floatingWindow()->windowTitle(), "T58");
}

TEST_F(RunControlTest, NothingOpensWhereTheIndexNamesNoItem)
{
    startRun(1);
    window->requestLP();
    ASSERT_NE(window->floatingLearningPoint(), nullptr);
    course.indexNamesAnItem = false;
    // A marker script, so the check below would show it if a failed request loaded it into the
    // floating window.
    session().currentScript = "script loaded last\r\n";
    env->prompter.shown.clear();

    EXPECT_FALSE(window->requestQ());
    EXPECT_EQ(window->floatingQuestion(), nullptr);
    EXPECT_FALSE(window->requestLP());
    auto* floating = dynamic_cast<PlaceholderPresenter*>(window->floatingLearningPoint());
    ASSERT_NE(floating, nullptr);
    EXPECT_EQ(floating->script(), "index LP\r\n") << "the learning point on show stays as it was";
    // Each failed request prompts once: T284 for the question, then T283 for the learning point.
    EXPECT_EQ(env->prompter.shown, (std::vector<std::string>{"T284", "T283"}));
}

// Once a learner has chosen a tier, the next new-learner dialog Timer1 opens (an opened learner
// file that never chose one) is the change-tier dialog, which asks before the marks are lost.
TEST_F(RunControlTest, Timer1OpensTheDialogInTheModeTheLastDialogLeft)
{
    std::vector<std::int16_t> modes;
    env->modalHost.queue([&](QWidget&) {
        // The first dialog runs with changeTierMode 0 and, confirming a tier, leaves the mode at
        // -1.
        modes.push_back(session().changeTierMode);
        session().learnerReady = kTrue; // a tier is confirmed, as the new-learner dialog does it
        session().changeTierMode = -1;
    });
    window->openNewLearnerDialog(kFalse);
    // Clearing learnerReady makes the state look like an opened file with no tier chosen, so
    // resumeFromOpenedFile leaves Timer1 pending.
    session().learnerReady = kFalse;
    env->modalHost.queue([&](QWidget&) { modes.push_back(session().changeTierMode); });
    window->resumeFromOpenedFile();
    EXPECT_TRUE(window->timer1Pending());
    env->scheduler.advance(5);
    // The second dialog therefore opened in mode -1, the change-tier mode.
    EXPECT_EQ(modes, (std::vector<std::int16_t>{0, -1}));
}

TEST_F(RunControlTest, LearningPointForQuestionSitsInTheRightColumn)
{
    startRun(2);
    window->showLPForQ();
    EXPECT_EQ(session().lpShown, kTrue);
    EXPECT_EQ(lp()->script(), "script 2\r\n");
    // Shown for a question during testing, the learning point docks in the right column at x 290.
    EXPECT_EQ(lp()->pos(), QPoint(290, 63));
}

TEST_F(RunControlTest, MaskPresentationPutsQuestionOverItsLearningPoint)
{
    session().maskPresentation = kTrue;
    startRun(1);
    window->executeProgram("LP");
    // With mask presentation the question docks at x 12, over its learning point; redockAll with
    // the mask off moves it back to 290.
    EXPECT_EQ(q()->pos(), QPoint(12, 63));
    session().maskPresentation = kFalse;
    window->redockAll();
    EXPECT_EQ(q()->pos(), QPoint(290, 63));
    EXPECT_EQ(window->questionLeft(), 290);
}

TEST_F(RunControlTest, ContextMenuWithoutCopyShowsOnlyWhatsThis)
{
    window->showContextMenu("207", "", false);
    for (int i = 0; i <= 10; ++i)
        EXPECT_FALSE(window->contextEntry(i)->isVisible()) << i;
    // Without copy only entry 11 of the context menu shows, and the first argument becomes the
    // help topic.
    EXPECT_TRUE(window->contextEntry(11)->isVisible());
    EXPECT_EQ(session().helpTopic, "207");
    window->contextMenu().hide();

    window->showContextMenu("3", "", true);
    EXPECT_TRUE(window->contextEntry(1)->isVisible());
    window->contextMenu().hide();

    session().clipboardTarget = 9;
    window->showContextMenu("3", "", false, true);
    ASSERT_FALSE(env->prompter.shown.empty());
    EXPECT_EQ(env->prompter.shown.back(), "Invalid CAF");
}

TEST(RunControlStartUp, LearnerFileFromCommandLineIsOpenedAndMissingVolumePrompts)
{
    ensureQtApplication();
    TestEnvironment env;
    std::string texts;
    for (int i = 1; i <= 300; ++i)
        texts += "T" + std::to_string(i) + "\r\n";
    env.useProgramTexts(texts);
    FixtureCourse course;
    PlaceholderWindowFactory factory;
    {
        frmBackground window(env.services, course, factory);
        // With no volume, start-up prompts once with Retry and Cancel; the queued Cancel ends the
        // program instead of looping. "T200 T61" is text 200 followed by text 61.
        env.prompter.queue(PromptAnswer::Cancel);
        window.startUp("ann.QVM");
        ASSERT_EQ(env.prompter.shown.size(), 1u);
        EXPECT_EQ(env.prompter.shown[0], "T200 T61");
        EXPECT_EQ(env.prompter.buttonsShown[0], PromptButtons::RetryCancel);
        EXPECT_TRUE(env.programExit.exitRequested());
    }
    env.makeVolume();
    frmBackground window(env.services, course, factory);
    window.startUp("ann.QVM");
    // Once the volume exists, the learner file named on the command line reaches getUserProfile
    // unchanged, and the fixture answers 0 for it.
    ASSERT_EQ(course.opened.size(), 1u);
    EXPECT_EQ(course.opened[0], "ann.QVM");
    EXPECT_EQ(session().dataFilePath, ""); // a file that did not open is not the learner's file
    EXPECT_TRUE(window.timer1Pending()); // not opened: a fresh start with the new-learner dialog due
}

TEST_F(RunControlTest, UtilityWindowRemembersItsPlacePerLayout)
{
    startRun(1); // training, side by side: layout 1
    window->utilityToggle(0);
    QWidget* calculator = window->utilityWindow(0);
    ASSERT_NE(calculator, nullptr);
    EXPECT_TRUE(calculator->isVisible());
    // While its window is open utility 0 is marked unavailable and its action is checked; the
    // learner closing it turns both back.
    EXPECT_EQ(window->utilityAvailable(0), kFalse);
    EXPECT_TRUE(window->utilityAction(0)->isChecked());
    const QPoint designPlace = calculator->pos();

    calculator->move(designPlace + QPoint(37, 21));
    calculator->close(); // closed by the learner
    EXPECT_EQ(window->utilityAvailable(0), kTrue);
    EXPECT_FALSE(window->utilityAction(0)->isChecked());

    window->utilityToggle(0);
    // Reopened in the same layout, the window comes back where the learner left it, not to its
    // design place.
    EXPECT_EQ(calculator->pos(), designPlace + QPoint(37, 21));
    window->utilityToggle(0);

    session().maskPresentation = kTrue; // the other layout: its own design place
    window->utilityToggle(0);
    EXPECT_NE(calculator->pos(), designPlace + QPoint(37, 21));
    // Mask presentation uses the other layout, so the window goes to that layout's own design
    // place, here 292 - 50 + 50 = 292 pixels to the right of the first one.
    EXPECT_EQ(calculator->pos().x() - designPlace.x(), 292 - 50 + 50);
}

TEST_F(RunControlTest, DoubleClickOnBareDeskDoesNothing)
{
    startRun(1);
    window->utilityToggle(-1); // the last mouse position is over no icon
    for (int u = 0; u < 6; ++u)
        EXPECT_EQ(window->utilityAvailable(u), kTrue);
    // No utility window was ever made.
    EXPECT_EQ(window->utilityWindow(0), nullptr);
}

TEST_F(RunControlTest, DisablingUtilitiesClosesOpenOnes)
{
    startRun(1);
    window->utilityToggle(0);
    ASSERT_TRUE(window->utilityWindow(0)->isVisible());
    window->mnureturn_click(); // back on the topic menu: utilities off
    // Back on the topic menu the open calculator is hidden and utility 0 is marked unavailable,
    // while the window object itself remains.
    EXPECT_FALSE(window->utilityWindow(0)->isVisible());
    EXPECT_EQ(window->utilityAvailable(0), kFalse);
}
