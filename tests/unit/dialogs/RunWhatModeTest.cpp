/*
 * Exercises the start-work dialog frmRunWhatMode. The static setOptions(runAll, runSelected) must
 * be set before each dialog is built. prepare() then picks the enabled and checked options and
 * writes runMode and runPattern into the session at once, and later choices, OK, Cancel, Escape or
 * closing update those fields again. shownPictures reports which pattern and mode pictures are
 * visible, by object name. One test drives the dialog through its DialogPort interface and the
 * fixture's modal host instead of calling it directly.
 */
#include "DialogFixture.h"
#include "core/SessionState.h"
#include "dialogs/frmRunWhatMode.h"
#include "dialogs/RightClickHelp.h"
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

class RunWhatModeTest : public DialogFixture {
protected:
    // setOptions is called on the class, not on a dialog, so every open() sets it afresh before
    // construction. prepare() is what fills in the session fields the tests read.
    std::unique_ptr<frmRunWhatMode> open(bool runAll, bool runSelected)
    {
        frmRunWhatMode::setOptions(runAll, runSelected);
        auto dialog = std::make_unique<frmRunWhatMode>(nullptr, env.services);
        dialog->prepare();
        return dialog;
    }
    // The one picture of a frame that shows, by object name.
    static std::string shownPictures(const frmRunWhatMode& d)
    {
        std::string names;
        // Names are joined in this fixed order: pattern pictures first, then mode pictures.
        for (QLabel* p : {d.imgRunAll(), d.imgRunSelect(), d.ImgRunExam(), d.imgLearning(), d.imgTesting(), d.ImgExam()})
            if (!p->isHidden())
                names += (names.empty() ? "" : " ") + p->objectName().toStdString();
        return names;
    }
};

struct OpeningCase {
    bool runAll;
    bool runSelected;
    // enabled: run all, run selected, training, testing, exam
    bool enabled[5];
    const char* checked;      // the options that open selected
    int runMode;
    int runPattern;           // session default 1 stays unless run selected opens
    const char* pictures;
};

class RunWhatModeOpening : public RunWhatModeTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(RunWhatModeOpening, OffersWhatTheSelectionAllows)
{
    const OpeningCase& c = GetParam();
    // Set to 1 first, so each case shows whether opening changed it.
    session().runPattern = 1;
    auto d = open(c.runAll, c.runSelected);
    QRadioButton* options[5] = {d->optRunAll(), d->optRunSelect(), d->optTraining(), d->optTesting(), d->Option1()};
    std::string checked;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(options[i]->isEnabled(), c.enabled[i]) << options[i]->objectName().toStdString();
        if (options[i]->isChecked())
            checked += (checked.empty() ? "" : " ") + options[i]->objectName().toStdString();
    }
    EXPECT_EQ(checked, c.checked);
    EXPECT_EQ(session().runMode, c.runMode);
    EXPECT_EQ(session().runPattern, c.runPattern);
    EXPECT_EQ(shownPictures(*d), c.pictures);
}

// With run selected on offer, that option opens checked and sets runPattern to 2. With only run
// all, runPattern stays 1. With neither, every option except Option1 is disabled and runMode
// becomes 3.
INSTANTIATE_TEST_SUITE_P(
    Offers, RunWhatModeOpening,
    ::testing::Values(
        OpeningCase{true, true, {true, true, true, true, false}, "optRunSelect optTraining", 1, 2,
                    "imgRunSelect imgLearning"},
        OpeningCase{true, false, {true, false, true, true, false}, "optRunAll optTraining", 1, 1,
                    "imgRunAll imgLearning"},
        OpeningCase{false, true, {false, true, true, true, false}, "optRunSelect optTraining", 1, 2,
                    "imgRunSelect imgLearning"},
        OpeningCase{false, false, {false, false, false, false, true}, "Option1", 3, 1, "ImgRunExam ImgExam"}));

TEST_F(RunWhatModeTest, ChoosingTestingAndEverythingTickedIsWhatOkLeaves)
{
    auto d = open(true, true);
    // After Testing, choosing run all sets runPattern back to 1, and OK leaves runMode at 2.
    d->optTesting()->click();
    d->optRunAll()->click();
    EXPECT_EQ(shownPictures(*d), "imgRunAll imgTesting");
    d->cmdOK()->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(session().runMode, 2);
    EXPECT_EQ(session().runPattern, 1);
}

TEST_F(RunWhatModeTest, TestingThenLearningKeepsTheRunPatternsOnOffer)
{
    auto d = open(true, false);
    d->optTesting()->click();
    // Going back to training restores runMode 1 and leaves the pattern options enabled as the
    // flags allowed, which here is run all only.
    d->optTraining()->click();
    EXPECT_EQ(session().runMode, 1);
    EXPECT_TRUE(d->optRunAll()->isEnabled());
    EXPECT_FALSE(d->optRunSelect()->isEnabled());
    EXPECT_EQ(shownPictures(*d), "imgRunAll imgLearning");
}

