#include "MenuFixture.h"
#include "menu/TopicChecks.h"

namespace {

class TopicChecksTest : public MenuFixture {
protected:
    TopicChecks checks{db->catalogue(), db->record(), session()};

    // Every learning point the walk yields from the root in run-all mode, by node number.
    std::vector<int> walk()
    {
        st().runPattern = 1;
        std::vector<int> found;
        for (int n = db->getDatabaseInformation(1, 3); n != 0 && found.size() < 50; n = db->getDatabaseInformation(n, 3))
            found.push_back(n);
        return found;
    }
    std::vector<int> nodes(std::initializer_list<const char*> captions)
    {
        std::vector<int> out;
        for (const char* c : captions)
            out.push_back(course.node(c));
        return out;
    }
};

TEST_F(TopicChecksTest, TickingALearningPointMarksTheBranchesAboveAsHoldingSomething)
{
    checks.toggle({1, 1, 1, 2}, 4);
    EXPECT_EQ(byteAt({1, 1, 1, 2}), 1);
    EXPECT_EQ(byteAt({1, 1, 1, 0}), 2);  // something below, but the topic itself is not ticked
    EXPECT_EQ(byteAt({1, 1, 0, 0}), 0);  // a group needs a topic that is fully ticked
    EXPECT_EQ(byteAt({1, 0, 0, 0}), 0);

    // With the branches ticked too, the walk reaches exactly that learning point.
    setByte({1, 1, 1, 0}, 3);
    setByte({1, 1, 0, 0}, 1);
    setByte({1, 0, 0, 0}, 1);
    checks.propagateAll();
    EXPECT_EQ(byteAt({1, 0, 0, 0}), 3);
    EXPECT_EQ(walk(), nodes({"Mixed && numbers"}));

    // Unticking the only learning point empties the path again, keeping the branches' own ticks.
    checks.toggle({1, 1, 1, 2}, 4);
    EXPECT_EQ(byteAt({1, 1, 1, 0}), 1);
    EXPECT_EQ(byteAt({1, 1, 0, 0}), 1);
    EXPECT_EQ(byteAt({1, 0, 0, 0}), 1);
    EXPECT_TRUE(walk().empty());
}

TEST_F(TopicChecksTest, TickingABranchCarriesDownToEverythingBelowIt)
{
    checks.toggle({1, 1, 1, 0}, 3);  // a topic: its learning points of the tier
    EXPECT_EQ(byteAt({1, 1, 1, 1}), 1);
    EXPECT_EQ(byteAt({1, 1, 1, 2}), 1);
    EXPECT_EQ(byteAt({1, 1, 1, 0}), 3);
    EXPECT_EQ(byteAt({1, 1, 0, 0}), 2);
    EXPECT_EQ(byteAt({1, 0, 0, 0}), 0);

    checks.toggle({1, 0, 0, 0}, 1);  // a subject area: its groups, their topics and learning points
    EXPECT_EQ(byteAt({1, 0, 0, 0}), 3);
    EXPECT_EQ(byteAt({1, 1, 0, 0}), 3);
    EXPECT_EQ(byteAt({1, 1, 3, 0}), 3);
    EXPECT_EQ(byteAt({1, 1, 3, 1}), 1);
    EXPECT_EQ(byteAt({1, 2, 0, 0}), 0) << "a Higher group stays unticked for a Foundation learner";
    EXPECT_EQ(walk(), nodes({"Common denominators", "Mixed && numbers", "Significant figures"}));

    checks.toggle({1, 1, 0, 0}, 2);  // unticking a group unticks everything in it
    for (CoursePosition p : {CoursePosition{1, 1, 0, 0}, CoursePosition{1, 1, 1, 0}, CoursePosition{1, 1, 1, 1},
                             CoursePosition{1, 1, 1, 2}, CoursePosition{1, 1, 3, 0}, CoursePosition{1, 1, 3, 1}})
        EXPECT_EQ(byteAt(p), 0) << p.s << p.g << p.t << p.o;
    EXPECT_EQ(byteAt({1, 0, 0, 0}), 1);
    EXPECT_TRUE(walk().empty());
}

TEST_F(TopicChecksTest, ALearningPointKeepsNoHalfTick)
{
    // Bytes of a learner file written by an older program: bit 1 set on learning points.
    setByte({1, 1, 1, 1}, 2);
    setByte({1, 1, 1, 2}, 3);
    checks.mnuClearCheck_Click();
    EXPECT_EQ(byteAt({1, 1, 1, 1}), 0);
    EXPECT_EQ(byteAt({1, 1, 1, 2}), 0);
    setByte({1, 1, 3, 1}, 2);
    checks.toggle({1, 1, 3, 1}, 4);
    EXPECT_EQ(byteAt({1, 1, 3, 1}), 1);
    checks.toggle({1, 1, 3, 1}, 4);
    EXPECT_EQ(byteAt({1, 1, 3, 1}), 0);
}

TEST_F(TopicChecksTest, OnlyAvailableFullyTickedTopicsCountForTheirGroup)
{
    // The Higher-only topic is ticked through and through but does not suit a Foundation learner.
    setByte({1, 1, 2, 0}, 3);
    checks.propagateChecks({1, 1, 2, 0}, 3);
    EXPECT_EQ(byteAt({1, 1, 0, 0}), 0);
}

TEST_F(TopicChecksTest, TicksChangeTheLearnerFile)
{
    checks.toggle({2, 0, 0, 0}, 1);
    EXPECT_EQ(st().dataDirty, kTrue);
}

TEST_F(TopicChecksTest, SelectAllRunsEveryLearningPointOfTheTierAndClearAllNone)
{
    checks.mnuCheckAll_Click();
    EXPECT_EQ(walk(), nodes({"Common denominators", "Mixed && numbers", "Significant figures", "Balancing",
                             "Both sides", "Finding the mean"}));
    EXPECT_EQ(st().wholeCourse, kTrue);
    EXPECT_EQ(byteAt({3, 0, 0, 0}), 0);  // nothing in it to tick
    checks.mnuClearCheck_Click();
    EXPECT_TRUE(walk().empty());
    EXPECT_EQ(st().wholeCourse, kFalse);
    EXPECT_EQ(byteAt({1, 0, 0, 0}), 0);
    EXPECT_EQ(byteAt({1, 1, 1, 1}), 0);
}

TEST_F(TopicChecksTest, ToggleSwapsTickedAndUntickedLearningPoints)
{
    checks.toggle({1, 1, 1, 1}, 4);
    checks.toggle({2, 1, 1, 2}, 4);
    checks.mnuInvertCheck_Click();
    EXPECT_EQ(walk(), nodes({"Mixed && numbers", "Significant figures", "Balancing", "Finding the mean"}));
    checks.mnuInvertCheck_Click();
    EXPECT_EQ(walk(), nodes({"Common denominators", "Both sides"}));
}

TEST_F(TopicChecksTest, CouldDoBetterTicksExactlyTheMarkedLearningPointsBelowThePassGrade)
{
    st().passGrade = 2;  // Foundation: the second grade from the top needs band 5, over 60 %
    mark(1, {1, 1, 1, 1}, 6, 10);  // 60 %: band 4, below
    mark(1, {1, 1, 1, 2}, 9, 10);  // 90 %: passes
    mark(1, {2, 1, 1, 2}, 1, 10);  // 10 %: below
    mark(2, {4, 1, 1, 1}, 0, 10);  // testing marks do not count in the training view
    checks.toggle({1, 1, 3, 1}, 4);  // ticked before, not marked: unticked by the command
    checks.mnuCheckBaddly_Click();
    EXPECT_EQ(walk(), nodes({"Common denominators", "Both sides"}));
    EXPECT_EQ(st().wholeCourse, kFalse);

    st().scoreView = 2;
    checks.mnuCheckBaddly_Click();
    EXPECT_EQ(walk(), nodes({"Finding the mean"}));
}

TEST_F(TopicChecksTest, NotDoneYetTicksTheLearningPointsNeverMarkedInTheShownView)
{
    mark(1, {1, 1, 1, 1}, 6, 10);
    mark(1, {2, 1, 1, 1}, 6, 10);
    mark(2, {1, 1, 3, 1}, 6, 10);
    checks.mnuNotDone_Click();
    EXPECT_EQ(walk(), nodes({"Mixed && numbers", "Significant figures", "Both sides", "Finding the mean"}));
    st().scoreView = 2;
    checks.mnuNotDone_Click();
    EXPECT_EQ(walk(), nodes({"Common denominators", "Mixed && numbers", "Balancing", "Both sides", "Finding the mean"}));
}

} // namespace
