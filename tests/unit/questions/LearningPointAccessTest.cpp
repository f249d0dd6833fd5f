/*
 * Tests the paid look at a learning point from a question. actionIconClicked brings up
 * frmAccessLPForQuestion with the percentage the next penalty step would cost. Yes raises the
 * step, marks the learning point as viewed and opens it through the run's "showLPForQ" call. No,
 * or a close by the frame, leaves the step as it was. From step 3 the look opens with no warning,
 * and the score is reduced by the percentage of the step reached. LearningPointAccess::percentFor
 * maps steps 1, 2 and 3 to 20, 40 and 100, and anything at or below 0 to 0.
 */
#include "DialogClicks.h"
#include "QuestionDialogsFixture.h"
#include "core/ProgramText.h"
#include "platform/Cp1252.h"
#include "questions/LearningPointAccess.h"
#include "questions/frmAccessLPForQuestion.h"
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {
struct AccessTest : QuestionDialogsFixture {
    std::vector<int> announced;
    std::vector<QString> warnings;   // what each warning said, as the pupil read it

    // The next warning is answered with a click on Yes or No.
    void answerWarning(bool yes)
    {
        // The percentage and the label text are recorded before the button is clicked, while the
        // dialog still holds them.
        env.modalHost.queue([this, yes](QWidget& w) {
            auto& dialog = dynamic_cast<frmAccessLPForQuestion&>(w);
            announced.push_back(dialog.mark());
            warnings.push_back(dialog.label()->text());
            dialog.show();
            clickButton(yes ? *dialog.yesButton() : *dialog.noButton());
        });
    }
    // Counts the times the learning point was opened, through the run's recorded calls.
    long lookCount() const { return std::count(run.calls.begin(), run.calls.end(), "showLPForQ"); }
};
} // namespace

TEST_F(AccessTest, FirstLookAnnouncesTwentyAndYesOpensTheLearningPointOnceMore)
{
    env.useShippedProgramTexts();
    runScript(script({"Q #[n]", "@answer 1, 1"}));
    run.calls.clear();   // the calculator opened for the number field
    answerWarning(true);
    engine->actionIconClicked();

    EXPECT_EQ(announced, std::vector<int>{20});
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("lose 20% of the marks"))) << warnings[0].toStdString();
    EXPECT_EQ(engine->penaltyStep(), 1);
    EXPECT_TRUE(engine->lpViewed());
    // After opening the learning point, Yes also closes the general utilities.
    EXPECT_EQ(run.calls, (std::vector<std::string>{"showLPForQ", "closeGeneralUtils"}));

    // Looking again before submitting costs nothing more and asks nothing.
    engine->actionIconClicked();
    EXPECT_EQ(env.modalHost.shownCount, 1);
    EXPECT_EQ(engine->penaltyStep(), 1);
    // The second look opens the learning point without a warning, so it is opened twice but warned
    // once.
    EXPECT_EQ(lookCount(), 2);
}

TEST_F(AccessTest, NoGivesTheStepBackWhereverItStood)
{
    struct Case {
        int start;
        int announced;
    };
    // A step left below 0 by hot-spot answers announces a look that costs nothing.
    for (const Case c : {Case{0, 20}, Case{1, 40}, Case{2, 100}, Case{-1, 0}, Case{-2, 0}}) {
        // The script is run afresh for each case, which resets the engine's look before the step
        // is set.
        runScript(script({"Q #[n]", "@answer 1, 1"}));
        engine->setPenaltyStep(c.start);
        announced.clear();
        answerWarning(false);
        engine->actionIconClicked();
        // The warning shows the percentage of the step after the current one: start 1 announces
        // 40, and starts of -1 and -2 reach steps 0 and -1, which cost 0.
        EXPECT_EQ(announced, std::vector<int>{c.announced}) << c.start;
        EXPECT_EQ(engine->penaltyStep(), c.start);
        EXPECT_FALSE(engine->lpViewed());
        EXPECT_EQ(lookCount(), 0);
    }
}

TEST_F(AccessTest, ClosingTheWarningByItsFrameCostsNothing)
{
    runScript(script({"Q #[n]", "@answer 1, 1"}));
    // The warning is closed by its frame, with no button clicked.
    env.modalHost.queue([](QWidget& w) { w.close(); });
    engine->actionIconClicked();
    EXPECT_EQ(env.modalHost.shownCount, 1);
    EXPECT_EQ(engine->penaltyStep(), 0);
    EXPECT_EQ(lookCount(), 0);
}