TEST_F(RunWhatModeTest, ShownThroughTheModalHostAsTheRunControlDoes)
{
    frmRunWhatMode::setOptions(true, false);
    // The dialog is held by its DialogPort base, the way the run control holds it.
    std::unique_ptr<DialogPort> port(new frmRunWhatMode(nullptr, env.services));
    port->prepare();
    // The queued step finds Testing and OK by object name and clicks them; the session then shows
    // the testing mode.
    env.modalHost.queue([](QWidget& w) {
        w.findChild<QRadioButton*>(QStringLiteral("optTesting"))->click();
        w.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    env.modalHost.runModal(*port->window());
    EXPECT_EQ(session().runMode, 2);
    EXPECT_EQ(session().runPattern, 1);
}

TEST_F(RunWhatModeTest, WithNothingToRunOkStartsAnExam)
{
    auto d = open(false, false);
    // Exam is the only choice, so OK on its own gives runMode 3.
    d->cmdOK()->click();
    EXPECT_EQ(session().runMode, 3);
}

TEST_F(RunWhatModeTest, CancelEscapeAndClosingLeaveNothingToRun)
{
    {
        auto d = open(true, true);
        // Command3 is the Cancel button; it clears runMode to 0 and rejects the dialog.
        d->Command3()->click();
        EXPECT_EQ(session().runMode, 0);
        EXPECT_EQ(d->result(), QDialog::Rejected);
    }
    {
        auto d = open(true, true);
        d->show();
        // Opening set runMode to 1, so the drop to 0 after Escape can be seen.
        ASSERT_EQ(session().runMode, 1);
        press(*d, Qt::Key_Escape);
        EXPECT_EQ(session().runMode, 0);
        EXPECT_FALSE(d->isVisible());
    }
    {
        auto d = open(false, false);
        d->show();
        ASSERT_EQ(session().runMode, 3);
        // Closing the window clears runMode just as Cancel does, even from exam mode 3.
        d->close();
        EXPECT_EQ(session().runMode, 0);
    }
}

TEST_F(RunWhatModeTest, KeyboardAloneChoosesAndStarts)
{
    auto d = open(true, true);
    d->show();
    d->activateWindow();
    QApplication::setActiveWindow(d.get());
    // Alt + the access key of "Testing", then Enter for OK.
    const QKeySequence mnemonic = QKeySequence::mnemonic(d->optTesting()->text());
    // Checked here so that mnemonic[0] below is valid.
    ASSERT_FALSE(mnemonic.isEmpty());
    press(*d, mnemonic[0].key(), Qt::AltModifier);
    // The access key's click can arrive after the key press, so the test waits for it.
    ASSERT_TRUE(waitForClick(*d->optTesting()));
    EXPECT_TRUE(d->optTesting()->isChecked());
    press(*d, Qt::Key_Return);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(session().runMode, 2);
}

TEST_F(RunWhatModeTest, TabWalksFromTheChoicesToTheButtons)
{
    auto d = open(true, true);
    d->show();
    QApplication::setActiveWindow(d.get());
    std::vector<std::string> visited;
    // Focus starts on the checked run-selected option. Tab moves from each radio group to the next
    // rather than through the group's buttons, then through OK and Cancel, and the fifth step is
    // back at the start.
    for (int i = 0; i < 5; ++i) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        visited.push_back(focus->objectName().toStdString());
        press(*focus, Qt::Key_Tab);
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"optRunSelect", "optTraining", "cmdOK", "Command3", "optRunSelect"}));
}

TEST_F(RunWhatModeTest, RightClickGivesEachControlItsHelpTopic)
{
    auto d = open(true, true);
    QWidget* controls[] = {d->cmdOK(), d->Command3(), d->optRunAll(), d->optRunSelect(), d->optTraining(),
                           d->optTesting(), d->Option1()};
    for (QWidget* c : controls)
        rightClick(*c);
    // OK and Cancel share topic 9999, each option has its own topic, and the menu offers no copy
    // entry.
    EXPECT_EQ(menu.topics, (std::vector<std::string>{"9999", "9999", "224", "225", "226", "227", "253"}));
    EXPECT_FALSE(menu.copyOffered);
}

TEST_F(RunWhatModeTest, CaptionsComeFromTheProgramTexts)
{
    auto d = open(true, true);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Start work"));
    EXPECT_EQ(d->optRunSelect()->accessibleName(), QStringLiteral("Only what I have selected"));
    EXPECT_EQ(d->Option1()->accessibleName(), QStringLiteral("Exam"));
    EXPECT_EQ(d->cmdOK()->text(), QStringLiteral("OK"));
    EXPECT_EQ(d->Command3()->text(), QStringLiteral("Cancel"));
    // The dialog keeps the fixed size frmRunWhatMode::kSize.
    EXPECT_EQ(d->size(), frmRunWhatMode::kSize);
}

} // namespace
