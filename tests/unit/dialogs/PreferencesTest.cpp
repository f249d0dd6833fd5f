/*
 * Exercises the Preferences dialog against the shared session. Each test writes SessionState
 * fields through session(), builds a fresh prepared dialog with open(), drives it by clicks, keys
 * or direct setChecked calls, and then checks the widgets and what the session holds. The seven
 * boxes are reached as chkPref(1) to chkPref(7), the pass-mark buttons as Grade(i), and the
 * preview pictures by object name. Boxes are written to the session only on OK, while Defaults and
 * a grade click store at once, so Cancel undoes box changes but not those two. Right-click help
 * topics collect in the fixture's menu.topics.
 */
#include "DialogFixture.h"
#include "core/SessionState.h"
#include "dialogs/Preferences.h"
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

class PreferencesTest : public DialogFixture {
protected:
    // Each call builds a new dialog that reads the session as it is at that moment, so tests
    // change the session first and open afterwards. prepare() runs before the dialog is handed
    // back, and that is what puts the stored values into the boxes. The last constructor argument
    // is the speech-stop callback, counted in speechStops.
    std::unique_ptr<Preferences> open()
    {
        auto d = std::make_unique<Preferences>(nullptr, env.services, [this] { ++speechStops; });
        d->prepare();
        return d;
    }
    // A learner whose stored preferences are all the opposite of the defaults.
    static void storeUnusualPreferences()
    {
        SessionState& st = session();
        st.useTutor = kFalse;
        st.playSound = kFalse;
        st.backgroundColour = kFalse;
        st.synchronisedText = kFalse;
        st.maskPresentation = kTrue;
        st.autoOpen = kFalse;
        st.useWeighting = kTrue;
    }
    // Reads boxes 1 to 7 in that order, so element 0 is chkPref(1) and element 4 is the hidden
    // weighting box.
    static std::vector<bool> boxes(const Preferences& d)
    {
        std::vector<bool> ticked;
        for (int n = 1; n <= 7; ++n)
            ticked.push_back(d.chkPref(n)->isChecked());
        return ticked;
    }
    // Raised only by the callback passed in open(); tests compare it with the number of hand
    // clicks on the sound box.
    int speechStops = 0;
};

TEST_F(PreferencesTest, OpensWithTheStoredValuesTicked)
{
    storeUnusualPreferences();
    auto d = open();
    // chkPref1..7: tutor, background, synchronised, mask, weighting (hidden), sound, auto open
    EXPECT_EQ(boxes(*d), (std::vector<bool>{false, false, false, true, true, false, false}));
    // Box 5 is hidden yet still shows the stored weighting value, as element 4 above is true.
    EXPECT_TRUE(d->chkPref(5)->isHidden());
}

// Both dialogs start from the session's defaults, as the first block's checks show. Boxes 1, 4 and
// 7 are toggled the same way in each block, so only the closing button differs.
TEST_F(PreferencesTest, OkStoresEveryBoxAndCancelStoresNone)
{
    {
        auto d = open();
        d->chkPref(1)->click();
        d->chkPref(4)->click();
        d->chkPref(7)->click();
        // Cancel leaves every stored value as it was before the clicks.
        d->cmdPrefCancel()->click();
        EXPECT_EQ(d->result(), QDialog::Rejected);
        EXPECT_EQ(session().useTutor, kTrue);
        EXPECT_EQ(session().maskPresentation, kFalse);
        EXPECT_EQ(session().autoOpen, kTrue);
    }
    {
        auto d = open();
        d->chkPref(1)->click();
        d->chkPref(4)->click();
        d->chkPref(7)->click();
        d->cmdPrefOK()->click();
        EXPECT_EQ(d->result(), QDialog::Accepted);
        const SessionState& st = session();
        EXPECT_EQ(st.useTutor, kFalse);
        EXPECT_EQ(st.maskPresentation, kTrue);
        EXPECT_EQ(st.autoOpen, kFalse);
        // Untouched boxes are stored as they were, as -1 / 0.
        EXPECT_EQ(st.playSound, kTrue);
        EXPECT_EQ(st.backgroundColour, kTrue);
        EXPECT_EQ(st.synchronisedText, kTrue);
        EXPECT_EQ(st.useWeighting, kFalse);
    }
}

