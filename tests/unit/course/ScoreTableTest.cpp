/*
 * Tests ScoreTable's bookkeeping of marks by mode and course position, using MenuTables built by
 * Counts from a tiny course. The tests also check the progress figures a course database derives
 * from those marks. Percent and mark entries are stored one above their value, averages roll up
 * from learning points to topics, groups and the subject area, and done counts saturate. The
 * ProgressTest cases use the shared CourseTest fixture, setting state() fields before calling the
 * database.
 */
#include "CourseTestSupport.h"
#include "course/ScoreTable.h"

namespace {
// Two groups of two topics in subject area 1, for the averages.
struct Counts {
    Counts()
    {
        CourseMap map;
        // G1 holds topics T1 and T2 with one learning point each, and G2 holds one topic with one
        // learning point. This gives two topics to average in group 1 and two groups to average in
        // the subject area.
        map.records = {{0, 1, 0, "R", 7},  {1, 1, 0, "S", 7},  {2, 1, 0, "G1", 7}, {3, 1, 0, "T1", 7},
                       {4, 3, 1, "L", 7},  {3, 1, 0, "T2", 7}, {4, 3, 2, "L", 7},  {2, 1, 0, "G2", 7},
                       {3, 1, 0, "T1", 7}, {4, 3, 3, "L", 7}};
        menu.build(std::get<CourseTree>(CourseTree::build(map)), 4);
    }
    MenuTables menu;
};
} // namespace

TEST(ScoreTableMarking, MarkingALearningPointTwiceCountsItOnce)
{
    Counts counts;
    auto scores = std::make_unique<ScoreTable>();
    const CoursePosition p{1, 1, 1, 1};
    // As the numbers below read them, the arguments are mode, position, marks scored, marks
    // available, weighting and the menu tables.
    scores->saveScore(1, p, 3.0f, 4, 2, counts.menu);
    scores->saveScore(1, p, 1.0f, 4, 2, counts.menu);
    EXPECT_EQ(scores->itemsScored[0], 1);
    EXPECT_EQ(scores->weightSum[0], 2.0f);
    EXPECT_FLOAT_EQ(scores->scoreSum[0], 0.5f) << "the second mark replaces the first: 1 of 4 at weighting 2";
    // 1 mark stored one above its value gives 2.0. The topic total and the 25% entries (26) are
    // offset the same way.
    EXPECT_EQ(scores->markEntry(1, p), 2.0f);
    // The pairs address group 1 topic 1, the group 1 total and the subject total. Re-marking one
    // point must leave each at 1.
    for (auto [g, t] : {std::pair{1, 1}, {1, 0}, {0, 0}})
        EXPECT_EQ(scores->doneCount(1, 1, g, t), 1) << g << t;
    EXPECT_EQ(scores->weight({1, 1, 1, 0}), 4) << "topic weight not doubled";
    EXPECT_EQ(scores->markEntry(1, {1, 1, 1, 0}), 2.0f) << "topic mark total + 1";
    EXPECT_EQ(scores->percentEntry(1, 1, 1, 1), 26);
    EXPECT_EQ(scores->percentEntry(1, 1, 1, 0), 26);
    EXPECT_EQ(scores->percentEntry(1, 1, 0, 0), 26);
    EXPECT_EQ(scores->doneCount(2, 1, 0, 0), 0) << "testing marks untouched";
}

TEST(ScoreTableMarking, AnItemFirstMarkedInTrainingStillCountsInTesting)
{
    Counts counts;
    auto scores = std::make_unique<ScoreTable>();
    // The same two learning points are marked in mode 1 and then in mode 2.
    for (int m : {1, 2})
        for (int o : {1, 2})
            scores->saveScore(m, {1, 1, 1, o}, 1.0f, 2, 1, counts.menu);
    EXPECT_EQ(scores->doneCount(1, 1, 1, 1), 2);
    EXPECT_EQ(scores->doneCount(2, 1, 1, 1), 2);
    EXPECT_EQ(scores->doneCount(2, 1, 0, 0), 2);
    // itemsScored is indexed by mode minus one, so [1] holds the mode-2 count.
    EXPECT_EQ(scores->itemsScored[1], 2);
}

TEST(ScoreTableMarking, PercentagesAverageLearningPointsOneToSixThenTopicsThenGroups)
{
    Counts counts;
    auto scores = std::make_unique<ScoreTable>();
    scores->saveScore(1, {1, 1, 1, 1}, 4.0f, 4, 1, counts.menu);  // 100%
    scores->saveScore(1, {1, 1, 1, 7}, 0.0f, 4, 1, counts.menu);  // ignored by the topic
    // 4 of 4 reads 101. The 0% at point 7 does not pull the topic down, because only points 1 to 6
    // are averaged.
    EXPECT_EQ(scores->percentEntry(1, 1, 1, 1), 101);
    scores->saveScore(1, {1, 1, 2, 1}, 1.0f, 2, 1, counts.menu);  // 50%
    EXPECT_EQ(scores->percentEntry(1, 1, 1, 2), 51);
    EXPECT_EQ(scores->percentEntry(1, 1, 1, 0), 76) << "(100 + 50) / 2 + 1";
    scores->saveScore(1, {1, 2, 1, 1}, 0.0f, 2, 1, counts.menu);  // 0%
    // 0% is stored as 1, so a marked nothing is told apart from no entry at all.
    EXPECT_EQ(scores->percentEntry(1, 1, 2, 0), 1);
    EXPECT_EQ(scores->percentEntry(1, 1, 0, 0), 38) << "(75 + 0) / 2 = 37.5 rounds to even, + 1";
}

