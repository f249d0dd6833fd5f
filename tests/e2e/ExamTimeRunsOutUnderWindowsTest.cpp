// The exam clock running out while the pupil is reading a window: a Correct, Wrong or Please-note
// window, the exam score, or the exam-over window of a finished exam. Every window runs its own
// loop under the real modal host. The window closes, the answer being marked is marked and
// booked, the exam-over window shows exactly once and the topic menu is back with the exam's
// results kept.
#include "ExamSitting.h"
#include "ProgramFixture.h"
#include "app/WorkArea.h"
#include "course/LearnerRecord.h"
#include "menu/frmProgress.h"
#include "questions/frmCorrect.h"
#include "questions/frmExamOver.h"
#include "questions/frmPleaseNote.h"
#include "questions/frmWrong.h"
#include <QAction>
#include <QPushButton>
#include <ostream>
#include <string>
#include <vector>

using namespace e2e;

namespace {

// Two answer blocks, all typed, the last a whole number: every case below can be given on it.
bool twoTypedBlocksEndingInAWholeNumber(const std::vector<std::string>& answers)
{
    if (answers.size() != 2)
        return false;
    for (const std::string& a : answers)
        if (a.starts_with("tile "))
            return false;
    return answers.back().find_first_not_of("0123456789") == std::string::npos;
}

template <typename Window>
bool is(QWidget& w)
{
    return dynamic_cast<Window*>(&w) != nullptr;
}

enum class Opens {
    LastAnswerRight,       // the Correct window of the question's last block
    LastAnswerRightBreakDue, // the same, with the break reminder due at the end of the question
    LastAnswerWrong,       // the Wrong window of the question's last block
    LastAnswerNeedlessPoint, // the Please-note window, with the Correct window still to come
    FirstAnswerRight,      // the Correct window of the first of two blocks
    ExamScore,             // Progress > Exam score
};

struct WindowAtTimeOut {
    const char* name;
    Opens opens;
    bool (*isTheWindow)(QWidget&);
    float firstResult;  // 255: the first question was not finished, so not booked
    const char* overText;
};
void PrintTo(const WindowAtTimeOut& c, std::ostream* os) { *os << c.name; }

class ExamTimeRunsOut : public WholeProgram, public ::testing::WithParamInterface<WindowAtTimeOut> {
protected:
    // Whole course, exam, the first question on the screen.
    void startExam()
    {
        startAsNewPupil();
        // A Please-note window about the unit would come before the window each case waits for.
        ASSERT_TRUE(drawExamStartingWith(*this, 1, [this](const std::vector<std::string>& answers) {
            return twoTypedBlocksEndingInAWholeNumber(answers) &&
                   !kRightAnswersWithoutTheirUnit.contains(questionTitle(course->record().examQuestions[0]));
        }));
        clickMenuLine(wholeCourseLine());
        go(kExam);
        ASSERT_EQ(session().runState, "Q");
        ASSERT_TRUE(window->questionVisible());
        ASSERT_EQ(course->record().examPosition, 1);
    }
    // Queued for the window the pupil is reading: with three seconds left the clock runs out
    // while it is open.
    void runClockOutUnder(bool (*isTheWindow)(QWidget&))
    {
        modalHost.queue([this, isTheWindow](QWidget& w) {
            rightWindow = isTheWindow(w);
            session().examSecondsLeft = 3;
            runSeconds(3);
        });
    }
    // Queued for the exam-over window: what it says, then OK.
    void answerExamOver()
    {
        modalHost.queue([this](QWidget& w) {
            if (auto* over = dynamic_cast<frmExamOver*>(&w)) {
                ++examOverShown;
                overLines = over->lines().join('\n').toStdString();
                over->okButton()->click();
            }
        });
    }
    void expectExamEndedOnce(int shownBefore, int windowsBeforeTheEnd)
    {
        EXPECT_EQ(examOverShown, 1);
        EXPECT_EQ(modalHost.shownCount, shownBefore + windowsBeforeTheEnd + 1) << "no other window after the time-out";
        EXPECT_TRUE(window->topicMenuShown());
        EXPECT_EQ(session().runState, "options");
        EXPECT_FALSE(window->questionVisible());
        EXPECT_EQ(session().examSecondsLeft, -1);
        EXPECT_EQ(window->workArea().clockSeconds(), -1);
        // More time passes: nothing more happens.
        const int shownAfter = modalHost.shownCount;
        runSeconds(5);
        EXPECT_EQ(modalHost.shownCount, shownAfter);
    }

