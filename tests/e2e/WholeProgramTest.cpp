// The whole program, offscreen, on the demo course built beside it: a new pupil chooses a tier,
// starts a training run, goes through a learning point with the panel buttons, answers its
// question with real key presses, saves the learner file and opens it again.
#include "app/ProgramWindowFactory.h"
#include "app/frmBackground.h"
#include "core/MediaVolume.h"
#include "core/ProgramText.h"
#include "core/Services.h"
#include "core/SessionState.h"
#include "course/CourseDataBase.h"
#include "menu/frmOptionControl.h"
#include "platform/FileDialogs.h"
#include "platform/HelpViewer.h"
#include "platform/PrinterPort.h"
#include "platform/ClipboardPort.h"
#include "platform/ManualScheduler.h"
#include "platform/MediaStore.h"
#include "platform/ProgramExit.h"
#include "platform/ProgramFolders.h"
#include "platform/audio/TimedAudioOutput.h"
#include "platform/graphics/ProgramImages.h"
#include "presenter/PanelButtons.h"
#include "presenter/frmRealLP.h"
#include "support/QtTestApp.h"
#include "support/ScriptedModalHost.h"
#include "support/ScriptedPrompter.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

template <typename T>
T* child(QWidget& parent, const char* name)
{
    return parent.findChild<T*>(QLatin1String(name));
}

void click(QWidget& widget, QPoint at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&widget, &release);
}

void key(QWidget& widget, int code, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &release);
}

class WholeProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        ensureQtApplication();
        const fs::path build = QV_BUILD_DIR;
        if (!fs::exists(build / "media" / "brindlemath" / "mathdemo" / "database" / "treeView.map"))
            GTEST_SKIP() << "the demo course has not been built";
        resetSession();
        programText().reset();
        programText().configure(fs::path(QV_SOURCE_DIR) / "resources" / "program.txt", &prompter);
        ProgramImages::setFolder(build / "program-images");
        folders = std::make_unique<ProgramFolders>(fs::path(scratch.path().toStdString()));
        media.setCandidates({build / "media"});
        volume = std::make_unique<MediaVolume>(media, prompter, exit);
        services.prompter = &prompter;
        services.modalHost = &modalHost;
        services.scheduler = &scheduler;
        services.clipboard = &clipboard;
        services.programExit = &exit;
        services.media = &media;
        services.mediaVolume = volume.get();
        services.folders = folders.get();
        services.audio = &audio;
        services.fileDialogs = &fileDialogs;
        services.help = &help;
        services.printer = &printer;
        course = std::make_unique<CourseDataBase>(services, fileDialogs, session());
        factory = std::make_unique<ProgramWindowFactory>(services, *course);
        window = std::make_unique<frmBackground>(services, *course, *factory);
        factory->setMainWindow(window.get());
        window->setCourseDataBase(course.get());
        window->show();
    }
    void TearDown() override
    {
        window.reset();
        factory.reset();
        course.reset();
        programText().reset();
        resetSession();
    }
    // Lets the program's timers run for a while of its own time.
    void run(int ms)
    {
        for (int t = 0; t < ms; t += 10) {
            scheduler.advance(10);
            QApplication::processEvents();
        }
    }

    // A new Foundation pupil starts a training run on everything ticked: the first learning point
    // shows.
    void startTrainingRun()
    {
        // The new-learner dialog: on to the tier page, Foundation, OK.
        modalHost.queue([](QWidget& dialog) {
            if (auto* next = child<QAbstractButton>(dialog, "Command2"))
                next->click();
            child<QRadioButton>(dialog, "Option12")->click();
            child<QAbstractButton>(dialog, "ok")->click();
        });
        window->startUp("");
        run(20);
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

    QTemporaryDir scratch;
    ScriptedPrompter prompter;
    ScriptedModalHost modalHost;
    ManualScheduler scheduler;
    MemoryClipboard clipboard;
    RecordingProgramExit exit;
    MediaStore media;
    TimedAudioOutput audio{scheduler};
    ScriptedFileDialogs fileDialogs;
    RecordingHelpViewer help;
    RecordingPrinter printer;
    std::unique_ptr<ProgramFolders> folders;
    std::unique_ptr<MediaVolume> volume;
    Services services;
    std::unique_ptr<CourseDataBase> course;
    std::unique_ptr<ProgramWindowFactory> factory;
    std::unique_ptr<frmBackground> window;
};

} // namespace

TEST_F(WholeProgram, NewPupilLearnsAnswersSavesAndReopens)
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

TEST_F(WholeProgram, PrintingTheLearningPointLeavesItAsItWas)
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
