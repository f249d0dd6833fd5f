/*
 * Drives frmNew through its greeting and tier pages and checks the session values it leaves
 * behind. RecordingHost logs each request the dialog makes of the program. The session is global
 * and the greeting flag is static, so the fixture forgets the greeting before and after each test.
 * open() sets changeTierMode before building the dialog: 0 for a new learner, -1 for changing
 * tier. Prompt answers are queued on env.prompter before the click that raises them, and
 * env.programExit records a requested exit.
 */
#include "DialogFixture.h"
#include "core/ProgramText.h"
#include "core/SessionState.h"
#include "dialogs/NewLearnerHost.h"
#include "dialogs/frmNew.h"
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Records what the dialog asks of the program, in order, with the tier at that moment.
class RecordingHost : public NewLearnerHost {
public:
    void tutorial() override { calls.push_back("tutorial"); }
    // A forced call is logged with a trailing ! so the expected lists can tell the two kinds
    // apart.
    void createTrueMax(bool force) override { calls.push_back(force ? "trueMax!" : "trueMax"); }
    void newUserProfile() override
    {
        calls.push_back("newUserProfile");
        // As the learner record does: a new learner starts on Foundation with its pass mark.
        session().tier = 4;
        session().passGrade = 2;
    }
    // Logs the tier at the moment of the call. newUserProfile has just set tier 4, yet the
    // expected list reads the chosen tier, so the dialog applies the choice between the two calls.
    void createCStructure() override { calls.push_back("createCStructure tier " + std::to_string(session().tier)); }
    void executeProgram() override { calls.push_back("executeProgram"); }
    void showStaffRoom() override { calls.push_back("showStaffRoom"); }
    // Defaults to 15; the display test sets 12 to reach the exit path.
    int twipsPerPixel() const override { return twips; }
    std::vector<std::string> calls;
    int twips = 15;
};

class NewLearnerTest : public DialogFixture {
protected:
    // frmNew keeps the greeting flag across dialogs, so each test starts and ends with it cleared.
    NewLearnerTest() { frmNew::forgetGreeting(); }
    ~NewLearnerTest() override { frmNew::forgetGreeting(); }

    std::unique_ptr<frmNew> open(std::int16_t changeTierMode)
    {
        session().changeTierMode = changeTierMode;
        auto d = std::make_unique<frmNew>(nullptr, env.services, host);
        d->prepare();
        return d;
    }
    // Continue to the tier page, choose option i and confirm.
    static void chooseTier(frmNew& d, int option)
    {
        // A second open in the same run already starts on the tier page, so Continue is clicked
        // only from the greeting. Options are numbered 0 to 2.
        if (!d.onTierPage())
            d.Command2()->click();
        d.Option1(option)->click();
        d.ok()->click();
    }
    RecordingHost host;
};

TEST_F(NewLearnerTest, GreetsOncePerRunThenGoesStraightToTheTierPage)
{
    auto first = open(0);
    EXPECT_FALSE(first->onTierPage());
    EXPECT_EQ(first->windowTitle(), QStringLiteral("Quorvanta"));
    EXPECT_TRUE(first->message()->text().startsWith(QStringLiteral("Welcome! You are using Quorvanta to get ready")));
    EXPECT_TRUE(first->Label1()->text().contains(QString(10, QChar(0x00A0)) + QStringLiteral("sit a 45-minute")));
    EXPECT_TRUE(first->Label1()->text().contains(QStringLiteral("enjoy using Quorvanta!")));
    EXPECT_TRUE(first->Frame1()->isHidden());
    EXPECT_EQ(first->size(), frmNew::kGreetingSize);
    // reset() destroys the first dialog. The greeting flag it set remains, so the second open
    // skips the greeting.
    first.reset();

    auto second = open(0);
    EXPECT_TRUE(second->onTierPage());
    EXPECT_EQ(second->windowTitle(), QStringLiteral("Choose your tier"));
    EXPECT_EQ(second->size(), frmNew::kTierPageSize);
    EXPECT_FALSE(second->Frame1()->isHidden());
    // OK stays disabled until an option is chosen.
    EXPECT_FALSE(second->ok()->isEnabled());
}

TEST_F(NewLearnerTest, TheGreetingClearsLearnerReady)
{
    session().learnerReady = kTrue;
    // The returned dialog is dropped at once; building and preparing it is enough to clear
    // learnerReady.
    open(0);
    EXPECT_EQ(session().learnerReady, kFalse);
}

TEST_F(NewLearnerTest, TutorialOpensTheHelpThenTheTierPage)
{
    auto d = open(0);
    d->Command1()->click();
    EXPECT_EQ(host.calls, (std::vector<std::string>{"tutorial"}));
    EXPECT_TRUE(d->onTierPage());
    EXPECT_EQ(d->message()->text(), QString());
    // After the tutorial no option is preselected.
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(d->Option1(i)->isChecked());
}

// Option index with the tier and pass grade it should give. Option 0 gives tier 1 and option 1
// gives tier 2, both with pass grade 3; option 2 gives tier 4 with pass grade 2.
struct TierChoice {
    int option;
    int tier;
    int passGrade;
};

class NewLearnerChoosesTier : public NewLearnerTest, public ::testing::WithParamInterface<TierChoice> {};