    bool rightWindow = false;
    int examOverShown = 0;
    std::string overLines;
};

TEST_P(ExamTimeRunsOut, UnderTheWindowThePupilIsReading)
{
    const WindowAtTimeOut& c = GetParam();
    startExam();
    const LearnerRecord& record = course->record();
    const std::vector<std::string> answers = rightExamAnswersAt(*this, 1);

    // The first of the two blocks is answered before, in the last-block cases.
    const bool lastBlock = c.opens != Opens::FirstAnswerRight && c.opens != Opens::ExamScore;
    if (lastBlock)
        giveExamAnswer(*this, answers[0]);

    runClockOutUnder(c.isTheWindow);
    answerExamOver();
    const int shownBefore = modalHost.shownCount;
    switch (c.opens) {
    case Opens::LastAnswerRight:
        giveExamAnswer(*this, answers[1]);
        break;
    case Opens::LastAnswerRightBreakDue:
        // The exam is ending: the reminder waits for the end of the next item.
        session().breakDueAt = 0;
        giveExamAnswer(*this, answers[1]);
        break;
    case Opens::LastAnswerWrong:
        giveExamAnswer(*this, answers[1] + "9");
        break;
    case Opens::LastAnswerNeedlessPoint:
        giveExamAnswer(*this, answers[1] + ".0");
        break;
    case Opens::FirstAnswerRight:
        giveExamAnswer(*this, answers[0]);
        break;
    case Opens::ExamScore:
        window->findChild<QAction*>(QStringLiteral("mnuExamScore"))->trigger();
        break;
    }
    run(300);

    EXPECT_TRUE(rightWindow) << "the clock ran out under another window";
    expectExamEndedOnce(shownBefore, 1);
    EXPECT_NE(overLines.find(c.overText), std::string::npos) << overLines;
    if (c.firstResult == 255.0f) {
        EXPECT_EQ(record.examPosition, 1);
        EXPECT_FLOAT_EQ(record.examResults[0], 255.0f);
    } else {
        EXPECT_EQ(record.examPosition, 2);
        if (c.firstResult == 100.0f)
            EXPECT_FLOAT_EQ(record.examResults[0], 100.0f);
        else
            EXPECT_LT(record.examResults[0], 100.0f);
        EXPECT_EQ(session().dataDirty, kTrue);
    }
    for (size_t i = 1; i < record.examResults.size(); ++i)
        EXPECT_FLOAT_EQ(record.examResults[i], 255.0f) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Windows, ExamTimeRunsOut,
    ::testing::Values(
        WindowAtTimeOut{"Correct", Opens::LastAnswerRight, is<frmCorrect>, 100.0f, "You have done 1 question\n"},
        WindowAtTimeOut{"CorrectWithBreakDue", Opens::LastAnswerRightBreakDue, is<frmCorrect>, 100.0f,
                        "You have done 1 question\n"},
        WindowAtTimeOut{"Wrong", Opens::LastAnswerWrong, is<frmWrong>, 50.0f, "You have done 1 question\n"},
        WindowAtTimeOut{"PleaseNote", Opens::LastAnswerNeedlessPoint, is<frmPleaseNote>, 100.0f,
                        "You have done 1 question\n"},
        WindowAtTimeOut{"CorrectMidQuestion", Opens::FirstAnswerRight, is<frmCorrect>, 255.0f,
                        "You did not attempt any"},
        WindowAtTimeOut{"ExamScore", Opens::ExamScore, is<frmProgress>, 255.0f, "You did not attempt any"}),
    [](const ::testing::TestParamInfo<WindowAtTimeOut>& info) { return std::string(info.param.name); });

// All sixteen questions are done and the exam-over window is up when the clock runs out under
// it: the exam ends once, with one exam-over window.
TEST_F(ExamTimeRunsOut, UnderTheExamOverWindowOfAFinishedExam)
{
    startExam();
    course->record().examPosition = 17;
    bool clockRanOut = false;
    modalHost.queue([this, &clockRanOut](QWidget& w) {
        if (auto* over = dynamic_cast<frmExamOver*>(&w)) {
            ++examOverShown;
            overLines = over->lines().join('\n').toStdString();
            session().examSecondsLeft = 2;
            runSeconds(3);
            clockRanOut = true;
            over->okButton()->click();
        }
    });
    const int shownBefore = modalHost.shownCount;
    window->executeProgram("Q"); // the question presenter's way on after the sixteenth question
    run(300);
    EXPECT_TRUE(clockRanOut);
    EXPECT_NE(overLines.find("You have done 16 questions"), std::string::npos) << overLines;
    expectExamEndedOnce(shownBefore, 0);
}

} // namespace
