// Leaving never loses a pupil's work, and File > New never hands one pupil's work to the next.
// The windows run under the program's real modal host, with its nested event loop; the pupil's
// clicks are posted into that loop.
#include "ProgramFixture.h"
#include "course/LearnerFile.h"
#include "course/LearnerRecord.h"
#include "platform/widgets/QtModalHost.h"
#include "tools/frmNotes.h"
#include "tools/NotepadEdit.h"
#include <QAbstractButton>
#include <QCheckBox>
#include <QPointer>
#include <QTimer>
#include <deque>
#include <fstream>
#include <functional>

using namespace e2e;

namespace {

constexpr int kNotepad = 4;

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The real modal host; each window it shows gets the next scripted action posted into its loop.
// A window the action leaves open is closed, so that a faulty test cannot hang.
class PostingModalHost : public ModalHost {
public:
    using Action = std::function<void(QWidget&)>;
    void queue(Action action) { actions_.push_back(std::move(action)); }
    void runModal(QWidget& window) override
    {
        ++shownCount;
        Action action;
        if (!actions_.empty()) {
            action = std::move(actions_.front());
            actions_.pop_front();
        }
        QPointer<QWidget> guard(&window);
        QTimer::singleShot(0, &window, [this, guard, action] {
            if (guard && action)
                action(*guard);
            if (guard && guard->isVisible()) {
                ++leftOpen;
                guard->hide();
            }
        });
        real_.runModal(window);
    }
    int shownCount = 0;
    int leftOpen = 0;

private:
    QtModalHost real_;
    std::deque<Action> actions_;
};

class LeavingKeepsThePupilsWork : public WholeProgram {
protected:
    void SetUp() override
    {
        WholeProgram::SetUp();
        if (IsSkipped())
            return;
        services.modalHost = &host;
    }
    void startAsNewPupilChoosing(const char* tierOption)
    {
        host.queue([tierOption](QWidget& dialog) { chooseTier(dialog, tierOption); });
        window->startUp("");
        run(20);
    }
    static void chooseTier(QWidget& dialog, const char* tierOption)
    {
        if (auto* next = child<QAbstractButton>(dialog, "Command2"))
            next->click();
        child<QAbstractButton>(dialog, tierOption)->click();
        child<QAbstractButton>(dialog, "ok")->click();
    }
    QAction& menuAction(const char* name)
    {
        auto* action = window->findChild<QAction*>(QLatin1String(name));
        if (!action)
            fail(std::string("no menu entry ") + name);
        return *action;
    }
    // File > Exit; true when the program is still running afterwards.
    bool stillRunningAfterExit()
    {
        menuAction("mnuFileExit").trigger();
        run(50);
        return window->QWidget::isVisible() && !exit.exitRequested();
    }

    PostingModalHost host;
};

} // namespace

TEST_F(LeavingKeepsThePupilsWork, PreferencesAndPassMarkAreNotDroppedUnasked)
{
    startAsNewPupilChoosing("Option12");
    ASSERT_EQ(session().dataDirty, kFalse) << "a new pupil has nothing to save yet";
    ASSERT_EQ(session().useTutor, kTrue);

    // The tutor switched off in the preferences.
    host.queue([](QWidget& dialog) {
        child<QCheckBox>(dialog, "chkPref1")->click();
        child<QAbstractButton>(dialog, "cmdPrefOK")->click();
    });
    menuAction("mnuPreferences").trigger();
    ASSERT_EQ(host.leftOpen, 0);
    ASSERT_EQ(session().useTutor, kFalse);
    EXPECT_EQ(session().dataDirty, kTrue);

    // Exit asks; Cancel stays.
    prompter.queue(PromptAnswer::Cancel);
    EXPECT_TRUE(stillRunningAfterExit());
    ASSERT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(prompter.shown[0], getText(191) + " '" + getText(61) + "'");

    // Saved, then only a pass mark chosen and the dialog cancelled: still unsaved work.
    const fs::path file = fs::path(scratch.path().toStdString()) / "Ann.QVM";
    fileDialogs.queue(file);
    ASSERT_TRUE(course->fileCommands().fileSave());
    ASSERT_EQ(session().dataDirty, kFalse);
    const std::int16_t gradeBefore = session().passGrade;
    host.queue([](QWidget& dialog) {
        child<QAbstractButton>(dialog, "Grade0")->click();
        child<QAbstractButton>(dialog, "cmdPrefCancel")->click();
    });
    menuAction("mnuPreferences").trigger();
    ASSERT_NE(session().passGrade, gradeBefore);
    EXPECT_EQ(session().dataDirty, kTrue);
    // The context menu's score view is kept in the file as well.
    session().dataDirty = kFalse;
    window->contextEntry(5)->trigger();
    EXPECT_EQ(session().dataDirty, kTrue);

    // Return to menu on the topic menu asks the same; Cancel stays.
    prompter.shown.clear();
    prompter.queue(PromptAnswer::Cancel);
    ASSERT_TRUE(window->topicMenuShown());
    window->mnureturn_click();
    EXPECT_FALSE(exit.exitRequested());
    EXPECT_EQ(prompter.shown, std::vector<std::string>{getText(191) + " 'Ann.QVM'"});

    // Yes saves the pass mark and the program ends.
    prompter.queue(PromptAnswer::Yes);
    EXPECT_FALSE(stillRunningAfterExit());
    auto saved = std::make_unique<LearnerRecord>();
    SessionState savedState;
    ASSERT_EQ(readLearnerFile(readFile(file), *saved, savedState), LearnerFileStatus::Loaded);
    EXPECT_EQ(savedState.passGrade, 1);
    EXPECT_EQ(savedState.useTutor, kFalse);
}

