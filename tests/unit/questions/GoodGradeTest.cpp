/*
 * Tests the grade dialog that comes up after a question is marked. answerGrade queues a handler on
 * the modal host that records the dialog's accessible description and clicks Yes or No.
 * answerQuestion then runs a one-field script whose outcome gives the chosen marks, types the
 * right answer and submits. The pupil's choice shows up in the session flags, the course calls and
 * the booked score, and in whether the question counts as done.
 */
#include "DialogClicks.h"
#include "QuestionDialogsFixture.h"
#include "core/ProgramText.h"
#include "platform/Cp1252.h"
#include "questions/frmGoodGrade.h"
#include <QPushButton>

namespace {
struct GoodGradeTest : QuestionDialogsFixture {
    QString shownText;
    bool shownAsBad = false;

    // Real program texts are loaded, so getText returns the numbered texts the dialog shows.
    GoodGradeTest() { env.useShippedProgramTexts(); }

    // The grade dialog is answered with a click on Yes or No.
    void answerGrade(bool yes)
    {
        // The handler has to be queued before the submission, which is what brings the dialog up
        // modally.
        env.modalHost.queue([this, yes](QWidget& w) {
            // A reference dynamic_cast throws std::bad_cast if some other window comes up first.
            auto& dialog = dynamic_cast<frmGoodGrade&>(w);
            shownText = dialog.accessibleDescription();
            dialog.show();
            snapshotIfAsked(dialog, yes ? "frmGoodGrade-yes" : "frmGoodGrade-no");
            clickButton(yes ? *dialog.yesButton() : *dialog.noButton());
        });
    }
    void answerQuestion(int marks)
    {
        // Out of a weighting of 10, the outcome's `marks` become the score: 10 gives the (10, 10)
        // grade request, and 2 books "saveScore 2,10,1".
        runScript(script({"@weightingscore 10", "Q #[n]", "@answer 0, 5", "@feedback " + std::to_string(marks)}));
        type(1, "5");
        submit();
    }
    static QString texts(std::initializer_list<int> numbers)
    {
        QString out;
        // Each text is converted from Windows-1252, and the texts are joined with single spaces
        // and no leading space.
        for (int n : numbers)
            out += (out.isEmpty() ? QString() : QStringLiteral(" ")) + cp1252ToUnicode(getText(n));
        return out;
    }
    // Whether the picture has dark (text) pixels in the rectangle.
    static bool inked(const QImage& picture, QRect area)
    {
        // Both edges of the rectangle are included, and a pixel with a grey level under 80 counts
        // as text.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(picture.pixel(x, y)) < 80)
                    return true;
        return false;
    }
};
} // namespace

TEST_F(GoodGradeTest, PassedQuestionShowsThePassedTextsAndYesGoesOnToTheOtherQuestion)
{
    course.toggle = 0;
    // This script is what Yes runs next, once the option's other question is asked for.
    session().currentScript = script({"The other question #[n]", "@answer 0, 5"});
    answerGrade(true);
    answerQuestion(10);

    ASSERT_EQ(gradeAsked.size(), 1u);
    EXPECT_EQ(gradeAsked[0], (std::pair<double, double>{10.0, 10.0}));
    EXPECT_EQ(shownText, texts({129, 130}));
    // Yes asked for the option's other question: the toggle now says forwards, and it runs at once.
    EXPECT_EQ(course.calls.back(), "walk 5,2");
    EXPECT_EQ(session().carriedOver, kTrue);
    EXPECT_EQ(session().anotherQuestion, kFalse);
    EXPECT_FALSE(engine->questionDone());
    // rfind at position 0 tests whether the page's first line starts with that text.
    EXPECT_EQ(lineTexts().front().rfind("The other question", 0), 0u);
}

TEST_F(GoodGradeTest, NotPassedQuestionShowsTheOtherTextsAndNoStops)
{
    // With passes off, the dialog shows the four not-passed texts.
    passes = false;
    answerGrade(false);
    session().anotherQuestion = kTrue;   // left over: No must clear it
    answerQuestion(2);

    EXPECT_EQ(shownText, texts({131, 132, 133, 134}));
    EXPECT_EQ(session().anotherQuestion, kFalse);
    EXPECT_TRUE(engine->questionDone());
    EXPECT_EQ(course.booking(), "saveScore 2,10,1");
}

TEST_F(GoodGradeTest, ClosingTheWindowByItsFrameIsNo)
{
    // The window is shown and then closed by its frame, with neither button clicked.
    env.modalHost.queue([](QWidget& w) {
        w.show();
        w.close();
    });
    session().anotherQuestion = kTrue;
    answerQuestion(10);
    EXPECT_EQ(env.modalHost.shownCount, 1);
    EXPECT_EQ(session().anotherQuestion, kFalse);
    EXPECT_TRUE(engine->questionDone());
}

TEST_F(GoodGradeTest, NoGradeDialogInAnExamOrForTheCarriedOverQuestion)
{
    // Run mode 3 and a carried-over question each skip the dialog, both runs on one fixture.
    for (const auto& [mode, carried] : {std::pair{3, kFalse}, std::pair{2, kTrue}}) {
        session().runMode = static_cast<std::int16_t>(mode);
        session().carriedOver = carried;
        answerQuestion(10);
        EXPECT_TRUE(engine->questionDone()) << mode;
    }
    EXPECT_EQ(env.modalHost.shownCount, 0);
    EXPECT_TRUE(gradeAsked.empty());
}

TEST_F(GoodGradeTest, TheBreakReminderFollowsTheGradeDialogWhenDue)
{
    // The break was due at 100 and the clock stands at 200, so a break reminder is owed after the
    // question.
    session().breakDueAt = 100;
    env.scheduler.advance(200);
    bool gradeFirst = false;
    // Inside the grade dialog, no break may have been counted yet.
    env.modalHost.queue([&](QWidget&) { gradeFirst = breaks == 0; });
    answerQuestion(10);
    EXPECT_TRUE(gradeFirst);
    EXPECT_EQ(breaks, 1);
}

TEST_F(GoodGradeTest, TextsAreDrawnWhereTheirCaseSaysBesideTheTutor)
{
    // Passed: from x 115, y 15, two lines. Not passed: from x 100 at the top, five lines.
    const frmGoodGrade passed(nullptr, env.services, false);
    // The same dialog built with the last argument false and then true gives the passed and the
    // not-passed layouts.
    const frmGoodGrade notPassed(nullptr, env.services, true);
    // In the passed layout, nothing is written left of x 115 or above y 15.
    EXPECT_FALSE(inked(passed.picture(), QRect(100, 0, 14, 60)));
    EXPECT_TRUE(inked(passed.picture(), QRect(115, 15, 60, 12)));
    EXPECT_FALSE(inked(passed.picture(), QRect(115, 0, 60, 14)));
    EXPECT_TRUE(inked(notPassed.picture(), QRect(100, 0, 14, 12)));
    EXPECT_TRUE(inked(notPassed.picture(), QRect(100, 60, 100, 14))) << "the fifth line";
    // The tutor at x = 2, its see-through border showing the background.
    EXPECT_EQ(passed.picture().pixel(40, 40) & 0xFFFFFF, 0x2050A0u);
    EXPECT_EQ(passed.picture().pixel(2, 0) & 0xFFFFFF, 0xE0E8F0u);
    EXPECT_EQ(passed.yesButton()->text(), cp1252ToUnicode(getText(136)));
    EXPECT_EQ(passed.noButton()->text(), cp1252ToUnicode(getText(137)));
}