struct TierCase {
    int tier;
    int defaultGrade;               // passGrade after Defaults
    std::vector<QString> captions;  // the grades offered
    int firstPicture;               // Image1 index of Grade(0)
};

class PreferencesPerTier : public PreferencesTest, public ::testing::WithParamInterface<TierCase> {};

TEST_P(PreferencesPerTier, OffersTheTiersGradesAndItsDefault)
{
    const TierCase& c = GetParam();
    session().tier = static_cast<std::int16_t>(c.tier);
    // With pass grade 1, the first offered button, Grade(0), opens checked whatever the tier.
    session().passGrade = 1;
    storeUnusualPreferences();
    auto d = open();

    // Collects the captions of the visible grade buttons in button order; buttons a tier does not
    // use are hidden rather than removed.
    std::vector<QString> offered;
    for (int i = 0; i < Preferences::kGradeButtons; ++i)
        if (!d->Grade(i)->isHidden())
            offered.push_back(d->Grade(i)->text());
    EXPECT_EQ(offered, c.captions);
    EXPECT_TRUE(d->Grade(0)->isChecked());
    EXPECT_EQ(d->frontGradePicture(), c.firstPicture);

    // Defaults stores the tier's pass grade at once. For tier 2, defaultGrade 2 checks Grade(1)
    // and brings picture 2 + 2 - 1 = 3 to the front.
    d->cmdDefaults()->click();
    EXPECT_EQ(session().passGrade, c.defaultGrade);
    EXPECT_TRUE(d->Grade(c.defaultGrade - 1)->isChecked());
    EXPECT_EQ(d->frontGradePicture(), c.firstPicture + c.defaultGrade - 1);
    // Defaults is stored at once and shown again: every box back to its default.
    EXPECT_EQ(boxes(*d), (std::vector<bool>{true, true, true, false, false, true, true}));
    // Cancel after Defaults keeps the defaults, because they were stored before Cancel was
    // pressed.
    d->cmdPrefCancel()->click();
    EXPECT_EQ(session().useTutor, kTrue);
    EXPECT_EQ(session().maskPresentation, kFalse);
    EXPECT_EQ(session().passGrade, c.defaultGrade);
}

// Picture indices run through the grades with A* at 0, so each tier's first picture is its top
// grade's place: B at 2, D at 4. Tier 4 offers four grades; the others offer five.
INSTANTIATE_TEST_SUITE_P(
    Tiers, PreferencesPerTier,
    ::testing::Values(TierCase{1, 3, {"Grade A*", "Grade A", "Grade B", "Grade C", "Grade D"}, 0},
                      TierCase{2, 2, {"Grade B", "Grade C", "Grade D", "Grade E", "Grade F"}, 2},
                      TierCase{4, 2, {"Grade D", "Grade E", "Grade F", "Grade G"}, 4}));

TEST_F(PreferencesTest, FoundationSpreadsItsFourGradesOverTheFrame)
{
    session().tier = 1;
    auto higher = open();
    session().tier = 4;
    auto foundation = open();
    // Each tier-4 button sits 3 * (i + 1) lower than the same tier-1 button: 3 for the first
    // button and 12 for the fourth.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(foundation->Grade(i)->y() - higher->Grade(i)->y(), 3 * (i + 1)) << i;
}

TEST_F(PreferencesTest, AGradeChosenThenCancelKeepsThePassMarkButNotTheBoxes)
{
    session().tier = 2;
    session().passGrade = 2;
    auto d = open();
    d->chkPref(3)->click();
    // A grade click stores at once, as its index plus one: Grade(4) gives pass grade 5, and for
    // tier 2 the picture is 2 + 4 = 6.
    d->Grade(4)->click();
    EXPECT_EQ(session().passGrade, 5);
    EXPECT_EQ(d->frontGradePicture(), 6);  // grade F
    EXPECT_EQ(d->Image1(6)->accessibleName(), QStringLiteral("Grade F"));
    // Cancel keeps the pass grade stored by the click but drops the change to box 3.
    d->cmdPrefCancel()->click();
    EXPECT_EQ(session().passGrade, 5);
    EXPECT_EQ(session().synchronisedText, kTrue);
}