TEST_F(LeavingKeepsThePupilsWork, LeavingDuringAnExamAsksAndCancelCarriesOn)
{
    startAsNewPupilChoosing("Option12");
    clickMenuLine(wholeCourseLine());
    host.queue([](QWidget& dialog) {
        child<QAbstractButton>(dialog, kExam)->click();
        child<QAbstractButton>(dialog, "cmdOK")->click();
    });
    click(menu(), TopicMenuLayout::kGo.center());
    run(300);
    ASSERT_EQ(session().runMode, 3);
    ASSERT_TRUE(window->questionVisible());
    EXPECT_EQ(session().dataDirty, kTrue) << "the exam is the pupil's from its first question";

    prompter.queue(PromptAnswer::Cancel);
    EXPECT_TRUE(stillRunningAfterExit());
    EXPECT_EQ(prompter.shown.size(), 1u);
    EXPECT_EQ(session().runState, "Q");
    EXPECT_TRUE(window->questionVisible());
    const int secondsLeft = session().examSecondsLeft;
    runSeconds(3);
    EXPECT_EQ(session().examSecondsLeft, secondsLeft - 3) << "the exam carries on";
}

TEST_F(LeavingKeepsThePupilsWork, FileNewStartsALearnerWithNothingOfThePreviousOne)
{
    startAsNewPupilChoosing("Option11");
    // The first pupil starts an exam and writes notes.
    clickMenuLine(wholeCourseLine());
    host.queue([](QWidget& dialog) {
        child<QAbstractButton>(dialog, kExam)->click();
        child<QAbstractButton>(dialog, "cmdOK")->click();
    });
    click(menu(), TopicMenuLayout::kGo.center());
    run(300);
    window->utilityToggle(kNotepad);
    auto* notes = dynamic_cast<frmNotes*>(window->utilityWindow(kNotepad));
    ASSERT_NE(notes, nullptr);
    ASSERT_EQ(session().runMode, 3);
    notes->textBox()->setPlainText("Ann's private notes");
    ASSERT_EQ(course->record().notepadText.substr(0, 5), "Ann's");
    window->utilityToggle(kNotepad);  // put away, not closed
    course->record().setToggle({1, 1, 1, 1}, 1);
    ASSERT_EQ(course->record().examBuilt, kTrue);

    // File > New: Ann's work is not saved; the next pupil chooses Foundation.
    prompter.queue(PromptAnswer::No);
    host.queue([](QWidget& dialog) { chooseTier(dialog, "Option12"); });
    menuAction("mnuFileNew").trigger();
    run(300);
    ASSERT_EQ(host.leftOpen, 0);
    ASSERT_TRUE(window->topicMenuShown());
    EXPECT_EQ(session().tier, 4);

    // Everything the learner file holds is a new Foundation learner's.
    auto fresh = std::make_unique<LearnerRecord>();
    SessionState freshState;
    fresh->newUserProfile(freshState);
    freshState.tier = 4;
    freshState.passGrade = 2;
    freshState.learnerReady = kTrue;
    freshState.changeTierMode = -1;
    const std::string expected = writeLearnerFile(*fresh, freshState);
    EXPECT_EQ(writeLearnerFile(course->record(), session()), expected);
    EXPECT_EQ(session().examSecondsLeft, -1);

    // Save As writes none of Ann's data.
    const fs::path file = fs::path(scratch.path().toStdString()) / "Ben.QVM";
    fileDialogs.queue(file);
    ASSERT_TRUE(course->fileCommands().fileSave());
    const std::string written = readFile(file);
    EXPECT_EQ(written.find("Ann's"), std::string::npos);
    EXPECT_EQ(written, expected);

    // The notepad, opened again in the next pupil's run, is empty.
    clickMenuLine(wholeCourseLine());
    host.queue([](QWidget& dialog) {
        child<QAbstractButton>(dialog, kTesting)->click();
        child<QAbstractButton>(dialog, "cmdOK")->click();
    });
    click(menu(), TopicMenuLayout::kGo.center());
    run(300);
    window->utilityToggle(kNotepad);
    notes = dynamic_cast<frmNotes*>(window->utilityWindow(kNotepad));
    ASSERT_NE(notes, nullptr);
    EXPECT_TRUE(notes->isVisible());
    EXPECT_FALSE(notes->textBox()->toPlainText().contains("Ann")) << notes->textBox()->toPlainText().toStdString();
}
