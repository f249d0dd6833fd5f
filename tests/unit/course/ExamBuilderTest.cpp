#include "CourseTestSupport.h"
#include "course/ScriptFile.h"
#include <algorithm>
#include <map>
#include <set>

using ExamBuilderTest = CourseTest;

namespace {
// Cycles through the given draws.
ExamBuilder::Random draws(std::vector<double> values)
{
    return [values, i = std::size_t(0)]() mutable { return values[i++ % values.size()]; };
}
} // namespace

TEST_F(ExamBuilderTest, FourQuestionsPerSubjectAreaInCourseOrder)
{
    // Two draws that would pick the same pair over and over must still finish.
    for (const auto& random : {draws({0.0}), draws({0.99}), draws({0.3, 0.7, 0.1, 0.5, 0.9})}) {
        db->exam().setRandom(random);
        state().scriptPath = "kept";
        db->createExam();
        const auto& q = db->record().examQuestions;
        const std::set<int> subjectQuestions[] = {
            {201, 202, 207, 208}, {209, 210, 211, 212, 213, 214, 219, 220}, {215, 216}, {217, 218}};
        for (int slot = 0; slot < 16; ++slot)
            EXPECT_TRUE(subjectQuestions[slot / 4].count(q[static_cast<std::size_t>(slot)])) << "slot " << slot;
        // Algebra has four learning points for Foundation: its four numbers avoid each other's pairs,
        // so they are four different questions.
        EXPECT_EQ(std::set<int>(q.begin() + 4, q.begin() + 8).size(), 4u);
        EXPECT_EQ(db->examPosition(), 1);
        EXPECT_EQ(db->record().examBuilt, kTrue);
        EXPECT_EQ(state().scriptPath, "kept");
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(db->record().examWeights[static_cast<std::size_t>(i)], 2) << "Foundation weight of 1,2,3,4";
            EXPECT_EQ(db->record().examResults[static_cast<std::size_t>(i)], 255.0f);
        }
    }
}

TEST_F(ExamBuilderTest, WeightComesFromTheWeightingLineForTheTier)
{
    struct Case {
        std::string script;
        int tier;
        int weight;
    };
    const Case cases[] = {
        {"@q\r\n@WeightingScore 1,2,3,4\r\n", 1, 4},
        {"@q\r\n@weightingscore 1,2,3,4\r\n", 2, 3},
        {"@q\r\n@weightingscore 1, 2 ,3,4", 4, 2},
        {"@q\r\n@weightingscore 5\r\n", 4, 1},
        {"@q\r\n", 4, 1},
        // Read as the question engine reads it: rounded, and a weight that is no number leaves
        // the question's weight at 1.
        {"@q\r\n@weightingscore 1,2,3,2.6\r\n", 1, 3},
        {"@q\r\n@weightingscore 1,2,3,x\r\n", 1, 1},
    };
    for (const auto& c : cases) {
        for (int id : {201, 202, 207, 208, 209, 210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220})
            env.addMediaFile(ScriptFile::path(2, id), ScriptFile::encode(c.script));
        state().tier = static_cast<std::int16_t>(c.tier);
        db->createCStructure();
        db->createExam();
        EXPECT_EQ(db->record().examWeights[4], c.weight) << c.script;
    }
}

TEST_F(ExamBuilderTest, AnExamHoldsOneQuestionOfEachLearningPointWhereTheSubjectHasEnough)
{
    // Algebra's four Foundation learning points and their two questions each, in course order.
    const std::map<int, int> learningPointOf{{209, 1}, {210, 1}, {211, 2}, {212, 2},
                                             {213, 3}, {214, 3}, {219, 4}, {220, 4}};
    for (const auto& random : {draws({0.0}), draws({0.99}), draws({0.2, 0.4}), draws({0.3, 0.7, 0.1, 0.5, 0.9})}) {
        db->exam().setRandom(random);
        db->createExam();
        const auto& q = db->record().examQuestions;
        std::set<int> learningPoints;
        for (int slot = 4; slot < 8; ++slot)
            learningPoints.insert(learningPointOf.at(q[static_cast<std::size_t>(slot)]));
        EXPECT_EQ(learningPoints.size(), 4u) << q[4] << " " << q[5] << " " << q[6] << " " << q[7];
        // Geometry has one Foundation learning point: its two questions, both drawn twice.
        EXPECT_EQ(std::set<int>(q.begin() + 8, q.begin() + 12), (std::set<int>{215, 216}));
    }
}

TEST_F(ExamBuilderTest, ExamScriptFollowsThePosition)
{
    db->exam().setRandom(draws({0.0}));
    db->createExam();
    const int first = db->record().examQuestions[0];
    db->getExamScript();
    EXPECT_EQ(state().currentScript, fixtureScript(2, first));
    EXPECT_EQ(state().scriptPath, ScriptFile::path(2, first));
    db->record().examPosition = 17;
    state().currentScript = "unchanged";
    db->getExamScript();
    EXPECT_EQ(state().currentScript, "unchanged");
}
