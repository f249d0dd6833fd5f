// The exam: the pupil chooses the whole course, answers the first two questions, and then the
// 45-minute clock runs out; the exam-over window says how it went and the topic menu is back,
// with the exam's marks kept in the learner record.
#include "ExamSitting.h"
#include "ProgramFixture.h"
#include "course/LearnerRecord.h"
#include "menu/ExamScorePage.h"
#include "presenter/frmIndex.h"
#include "questions/frmExamOver.h"
#include <QPushButton>

using namespace e2e;

TEST_F(WholeProgram, ExamClockRunsOutAfterTwoQuestions)
{
    startAsNewPupil();
    // A draw that starts with two questions the table can answer: the same every time.
    const LearnerRecord& record = course->record();
    ASSERT_TRUE(drawExamStartingWith(*this, 2, anyKnownQuestion)) << "no draw starts with two known questions";
    clickMenuLine(wholeCourseLine());
    go(kExam);
    ASSERT_EQ(session().runMode, 3);
    ASSERT_EQ(session().runState, "Q");
    ASSERT_TRUE(window->questionVisible());
    EXPECT_EQ(session().examSecondsLeft, 2700);
    // No index in an exam: its menu entry is off and asking for it opens nothing.
    EXPECT_FALSE(window->utilityAction(frmIndex::kUtility)->isEnabled());
    window->utilityToggle(frmIndex::kUtility);
    EXPECT_EQ(window->utilityWindow(frmIndex::kUtility), nullptr);

    for (int position = 1; position <= 2; ++position) {
        ASSERT_EQ(record.examPosition, position);
        const std::string title = questionTitle(record.examQuestions[position - 1]);
        for (const std::string& block : rightExamAnswersAt(*this, position))
            giveExamAnswer(*this, block);
        ASSERT_TRUE(question().engine().questionDone()) << title;
        clickActionIcon();  // on to the next question
    }
    EXPECT_EQ(record.examPosition, 3);
    EXPECT_FLOAT_EQ(record.examResults[0], 100.0f);
    EXPECT_FLOAT_EQ(record.examResults[1], 100.0f);
    EXPECT_TRUE(window->questionVisible());

    // The clock runs down in whole seconds; at 0 the exam-over window shows.
    QStringList overLines;
    modalHost.queue([&overLines](QWidget& dialog) {
        auto& over = dynamic_cast<frmExamOver&>(dialog);
        overLines = over.lines();
        over.okButton()->click();
    });
    const int shownBefore = modalHost.shownCount;
    ASSERT_GT(session().examSecondsLeft, 2600);
    runSeconds(session().examSecondsLeft - 1);
    EXPECT_EQ(modalHost.shownCount, shownBefore) << "one second still to go";
    EXPECT_TRUE(window->questionVisible());
    runSeconds(1);
    ASSERT_EQ(modalHost.shownCount, shownBefore + 1);
    EXPECT_TRUE(overLines.join('\n').contains("You have done 2 questions")) << overLines.join('\n').toStdString();
    run(200);

    ASSERT_TRUE(window->topicMenuShown());
    EXPECT_EQ(session().runState, "options");
    EXPECT_FALSE(window->questionVisible());
    EXPECT_EQ(session().examSecondsLeft, -1);
    EXPECT_EQ(record.examPosition, 3);
    // Two right answers out of sixteen, each counted with its tier weight.
    int allWeights = 0;
    for (const int w : record.examWeights)
        allWeights += w;
    ASSERT_GT(allWeights, 0);
    EXPECT_NEAR(ExamScorePage::percentage(record), 100.0 * (record.examWeights[0] + record.examWeights[1]) / allWeights,
                1e-9);
    EXPECT_EQ(session().dataDirty, kTrue);
}
