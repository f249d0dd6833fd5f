#include "MenuFixture.h"
#include "core/ProgramText.h"
#include "menu/GradeTable.h"
#include "menu/MenuScores.h"

namespace {

class MenuScoresTest : public MenuFixture {
protected:
    MenuScores scores{db->scores(), session()};
};

TEST_F(MenuScoresTest, ANodeNeverMarkedInTheShownViewShowsDashes)
{
    mark(1, {1, 1, 1, 1}, 3, 4);
    st().scoreView = 2;
    EXPECT_EQ(scores.getScore({1, 1, 1, 1}), "----  ");
    EXPECT_EQ(scores.getScore({1, 1, 1, 0}), "----  ");
    EXPECT_EQ(scores.gradeOf({1, 1, 1, 1}), "");
    st().scoreView = 1;
    EXPECT_EQ(scores.getScore({1, 1, 1, 1}), "75%");
    EXPECT_EQ(scores.getScore({1, 1, 1, 2}), "----  ");
}

TEST_F(MenuScoresTest, WithoutWeightingItemsShowTheirMarkAndBranchesTheirAveragePercentage)
{
    mark(1, {1, 1, 1, 1}, 1, 3);   // 33.3 %
    mark(1, {1, 1, 1, 2}, 4, 4);   // 100 %
    EXPECT_EQ(scores.getScore({1, 1, 1, 1}), "33%");
    EXPECT_EQ(scores.getScore({1, 1, 1, 2}), "100%");
    // The topic, group and subject area show the stored rounded averages.
    EXPECT_EQ(scores.getScore({1, 1, 1, 0}), "67%");
    EXPECT_EQ(scores.getScore({1, 1, 0, 0}), "67%");
    EXPECT_EQ(scores.getScore({1, 0, 0, 0}), "67%");
    st().tier = 1;
    EXPECT_EQ(scores.gradeOf({1, 1, 1, 2}), "T92  ");
}

TEST_F(MenuScoresTest, WithWeightingEveryNodeIsMeasuredAgainstItsTopicsTotalWeight)
{
    mark(1, {1, 1, 1, 1}, 1, 2);
    mark(1, {1, 1, 1, 2}, 3, 6);
    st().useWeighting = kTrue;
    EXPECT_EQ(scores.getScore({1, 1, 1, 1}), "13%");  // 1 of the topic's 8
    EXPECT_EQ(scores.getScore({1, 1, 1, 2}), "38%");  // 3 of 8
    EXPECT_EQ(scores.getScore({1, 1, 1, 0}), "50%");  // 4 of 8
    EXPECT_EQ(scores.getScore({1, 0, 0, 0}), "50%");
}

// A learning point's grade is the grade of the percentage shown beside it, as a topic's is.
TEST_F(MenuScoresTest, TheGradeAgreesWithTheShownPercentage)
{
    st().tier = 1;
    const struct { int mark; const char* shown; const char* grade; } cases[] = {
        {61, "31%", "T96  "}, {81, "41%", "T95  "}, {121, "61%", "T93  "}, {60, "30%", "T49  "}};
    for (const auto& c : cases) {
        mark(1, {1, 1, 1, 1}, static_cast<float>(c.mark), 200);
        EXPECT_EQ(scores.getScore({1, 1, 1, 1}), c.shown) << c.mark;
        EXPECT_EQ(scores.gradeOf({1, 1, 1, 1}), c.grade) << c.mark;
    }
}

TEST_F(MenuScoresTest, ScoresRoundHalvesAwayFromZero)
{
    EXPECT_EQ(MenuScores::percentText(12.5), "13%");
    EXPECT_EQ(MenuScores::percentText(99.49), "99%");
    EXPECT_EQ(MenuScores::percentText(0), "0%");
}

TEST_F(MenuScoresTest, TheOverallGradeLineWaitsForTheFiftyFirstMarkedItem)
{
    st().tier = 1;
    ScoreTable& table = db->scores();
    table.itemsScored[0] = 50;
    table.scoreSum[0] = 70;
    table.weightSum[0] = 100;
    EXPECT_EQ(scores.gradeLine(), "");
    table.itemsScored[0] = 51;
    EXPECT_EQ(scores.gradeLine(), "T91:T93  ");
    // The testing view has its own count.
    st().scoreView = 2;
    EXPECT_EQ(scores.gradeLine(), "");
}

// The overall line is the share of the marks over every item booked, each item counted by its
// tier weighting, whatever its own maximum; marking an item again replaces it.
TEST_F(MenuScoresTest, TheOverallGradeIsTheWeightedShareOfTheMarksBooked)
{
    st().tier = 1;
    ScoreTable& table = db->scores();
    const MenuTables& menu = db->catalogue().menuTables();
    const auto book = [&](int item, float share, int weight, int weighting) {
        table.saveScore(1, {1, 1, 1 + item / 12, 1 + item % 12}, share * static_cast<float>(weight), weight,
                        weighting, menu);
    };
    const struct { const char* name; float firstShare, restShare; int firstWeighting, restWeighting; double percent; } cases[] = {
        {"every mark", 1, 1, 1, 2, 100},
        {"half of every question", 0.5f, 0.5f, 2, 1, 50},
        {"the first 26 right at weighting 2, the rest wrong at 1", 1, 0, 2, 1, 100.0 * 52 / 77},
    };
    for (const auto& c : cases) {
        table = ScoreTable{};
        for (int item = 0; item < 51; ++item) {
            // The learning point's first question (out of 9) half right, then its second (3 to 7).
            const int weighting = item < 26 ? c.firstWeighting : c.restWeighting;
            book(item, 0.5f, 9, weighting);
            book(item, item < 26 ? c.firstShare : c.restShare, 3 + item % 5, weighting);
        }
        ASSERT_TRUE(scores.overallPercentage()) << c.name;
        EXPECT_NEAR(*scores.overallPercentage(), c.percent, 0.01) << c.name;
        EXPECT_EQ(scores.gradeLine(), getText(91) + ":" + GradeTable::gradeFor(1, c.percent)) << c.name;
    }
}

} // namespace
