// Coming back another day: the pupil is marked on one question in a testing run, starts another
// and saves the learner file while its question is showing, then leaves. The program started
// again with the file on its command line is at that question, and the topic menu shows the same
// scores.
#include "ProgramFixture.h"
#include <vector>

using namespace e2e;

TEST_F(WholeProgram, RestartWithTheLearnerFileCarriesOnWhereThePupilLeft)
{
    startAsNewPupil();
    openMenuPath({"Algebra", "Expressions", "Substitution"});
    clickMenuLine(menuLine("Substituting into a formula"));
    go(kTesting);
    ASSERT_EQ(currentCaption(), "Substituting numbers");
    answer({"22", "22"});  // the second part wrong
    ASSERT_TRUE(question().engine().questionDone());
    clickActionIcon();     // one question for one learning point: back to the menu
    ASSERT_TRUE(window->topicMenuShown());
    EXPECT_EQ(menuScore("Substituting into a formula"), "50%");

    // Up to the groups of Algebra, down to linear equations, and a second testing run.
    key(menu(), Qt::Key_Backspace);
    key(menu(), Qt::Key_Backspace);
    openMenuPath({"Equations", "Linear equations"});
    clickMenuLine(menuLine("Solving linear equations"));
    go(kTesting);
    ASSERT_TRUE(window->questionVisible());
    ASSERT_EQ(currentCaption(), "Solving a two-step equation");

    // The scores the topic menu will show here: every line and title line of this level.
    auto scoresShown = [this] {
        std::vector<std::string> shown;
        for (int line = 1; line <= menu().model().entryCount(); ++line)
            shown.push_back(scoreOf(line));
        for (int line : menu().model().titleLines())
            shown.push_back(scoreOf(line));
        return shown;
    };
    const std::vector<std::string> scores = scoresShown();

    const fs::path file = fs::path(scratch.path().toStdString()) / "pupil.QVM";
    fileDialogs.queue(file);
    ASSERT_TRUE(course->fileCommands().fileSaveAs());
    const SessionState saved = session();

    // The program ends; a new one starts with the file named on its command line.
    closeProgram();
    resetSession();
    buildProgram();
    const int shownBefore = modalHost.shownCount;
    window->startUp(file.string());
    run(300);
    EXPECT_TRUE(prompter.shown.empty()) << prompter.shown.front();
    EXPECT_EQ(modalHost.shownCount, shownBefore) << "no new-learner dialog";
    EXPECT_EQ(session().dataFilePath, file.string());
    EXPECT_EQ(session().tier, saved.tier);
    EXPECT_EQ(session().runMode, 2);
    ASSERT_EQ(session().runState, "Q");
    ASSERT_TRUE(window->questionVisible());
    EXPECT_FALSE(window->topicMenuShown());
    EXPECT_EQ(currentCaption(), "Solving a two-step equation");

    // Back to the menu: the same place, the same scores.
    window->returnAction()->trigger();
    run(200);
    ASSERT_TRUE(window->topicMenuShown());
    EXPECT_EQ(session().menuLevel, saved.menuLevel);
    EXPECT_EQ(session().menuPath, saved.menuPath);
    EXPECT_EQ(scoresShown(), scores);
    key(menu(), Qt::Key_Backspace);
    key(menu(), Qt::Key_Backspace);
    openMenuPath({"Expressions", "Substitution"});
    EXPECT_EQ(menuScore("Substituting into a formula"), "50%");
}
