// The exam: the pupil chooses the whole course, answers the first two questions, and then the
// 45-minute clock runs out; the exam-over window says how it went and the topic menu is back,
// with the exam's marks kept in the learner record.
#include "ProgramFixture.h"
#include "course/LearnerRecord.h"
#include "menu/ExamScorePage.h"
#include "presenter/frmIndex.h"
#include "questions/frmExamOver.h"
#include <QPushButton>
#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <vector>

using namespace e2e;

namespace {
// Right answers, one per answer block: typed, or "tile N" for the page's Nth word tile dropped
// on the block's field.
const std::map<std::string, std::vector<std::string>> kRightAnswers{
    {"Adding fractions: same denominator", {"tile 2"}},
    {"Adding fractions: different denominators", {"5", "4"}},
    {"Percentage of an amount of money", {"4", "6"}},
    {"Percentage increase", {"1.25", "100"}},
    {"Substituting numbers", {"17", "17"}},
    {"Solving a two-step equation", {"5", "6"}},
};
} // namespace

TEST_F(WholeProgram, ExamClockRunsOutAfterTwoQuestions)
{
    startAsNewPupil();
    // A draw that starts with two questions the table can answer: the same every time.
    const LearnerRecord& record = course->record();
    auto answerable = [&](int position) {
        return kRightAnswers.count(questionTitle(record.examQuestions[position - 1])) == 1;
    };
    auto drawWithSeed = [this](unsigned seed) {
        auto engine = std::make_shared<std::mt19937>(seed);
        course->exam().setRandom([engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); });
    };
    unsigned seed = 1;
    for (; seed <= 100; ++seed) {
        drawWithSeed(seed);
        course->exam().createExam();
        if (answerable(1) && answerable(2))
            break;
    }
    ASSERT_LE(seed, 100u) << "no draw starts with two known questions";
    drawWithSeed(seed);  // the run draws the same exam again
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
        const auto right = kRightAnswers.find(title);
        ASSERT_NE(right, kRightAnswers.end()) << "no answer for " << title;
        for (const std::string& block : right->second) {
            if (block.starts_with("tile ")) {
                dragTileOntoField(std::stoi(block.substr(5)), std::max(1, question().engine().currentField()));
                answer({""});
            } else {
                answer({block});
            }
        }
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