TEST(ScoreTableMarking, NothingIsBookedWithoutWeightOrOutsideTheTables)
{
    Counts counts;
    auto scores = std::make_unique<ScoreTable>();
    const auto empty = std::make_unique<ScoreTable>();
    // Each call breaks one rule: zero weighting, mode 3, group 7, and learning point 13. The last
    // two lie past the groups-to-6 and points-to-12 range the 255 test fills.
    scores->saveScore(1, {1, 1, 1, 1}, 1.0f, 0, 1, counts.menu);
    scores->saveScore(3, {1, 1, 1, 1}, 1.0f, 4, 1, counts.menu);
    scores->saveScore(1, {1, 7, 1, 1}, 1.0f, 4, 1, counts.menu);
    scores->saveScore(1, {1, 1, 1, 13}, 1.0f, 4, 1, counts.menu);
    // The whole table is compared with a fresh one, so booking any field fails.
    EXPECT_TRUE(*scores == *empty);
}

TEST(ScoreTableMarking, ItemCountsStopAt255InsteadOfWrapping)
{
    Counts counts;
    auto scores = std::make_unique<ScoreTable>();
    int marked = 0;
    for (int g = 1; g <= 6; ++g)
        for (int t = 1; t <= 7; ++t)
            for (int o = 1; o <= 12 && marked < 300; ++o, ++marked)
                scores->saveScore(1, {1, g, t, o}, 1.0f, 1, 1, counts.menu);
    // 300 marks fill groups 1 to 3 (84 each) and 48 of group 4. The mode total counts them all,
    // while the subject done count stops at 255.
    EXPECT_EQ(scores->itemsScored[0], 300);
    EXPECT_EQ(scores->doneCount(1, 1, 0, 0), 255);
}

using ProgressTest = CourseTest;

TEST_F(ProgressTest, TrueMaxCountsTheTiersLearningPoints)
{
    auto& progress = db->progress();
    progress.CreateTrueMax();
    EXPECT_EQ(progress.getTrueMax(1, 0, 0), 2);
    EXPECT_EQ(progress.getTrueMax(1, 1, 0), 1);
    EXPECT_EQ(progress.getTrueMax(1, 1, 2), 0) << "Higher-only topic";
    EXPECT_EQ(progress.getTrueMax(1, 2, 1), 1);
    EXPECT_EQ(progress.getTrueMax(2, 0, 0), 4);
    EXPECT_EQ(progress.getTrueMax(2, 3, 1), 2);
    // Built once unless forced.
    state().tier = 1;
    db->createCStructure();
    progress.CreateTrueMax();
    EXPECT_EQ(progress.getTrueMax(2, 3, 1), 2);
    progress.CreateTrueMax(true);
    EXPECT_EQ(progress.getTrueMax(2, 3, 1), 1);
    EXPECT_EQ(progress.getTrueMax(1, 1, 2), 1);
}

TEST_F(ProgressTest, ProgressBySubjectAndForTheWholeCourse)
{
    state().runMode = 1;
    db->getDatabaseInformation(1, 3);  // stands on "Common denominators"
    // Marks 2 of 2 at weighting 1 on the fixture's current learning point in mode 1. Saving flags
    // the data as dirty.
    db->saveScore(2.0f, 2, 1);
    EXPECT_EQ(state().dataDirty, kTrue);
    auto& progress = db->progress();
    progress.pq_setLevel(1);
    // One of the subject's learning points is now done, so it reads "50", since getTrueMax(1, 0,
    // 0) gave 2 for the default tier. Subject 2 is untouched.
    EXPECT_EQ(progress.pq_getProgress(), "50");
    EXPECT_EQ(progress.pq_getProgress(2), "0");
    progress.pq_next();
    EXPECT_EQ(progress.pq_getProgress(1), "0");
    progress.pq_setLevel(6);
    // Level 6 reports over the whole course, so the same single mark is a smaller share.
    EXPECT_EQ(progress.pq_getProgress(1), "12.5");
    progress.pq_setLevel(3);
    EXPECT_EQ(progress.pq_getProgress(1), "");
}

TEST_F(ProgressTest, ASubjectWithNothingForTheTierIsComplete)
{
    state().tier = 2;
    db->createCStructure();
    auto& progress = db->progress();
    progress.pq_setLevel(1);
    for (int i = 1; i < 4; ++i)
        progress.pq_next();
    // The fourth subject has nothing for tier 2. It reads "100", not an undefined share of zero
    // items.
    EXPECT_EQ(progress.pq_getProgress(1), "100");
}

TEST_F(ProgressTest, ExamModeBooksNothingInTheScoreTable)
{
    state().runMode = 3;
    db->getDatabaseInformation(1, 3);
    // A copy taken before saving lets the whole table be compared after the mode-3 save.
    const auto before = std::make_unique<ScoreTable>(db->scores());
    db->saveScore(2.0f, 2, 1);
    EXPECT_TRUE(db->scores() == *before);
}
