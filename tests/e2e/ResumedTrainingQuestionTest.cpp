// A training run saved while the question is showing beside its learning point: opened again,
// the learning point is rebuilt behind the question and no longer offers "do the question"
// (pressing it moved on to the question of another learning point, and the file saved after
// that named a learning point the course walk was no longer at).
#include "ProgramFixture.h"
#include "presenter/frmRealLP.h"

using namespace e2e;

TEST_F(WholeProgram, AResumedTrainingQuestionIsNotOfferedAgain)
{
    startAsNewPupil();
    openMenuPath({"Algebra", "Expressions", "Substitution"});
    clickMenuLine(menuLine("Substituting into a formula"));
    go(kTraining);
    auto learningPoint = [this]() -> frmRealLP& {
        auto* lp = dynamic_cast<frmRealLP*>(window->learningPoint());
        if (!lp)
            fail("no learning point");
        return *lp;
    };
    ASSERT_TRUE(window->learningPointVisible());
    ASSERT_TRUE(learningPoint().engine().panel().enabled(PanelButtons::DoQuestion));
    click(learningPoint(), learningPoint().engine().panel().area(PanelButtons::DoQuestion).center());
    run(300);
    ASSERT_TRUE(window->questionVisible());
    const std::string question = currentCaption();
    EXPECT_FALSE(learningPoint().engine().panel().enabled(PanelButtons::DoQuestion));

    const fs::path file = fs::path(scratch.path().toStdString()) / "pupil.QVM";
    fileDialogs.queue(file);
    ASSERT_TRUE(course->fileCommands().fileSaveAs());

    // Back at the topic menu, the pupil opens the file again.
    window->returnAction()->trigger();
    run(200);
    ASSERT_TRUE(window->topicMenuShown());
    fileDialogs.queue(file);
    ASSERT_TRUE(course->fileCommands().fileOpen());
    run(300);
    ASSERT_TRUE(window->questionVisible());
    ASSERT_TRUE(window->learningPointVisible());
    EXPECT_EQ(currentCaption(), question);
    EXPECT_FALSE(learningPoint().engine().panel().enabled(PanelButtons::DoQuestion));
    click(learningPoint(), learningPoint().engine().panel().area(PanelButtons::DoQuestion).center());
    run(300);
    EXPECT_EQ(currentCaption(), question);
    EXPECT_TRUE(prompter.shown.empty()) << prompter.shown.front();
}
