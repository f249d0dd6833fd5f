// A testing run on one learning point: the pupil asks to see the learning point from its question,
// accepts the warning, answers both parts right, and the topic menu shows the mark less a fifth.
#include "ProgramFixture.h"
#include "questions/frmAccessLPForQuestion.h"
#include <QPushButton>

using namespace e2e;

TEST_F(WholeProgram, TestingPupilWhoLooksAtTheLearningPointLosesAFifth)
{
    startAsNewPupil();
    openMenuPath({"Algebra", "Expressions", "Substitution"});
    clickMenuLine(menuLine("Substituting into a formula"));
    go(kTesting);
    ASSERT_EQ(session().runMode, 2);
    ASSERT_EQ(session().runState, "Q");
    ASSERT_TRUE(window->questionVisible());
    EXPECT_FALSE(window->learningPointVisible());
    EXPECT_EQ(currentCaption(), "Substituting numbers");

    // The action icon offers the learning point for 20 % of the mark: Yes.
    int announced = -1;
    const int shownBefore = modalHost.shownCount;
    modalHost.queue([&announced](QWidget& dialog) {
        auto& access = dynamic_cast<frmAccessLPForQuestion&>(dialog);
        announced = access.mark();
        access.yesButton()->click();
    });
    clickActionIcon();
    EXPECT_EQ(modalHost.shownCount, shownBefore + 1);
    EXPECT_EQ(announced, 20);
    EXPECT_TRUE(window->learningPointVisible());
    EXPECT_TRUE(window->questionVisible());
    EXPECT_EQ(question().engine().penaltyStep(), 1);

    // Both parts right: 22 and 37.
    answer({"22", "37"});
    ASSERT_TRUE(question().engine().questionDone());
    EXPECT_TRUE(prompter.shown.empty()) << prompter.shown.front();

    // Back at the topic menu, the testing view shows 80 % where 100 % was earned.
    window->returnAction()->trigger();
    run(200);
    ASSERT_TRUE(window->topicMenuShown());
    EXPECT_EQ(session().scoreView, 2);
    EXPECT_EQ(menuScore("Substituting into a formula"), "80%");
}