TEST_P(NewLearnerChoosesTier, StartsAFreshRecordForThatTier)
{
    const TierChoice& c = GetParam();
    auto d = open(0);
    chooseTier(*d, c.option);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(session().tier, c.tier);
    EXPECT_EQ(session().passGrade, c.passGrade);
    EXPECT_EQ(session().learnerReady, kTrue);
    EXPECT_EQ(session().changeTierMode, -1);
    // The expected order is trueMax, showStaffRoom, a fresh profile, a forced trueMax,
    // createCStructure at the chosen tier, then executeProgram.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"trueMax", "showStaffRoom", "newUserProfile", "trueMax!",
                                                    "createCStructure tier " + std::to_string(c.tier),
                                                    "executeProgram"}));
    // No confirmation prompt appears for a new learner.
    EXPECT_TRUE(env.prompter.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Tiers, NewLearnerChoosesTier,
                         ::testing::Values(TierChoice{0, 1, 3}, TierChoice{1, 2, 3}, TierChoice{2, 4, 2}));

TEST_F(NewLearnerTest, ANewLearnerChoosingTheSameTierStillStartsAfresh)
{
    // With changeTierMode 0 the current tier is irrelevant: choosing tier 4 again still creates a
    // new profile.
    session().tier = 4;
    auto d = open(0);
    chooseTier(*d, 2);
    EXPECT_NE(std::find(host.calls.begin(), host.calls.end(), "newUserProfile"), host.calls.end());
}

TEST_F(NewLearnerTest, ChangingToTheSameTierKeepsTheRecord)
{
    session().tier = 2;
    session().passGrade = 5;
    // Mode -1 means changing tier. Option 1 gives tier 2, the same as the current tier, so the run
    // stops after trueMax and showStaffRoom and pass grade 5 is kept.
    auto d = open(-1);
    chooseTier(*d, 1);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"trueMax", "showStaffRoom"}));
    EXPECT_EQ(session().tier, 2);
    EXPECT_EQ(session().passGrade, 5);
    EXPECT_EQ(session().learnerReady, kTrue);
    EXPECT_TRUE(env.prompter.shown.empty());
}

TEST_F(NewLearnerTest, ChangingToAnotherTierAsksFirst)
{
    session().tier = 2;
    session().passGrade = 5;
    // The No answer is queued before the dialog opens, ready for the prompt raised by OK. show()
    // makes the isVisible checks below meaningful.
    env.prompter.queue(PromptAnswer::No);
    auto d = open(-1);
    d->show();
    chooseTier(*d, 0);
    ASSERT_EQ(env.prompter.shown.size(), 1u);
    EXPECT_EQ(env.prompter.shown[0], getText(186));
    EXPECT_EQ(env.prompter.buttonsShown[0], PromptButtons::YesNo);
    EXPECT_EQ(env.prompter.iconsShown[0], PromptIcon::Question);
    // No: nothing changes and the dialog stays open for another choice.
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(session().tier, 2);
    EXPECT_EQ(session().passGrade, 5);
    EXPECT_EQ(host.calls, (std::vector<std::string>{"trueMax"}));
    // No busy cursor is left behind after the refused change.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // The second attempt answers Yes: the dialog hides, and option 0 applies tier 1 with pass
    // grade 3.
    env.prompter.queue(PromptAnswer::Yes);
    d->ok()->click();
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(session().tier, 1);
    EXPECT_EQ(session().passGrade, 3);
    EXPECT_EQ(host.calls.back(), "executeProgram");
}

TEST_F(NewLearnerTest, ThereIsNoWayOutButChoosingATier)
{
    auto d = open(0);
    d->show();
    // Escape and close() both leave the dialog open.
    press(*d, Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    d->close();
    EXPECT_TRUE(d->isVisible());
    d->Command2()->click();
    // Enter does nothing until a tier is chosen.
    press(*d, Qt::Key_Return);
    EXPECT_TRUE(d->isVisible());
    // An empty call log shows that none of these keys reached the program.
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(NewLearnerTest, KeyboardAloneChoosesATier)
{
    auto d = open(0);
    d->show();
    // Making the dialog the active window lets the shortcut override reach its access keys.
    QApplication::setActiveWindow(d.get());
    press(*d, Qt::Key_Return);  // Continue is the greeting's default button
    ASSERT_TRUE(d->onTierPage());
    // Alt + the access key of "Intermediate", then Enter confirms.
    press(*d, QKeySequence::mnemonic(d->Option1(1)->text())[0].key(), Qt::AltModifier);
    // The access key animates the button, so its click arrives later through the event loop and
    // must be awaited before confirming.
    ASSERT_TRUE(waitForClick(*d->Option1(1)));
    press(*d, Qt::Key_Return);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(session().tier, 2);
}

TEST_F(NewLearnerTest, ADisplayNotOfFifteenTwipsPerPixelEndsTheProgram)
{
    // 12 twips per pixel instead of 15 makes open() show text 187 and request the program's exit
    // before any other step.
    host.twips = 12;
    session().learnerReady = kTrue;
    auto d = open(0);
    ASSERT_EQ(env.prompter.shown.size(), 1u);
    EXPECT_EQ(env.prompter.shown[0], getText(187));
    EXPECT_TRUE(env.programExit.exitRequested());
    // Nothing else of the dialog has happened.
    EXPECT_FALSE(frmNew::greetingShown());
    EXPECT_EQ(session().learnerReady, kTrue);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(NewLearnerTest, RightClickHelpTopics)
{
    auto d = open(0);
    // Each right-click records one topic, in the order clicked. The frame and the options share
    // topic 213, while Command1 has 214.
    for (QWidget* w : {static_cast<QWidget*>(d->Command1()), static_cast<QWidget*>(d->Frame1()),
                       static_cast<QWidget*>(d->Option1(0)), static_cast<QWidget*>(d->Option1(2))})
        rightClick(*w);
    EXPECT_EQ(menu.topics, (std::vector<std::string>{"214", "213", "213", "213"}));
}

} // namespace