TEST_F(PreferencesTest, APassMarkTheTierDoesNotOfferSelectsNothing)
{
    session().tier = 4;
    session().passGrade = 5;
    // Pass grade 5 would be Grade(4), which tier 4 hides. So no button is checked, no picture is
    // in front (-1), and opening leaves the stored grade alone.
    auto d = open();
    for (int i = 0; i < Preferences::kGradeButtons; ++i)
        EXPECT_FALSE(d->Grade(i)->isChecked()) << i;
    EXPECT_EQ(d->frontGradePicture(), -1);
    EXPECT_EQ(session().passGrade, 5);
    // Clicking Grade(1) replaces the unoffered grade with 2.
    d->Grade(1)->click();
    EXPECT_EQ(session().passGrade, 2);
}

TEST_F(PreferencesTest, BackgroundCanOnlyBeSwitchedFromTheTopicMenu)
{
    // Box 2 is enabled only when runState is "options"; "LP" and "Q" both disable it.
    session().runState = "options";
    EXPECT_TRUE(open()->chkPref(2)->isEnabled());
    session().runState = "LP";
    EXPECT_FALSE(open()->chkPref(2)->isEnabled());
    session().runState = "Q";
    EXPECT_FALSE(open()->chkPref(2)->isEnabled());
}

TEST_F(PreferencesTest, OnlySwitchingTheSoundByHandStopsTheSpeech)
{
    auto d = open();
    // Neither Defaults nor the tutor box calls the speech callback.
    d->cmdDefaults()->click();
    d->chkPref(1)->click();
    EXPECT_EQ(speechStops, 0);
    // Each hand click on box 6 calls it once, whether the click switches sound off or on.
    d->chkPref(6)->click();
    EXPECT_EQ(speechStops, 1);
    d->chkPref(6)->click();
    EXPECT_EQ(speechStops, 2);
}

struct PreviewCase {
    bool tutor, sound, background;
    const char* shown;
};

class PreferencePreviews : public PreferencesTest, public ::testing::WithParamInterface<PreviewCase> {};

TEST_P(PreferencePreviews, ShowTheTutorSoundAndBackgroundCombination)
{
    const PreviewCase& c = GetParam();
    auto d = open();
    // Boxes are set with setChecked rather than click, so the previews follow the checked state
    // however it is set.
    d->chkPref(1)->setChecked(c.tutor);
    d->chkPref(6)->setChecked(c.sound);
    d->chkPref(2)->setChecked(c.background);
    std::string shown;
    // Names are joined in this fixed order, so the expected strings list them the same way.
    for (const char* name : {"imgTandS0", "imgTandS1", "imgTutor0", "imgTutor1", "imgSound0", "imgSound1", "imgBkgdOff"})
        if (!d->preview(name)->isHidden())
            shown += (shown.empty() ? "" : " ") + std::string(name);
    EXPECT_EQ(shown, c.shown);
}

// imgBkgdOff shows exactly when the background is off. The tutor-and-sound, tutor or sound picture
// ends in 0 with the background on and in 1 with it off. With neither tutor nor sound, only the
// background picture can show.
INSTANTIATE_TEST_SUITE_P(Combinations, PreferencePreviews,
                         ::testing::Values(PreviewCase{true, true, true, "imgTandS0"},
                                           PreviewCase{true, true, false, "imgTandS1 imgBkgdOff"},
                                           PreviewCase{true, false, true, "imgTutor0"},
                                           PreviewCase{true, false, false, "imgTutor1 imgBkgdOff"},
                                           PreviewCase{false, true, true, "imgSound0"},
                                           PreviewCase{false, true, false, "imgSound1 imgBkgdOff"},
                                           PreviewCase{false, false, true, ""},
                                           PreviewCase{false, false, false, "imgBkgdOff"}));

