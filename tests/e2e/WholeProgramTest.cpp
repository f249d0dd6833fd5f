// The whole program, offscreen, on the demo course built beside it: a new pupil chooses a tier,
// starts a training run, goes through a learning point with the panel buttons, answers its
// question with real key presses, saves the learner file and opens it again.
#include "ProgramFixture.h"
#include "presenter/PanelButtons.h"

using namespace e2e;

TEST_F(WholeProgram, NewPupilLearnsAnswersSavesAndReopens)
{
    // The new-learner dialog: on to the tier page, Foundation, OK.
    startAsNewPupil();
    ASSERT_TRUE(prompter.shown.empty()) << prompter.shown.front();
    EXPECT_EQ(session().tier, 4);
    EXPECT_EQ(session().learnerReady, kTrue);
    EXPECT_TRUE(window->topicMenuShown());

    // Training on everything ticked.
    modalHost.queue([](QWidget& dialog) {
        child<QRadioButton>(dialog, "optTraining")->click();
        child<QAbstractButton>(dialog, "cmdOK")->click();
    });
    auto* menu = dynamic_cast<frmOptionControl*>(window->topicMenu());
    ASSERT_NE(menu, nullptr);
    menu->startSelected(); // the "go" button
    run(200);
    ASSERT_EQ(session().runMode, 1);
    ASSERT_EQ(session().runState, "LP") << "node " << session().currentNode;
    ASSERT_TRUE(window->learningPointVisible());
    QWidget& lp = *window->learningPoint()->window();

    // Forward through the key points, then Do Question.
    const PanelButtons panel;
    for (int i = 0; i < 20; ++i) {
        click(lp, panel.area(PanelButtons::Forward).center());
        run(3000);
    }
    click(lp, panel.area(PanelButtons::DoQuestion).center());
    run(500);
    ASSERT_EQ(session().runState, "Q");
    ASSERT_TRUE(window->questionVisible());
    EXPECT_EQ(window->question()->window()->pos(), QPoint(290, 63));

    // Type an answer and submit it with Enter.
    QWidget& question = *window->question()->window();
    question.setFocus();
    key(question, Qt::Key_3, QStringLiteral("3"));
    key(question, Qt::Key_Return);
    run(500);
    EXPECT_EQ(session().dataDirty, kTrue);

    // Save As, then open the file again.
    const fs::path file = fs::path(scratch.path().toStdString()) / "pupil.QVM";
    fileDialogs.queue(file);
    ASSERT_TRUE(course->fileCommands().fileSaveAs());
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(session().dataDirty, kFalse);

    // Reading it back restores the learner and where the run stood.
    const SessionState saved = session();
    session().tier = 1;
    session().runState = "options";
    session().currentNode = 0;
    EXPECT_EQ(course->getUserProfile(file.string()), 1);
    EXPECT_EQ(session().tier, saved.tier);
    EXPECT_EQ(session().runState, "Q");
    EXPECT_EQ(session().currentNode, saved.currentNode);
    EXPECT_EQ(session().runMode, 1);
    EXPECT_EQ(session().dataFilePath, file.string());
}
