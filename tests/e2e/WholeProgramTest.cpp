// The whole program, offscreen, on the demo course built beside it: a new pupil chooses a tier,
// starts a training run, goes through a learning point with the panel buttons, answers its
// question with real key presses, saves the learner file and opens it again.
#include "ProgramFixture.h"
#include "presenter/PanelButtons.h"
#include "presenter/frmRealLP.h"
#include <QAction>

using namespace e2e;

namespace {
// A new Foundation pupil starts a training run on everything ticked: the first learning point shows.
struct TrainingRun : WholeProgram {
    void startTrainingRun()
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
    }
};
} // namespace

TEST_F(TrainingRun, NewPupilLearnsAnswersSavesAndReopens)
{
    ASSERT_NO_FATAL_FAILURE(startTrainingRun());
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

TEST_F(TrainingRun, PrintingTheLearningPointLeavesItAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(startTrainingRun());
    auto* lp = dynamic_cast<frmRealLP*>(window->learningPoint()->window());
    ASSERT_NE(lp, nullptr);
    LearningPointEngine& engine = lp->engine();
    const PanelButtons panel;
    // Forward until the second key point has been written out.
    for (int i = 0; i < 6 && !(engine.currentKeyPoint() == 2 && engine.promptReached()); ++i) {
        click(*lp, panel.area(PanelButtons::Forward).center());
        run(3000);
    }
    ASSERT_EQ(engine.currentKeyPoint(), 2);
    ASSERT_TRUE(engine.scriptRemains());
    const QImage page = engine.surface().image();
    const QPoint place = lp->pos();
    const SessionState before = session();

    // Printer Setup shows the page set-up dialog and prints nothing.
    QAction* setup = window->findChild<QAction*>(QStringLiteral("mnuPrintSetup"));
    ASSERT_NE(setup, nullptr);
    setup->trigger();
    EXPECT_EQ(printer.setupsShown, 1);
    EXPECT_TRUE(printer.calls.empty());

    // Cancelling the print dialog prints nothing.
    ASSERT_TRUE(window->printAction()->isEnabled());
    printer.acceptDialog = false;
    window->printAction()->trigger();
    EXPECT_EQ(printer.dialogsShown, 1);
    EXPECT_TRUE(printer.calls.empty());
    EXPECT_TRUE(prompter.shown.empty());

    // Printed: every key point of the learning point, the pupil told so.
    printer.acceptDialog = true;
    window->printAction()->trigger();
    ASSERT_FALSE(printer.calls.empty());
    EXPECT_EQ(printer.calls.back().kind, RecordingPrinter::Kind::End);
    EXPECT_GE(printer.callsOf(RecordingPrinter::Kind::Picture).size(), 3u);
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown.back(), getText(180));
    EXPECT_EQ(prompter.iconsShown.back(), PromptIcon::Information);

    // The learning point on show is untouched and goes on where it stood.
    EXPECT_EQ(engine.currentKeyPoint(), 2);
    EXPECT_EQ(engine.surface().image(), page);
    EXPECT_EQ(lp->pos(), place);
    EXPECT_TRUE(window->learningPointVisible());
    EXPECT_EQ(session().runState, before.runState);
    EXPECT_EQ(session().fastForward, before.fastForward);
    EXPECT_EQ(session().fastEngine, before.fastEngine);
    EXPECT_EQ(session().dataDirty, before.dataDirty);
    click(*lp, panel.area(PanelButtons::Forward).center());
    run(3000);
    EXPECT_EQ(engine.currentKeyPoint(), 3);

    // A printer that refuses the pictures: the pupil is told, the page stays.
    printer.failPictureNumber = 1;
    window->printAction()->trigger();
    ASSERT_EQ(prompter.shown.size(), 2u);
    EXPECT_EQ(prompter.shown.back(), getText(181));
    EXPECT_EQ(prompter.iconsShown.back(), PromptIcon::Error);
    EXPECT_EQ(engine.currentKeyPoint(), 3);
}