TEST_F(PreferencesTest, PresentationPreviewsFollowTheirBoxes)
{
    auto d = open();
    // Defaults first puts boxes 3, 4 and 7 into a known state (synchronised on, mask off, auto
    // open on), and then each box is toggled.
    d->cmdDefaults()->click();
    EXPECT_FALSE(d->preview("imgSyncOn")->isHidden());
    EXPECT_TRUE(d->preview("imgSyncOff")->isHidden());
    EXPECT_FALSE(d->preview("imgSideBySide")->isHidden());
    EXPECT_TRUE(d->preview("imgMask")->isHidden());
    EXPECT_FALSE(d->preview("imgAuto")->isHidden());
    d->chkPref(3)->click();
    d->chkPref(4)->click();
    d->chkPref(7)->click();
    EXPECT_TRUE(d->preview("imgSyncOn")->isHidden());
    EXPECT_FALSE(d->preview("imgSyncOff")->isHidden());
    EXPECT_TRUE(d->preview("imgSideBySide")->isHidden());
    EXPECT_FALSE(d->preview("imgMask")->isHidden());
    EXPECT_TRUE(d->preview("imgAuto")->isHidden());
}

TEST_F(PreferencesTest, KeyboardReachesEveryPageAndButton)
{
    session().tier = 1;
    auto d = open();
    d->show();
    // Alt shortcuts reach only the active window, so the dialog is shown and made active before
    // any key is pressed.
    QApplication::setActiveWindow(d.get());
    // Alt + the third tab's access key opens the pass-mark page.
    press(*d, QKeySequence::mnemonic(d->SSTab1()->tabText(2))[0].key(), Qt::AltModifier);
    EXPECT_EQ(d->SSTab1()->currentIndex(), 2);
    // The sound box's key does nothing while its page is not showing ...
    press(*d, QKeySequence::mnemonic(d->chkPref(6)->text())[0].key(), Qt::AltModifier);
    EXPECT_TRUE(d->chkPref(6)->isChecked());
    // ... and on its page switches the sound off, as a click does.
    d->SSTab1()->setCurrentIndex(0);
    press(*d, QKeySequence::mnemonic(d->chkPref(6)->text())[0].key(), Qt::AltModifier);
    // The access key's click can arrive after the key press, so the test waits for it before
    // checking the box and the speech-stop count.
    ASSERT_TRUE(waitForClick(*d->chkPref(6)));
    EXPECT_FALSE(d->chkPref(6)->isChecked());
    EXPECT_EQ(speechStops, 1);
    // Return takes the default button, OK, which accepts the dialog and stores the sound as off.
    press(*d, Qt::Key_Return);
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(session().playSound, kFalse);
}

TEST_F(PreferencesTest, EscapeIsCancel)
{
    auto d = open();
    d->show();
    d->chkPref(1)->click();
    // Escape hides the dialog without storing the change to box 1.
    press(*d, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(session().useTutor, kTrue);
}

TEST_F(PreferencesTest, RightClickHelpTopics)
{
    auto d = open();
    // The casts give the initializer list a single element type. The boxes and the tab all lead to
    // topic 243; each of the three buttons has its own topic.
    for (QWidget* w : {static_cast<QWidget*>(d->chkPref(1)), static_cast<QWidget*>(d->chkPref(7)),
                       static_cast<QWidget*>(d->SSTab1()), static_cast<QWidget*>(d->cmdPrefOK()),
                       static_cast<QWidget*>(d->cmdPrefCancel()), static_cast<QWidget*>(d->cmdDefaults())})
        rightClick(*w);
    EXPECT_EQ(menu.topics, (std::vector<std::string>{"243", "243", "243", "255", "256", "257"}));
}

TEST_F(PreferencesTest, CaptionsAndNames)
{
    auto d = open();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Preferences"));
    EXPECT_EQ(d->SSTab1()->count(), 3);
    EXPECT_EQ(d->chkPref(4)->accessibleName(), QStringLiteral("Question covers the learning point"));
    EXPECT_EQ(d->cmdDefaults()->accessibleName(), QStringLiteral("Defaults"));
    // The dialog keeps the fixed size Preferences::kSize.
    EXPECT_EQ(d->size(), Preferences::kSize);
}

} // namespace