TEST_F(AccessTest, ThreeLooksThenTheFourthOpensAtOnceAndTheQuestionScoresNothing)
{
    // Four answer blocks: the pupil looks before each, submitting in between (a submission ends
    // the paid-for look).
    runScript(script({"@weightingscore 10", "A #[n]", "@answer 0, 1", "@feedback 1", "@question", "B #[n]", "@answer 0, 2",
                      "@feedback 2", "@question", "C #[n]", "@answer 0, 3", "@feedback 3", "@question", "D #[n]", "@answer 0, 4",
                      "@feedback 4"}));
    // Each block is paid for, answered and submitted, so every new look warns again at the next
    // step.
    for (int block = 1; block <= 3; ++block) {
        answerWarning(true);
        engine->actionIconClicked();
        type(block, std::to_string(block));
        submit();
    }
    EXPECT_EQ(announced, (std::vector<int>{20, 40, 100}));
    ASSERT_EQ(warnings.size(), 3u);
    EXPECT_TRUE(warnings[1].contains(QStringLiteral("40%"))) << warnings[1].toStdString();
    EXPECT_TRUE(warnings[2].contains(QStringLiteral("100%"))) << warnings[2].toStdString();
    EXPECT_EQ(engine->penaltyStep(), 3);

    // At step 3, the look opens at once and the step stays where it is.
    engine->actionIconClicked();
    EXPECT_EQ(env.modalHost.shownCount, 3) << "no warning for the fourth look";
    EXPECT_EQ(lookCount(), 4);
    EXPECT_EQ(engine->penaltyStep(), 3);

    type(4, "4");
    submit();
    ASSERT_TRUE(engine->questionDone());
    EXPECT_EQ(course.booking(), "saveScore 0,10,1") << "full marks less 100 percent";
}

TEST_F(AccessTest, OnePaidLookTakesTwentyPercentOffTheScore)
{
    // 10 marks less the first step's 20 percent books 8.
    runScript(script({"@weightingscore 10", "Q #[n]", "@answer 0, 5", "@feedback 10"}));
    answerWarning(true);
    engine->actionIconClicked();
    type(1, "5");
    submit();
    ASSERT_TRUE(engine->questionDone());
    EXPECT_EQ(course.booking(), "saveScore 8,10,1");
}

TEST_F(AccessTest, AnExamOffersNoWayIntoTheLearningPoints)
{
    // Run mode 3 is the exam mode in this test, and the icon then does nothing.
    session().runMode = 3;
    runScript(script({"Q #[n]", "@answer 1, 1"}));
    engine->actionIconClicked();
    EXPECT_EQ(env.modalHost.shownCount, 0);
    EXPECT_EQ(lookCount(), 0);
    EXPECT_EQ(engine->penaltyStep(), 0);
}

TEST_F(AccessTest, WarningWindowShowsItsTextsAndPictures)
{
    env.useShippedProgramTexts();
    frmAccessLPForQuestion dialog(nullptr, env.services);
    dialog.show();
    snapshotIfAsked(dialog, "frmAccessLPForQuestion");
    // The label is program text 138, a blank line, and then the sentence with the percentage set
    // here.
    dialog.setMark(40);
    EXPECT_EQ(dialog.label()->text(), cp1252ToUnicode(getText(138) + "\n\n" +
                                                      "If you do, you will lose 40% of the marks for this question."));
    EXPECT_EQ(dialog.yesButton()->text(), cp1252ToUnicode(getText(136)));
    EXPECT_EQ(dialog.noButton()->text(), cp1252ToUnicode(getText(137)));
    EXPECT_EQ(dialog.windowTitle(), cp1252ToUnicode(programText().productName()));
    // The tutor stands at (10, 10) over the background; its see-through border lets the
    // background show.
    const QImage shown = dialog.grab().toImage();
    EXPECT_EQ(shown.pixel(50, 50) & 0xFFFFFF, 0x2050A0u);
    EXPECT_EQ(shown.pixel(10, 10) & 0xFFFFFF, 0xE0E8F0u);
    EXPECT_EQ(shown.pixel(5, 5) & 0xFFFFFF, 0xE0E8F0u);
    EXPECT_TRUE(env.prompter.shown.empty()) << "both pictures were read";
}

TEST(LearningPointAccessRule, AnnouncesTheTableEntryOfTheNewStep)
{
    struct Case {
        int step;
        int percent;
    };
    // Steps at or below 0 all give 0, and the steps above take the table's 20, 40 and 100 in turn.
    for (const Case c : {Case{-3, 0}, Case{0, 0}, Case{1, 20}, Case{2, 40}, Case{3, 100}})
        EXPECT_EQ(LearningPointAccess::percentFor(c.step), c.percent) << c.step;
}
