#include "MenuFixture.h"
#include "menu/TopicMenuModel.h"
#include <vector>

namespace {

class TopicMenuModelTest : public MenuFixture {
protected:
    // The constructor body runs after the model member has been built from the database, so reset
    // sees a complete model.
    TopicMenuModelTest() { model.reset(); }

    std::vector<std::string> captions() const
    {
        std::vector<std::string> out;
        for (const MenuEntry& e : model.entries())
            out.push_back(e.caption + (e.grey ? " (grey)" : ""));
        return out;
    }
    void openPath(std::initializer_list<int> entries)
    {
        for (int e : entries) {
            ASSERT_TRUE(model.select(e));
            ASSERT_TRUE(model.open(e));
        }
    }

    TopicMenuModel model{db->catalogue(), db->record(), session()};
};

using Captions = std::vector<std::string>;

TEST_F(TopicMenuModelTest, EachLevelListsItsEntriesWithUnavailableOnesGreyOrLeftOut)
{
    EXPECT_EQ(model.level(), 1);
    EXPECT_EQ(captions(), (Captions{"Number", "Algebra", "Shape (grey)", "Data", "T67"}));
    EXPECT_TRUE(model.entry(5).wholeCourse);
    EXPECT_TRUE(model.titleLines().empty());
    EXPECT_EQ(model.courseTitle(), "Maths && Menus");

    openPath({1});
    EXPECT_EQ(model.level(), 2);
    EXPECT_EQ(captions(), (Captions{"Fractions", "Decimals (grey)", "Empty (grey)"}));
    // Level 2 has one title line, 20, naming the subject area it was opened from.
    EXPECT_EQ(model.titleLines(), (std::vector<int>{20}));

    openPath({1});
    // The Higher-only topic is not shown at all to a Foundation learner.
    EXPECT_EQ(captions(), (Captions{"Adding", "Rounding"}));
    // Numbers on screen skip hidden items: the second topic shown is the group's third course
    // position.
    EXPECT_EQ(model.entry(2).node, (CoursePosition{1, 1, 3, 0}));
    EXPECT_EQ(model.titleCaption(21), "Fractions");

    openPath({1});
    EXPECT_EQ(model.level(), 4);
    EXPECT_EQ(captions(), (Captions{"Common denominators", "Mixed && numbers"}));
    EXPECT_EQ(model.entry(2).node, (CoursePosition{1, 1, 1, 2}));
    EXPECT_EQ(model.titleLines(), (std::vector<int>{20, 21, 22}));
    // Index 0 stays 0, and each level opened stores the course position chosen there. The window
    // tests show a path of 3 after opening the second shown topic.
    EXPECT_EQ(st().menuPath, (std::array<std::int16_t, 5>{0, 1, 1, 1, 0}));
}

TEST_F(TopicMenuModelTest, LearningPointsFollowTheTier)
{
    st().tier = 1;
    // A tier change only shows up after the course structure is rebuilt and the model is reset.
    db->createCStructure();
    model.reset();
    openPath({1, 1});
    // The Higher topic "Surds" now appears in its own place, second in the group.
    EXPECT_EQ(captions(), (Captions{"Adding", "Surds", "Rounding"}));
    openPath({1});
    EXPECT_EQ(captions(), (Captions{"Common denominators", "Surd fractions"}));
}

TEST_F(TopicMenuModelTest, GreyEntriesCanNeitherBeSelectedNorOpened)
{
    EXPECT_FALSE(model.select(3));
    EXPECT_FALSE(model.open(3));
    // A refused select leaves the selection at kNone.
    EXPECT_EQ(model.selectedEntry(), TopicMenuModel::kNone);
    openPath({1});
    EXPECT_FALSE(model.select(2));
    EXPECT_FALSE(model.open(2));
    EXPECT_EQ(model.level(), 2);
}

TEST_F(TopicMenuModelTest, ClickingTheSelectedLineAgainChangesNothing)
{
    EXPECT_TRUE(model.select(2));
    // select returns true only when the selection changes.
    EXPECT_FALSE(model.select(2));
    EXPECT_TRUE(model.select(5));
    EXPECT_EQ(model.selectedEntry(), 5);
    // Title lines exist only below the first level.
    EXPECT_FALSE(model.select(20));
}

TEST_F(TopicMenuModelTest, TitleLinesLeadBackUpAndClearThePathBelow)
{
    openPath({1, 1, 1});
    // goUpTo a title line returns to the level that title names (22 to level 3, 21 to 2, 20 to 1).
    // The path entries below that level are cleared.
    model.goUpTo(22);
    EXPECT_EQ(model.level(), 3);
    EXPECT_EQ(st().menuPath, (std::array<std::int16_t, 5>{0, 1, 1, 0, 0}));
    openPath({2});
    model.goUpTo(21);
    EXPECT_EQ(model.level(), 2);
    EXPECT_EQ(st().menuPath, (std::array<std::int16_t, 5>{0, 1, 0, 0, 0}));
    model.goUpTo(20);
    EXPECT_EQ(model.level(), 1);
    EXPECT_EQ(st().menuPath, (std::array<std::int16_t, 5>{}));
    // At the first level there is nowhere further up.
    EXPECT_FALSE(model.goUp());
}

TEST_F(TopicMenuModelTest, APathThatNoLongerLeadsAnywhereFallsBackToWhereItStillReaches)
{
    // Saved by a Higher learner inside the Higher-only topic.
    st().menuLevel = 4;
    // Position 2 of the group is the Higher-only topic, hidden from this Foundation learner. reset
    // therefore drops back to level 3 and clears the unreachable part of the path.
    st().menuPath = {0, 1, 1, 2, 0};
    model.reset();
    EXPECT_EQ(model.level(), 3);
    EXPECT_EQ(st().menuPath, (std::array<std::int16_t, 5>{0, 1, 1, 0, 0}));

    st().menuLevel = 3;
    // Subject area 9 does not exist, so nothing below the first level can be reached.
    st().menuPath = {0, 9, 1, 0, 0};
    model.reset();
    EXPECT_EQ(model.level(), 1);
}

TEST_F(TopicMenuModelTest, NeighboursRunOverTitlesAndSelectableEntriesInScreenOrder)
{
    // With nothing selected, +1 starts at the first entry.
    EXPECT_EQ(model.neighbour(1), 1);
    model.select(2);
    EXPECT_EQ(model.neighbour(1), 4);  // Shape is grey
    model.select(5);
    EXPECT_EQ(model.neighbour(1), TopicMenuModel::kNone);
    model.select(1);
    model.open(1);
    // At level 2 entries 2 and 3 are grey. Starting from the bottom therefore lands on entry 1.
    EXPECT_EQ(model.neighbour(-1), 1);  // nothing selected: from the bottom
    model.select(1);
    // Moving up from the first entry reaches the title line. Moving down finds nothing selectable.
    EXPECT_EQ(model.neighbour(-1), 20);
    EXPECT_EQ(model.neighbour(1), TopicMenuModel::kNone);
}

struct StartCase {
    std::vector<int> path;  // entries opened first
    int selected;
    bool restricted;
    CoursePosition target;
};

TEST_F(TopicMenuModelTest, TheSelectedLineGivesThePathTheRunIsLimitedTo)
{
    // An entry targets its own course position. A title line targets the level it names: 20 the
    // subject area, 21 the group, 22 the topic.
    const StartCase cases[] = {
        {{}, 4, true, {4, 0, 0, 0}},
        {{1}, 1, true, {1, 1, 0, 0}},
        {{1}, 20, true, {1, 0, 0, 0}},
        {{1, 1}, 2, true, {1, 1, 3, 0}},   // the second topic shown is the group's third
        {{1, 1}, 21, true, {1, 1, 0, 0}},
        {{1, 1, 1}, 22, true, {1, 1, 1, 0}},
        {{1, 1, 1}, 2, true, {1, 1, 1, 2}},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "selected " << c.selected << " after " << c.path.size() << " levels");
        // reset restores the saved level and path, so these are cleared to stop one case
        // inheriting the previous case's position.
        st().menuLevel = 1;
        st().menuPath = {};
        model.reset();
        for (int e : c.path) {
            model.select(e);
            model.open(e);
        }
        ASSERT_TRUE(model.select(c.selected));
        const TopicMenuModel::StartPlan plan = model.startPlan();
        EXPECT_EQ(plan.restricted, c.restricted);
        EXPECT_EQ(plan.target, c.target);
        EXPECT_TRUE(plan.runSelectedPossible);
    }
}

TEST_F(TopicMenuModelTest, TheWholeCourseOffersTheExamAlone)
{
    // A ticked subject area exists, yet selecting the whole course turns off both run choices and
    // the restriction.
    setByte({2, 0, 0, 0}, 3);
    ASSERT_TRUE(model.select(5));
    const TopicMenuModel::StartPlan plan = model.startPlan();
    EXPECT_FALSE(plan.runAllPossible);
    EXPECT_FALSE(plan.runSelectedPossible);
    EXPECT_FALSE(plan.restricted);
}

TEST_F(TopicMenuModelTest, WithNothingSelectedOnlyATickedSubjectAreaAllowsAStart)
{
    EXPECT_FALSE(model.canStart());
    // Value 1 is not enough to start, but 3 is, so a start needs both of the two low bits.
    setByte({2, 0, 0, 0}, 1);  // ticked, but nothing below
    EXPECT_FALSE(model.canStart());
    setByte({2, 0, 0, 0}, 3);
    EXPECT_TRUE(model.canStart());
    const TopicMenuModel::StartPlan plan = model.startPlan();
    EXPECT_TRUE(plan.runAllPossible);
    EXPECT_FALSE(plan.runSelectedPossible);
    EXPECT_FALSE(plan.restricted);
}

TEST_F(TopicMenuModelTest, CheckStatesAreTheSelectionBytesAndTheWholeCourseFlag)
{
    setByte({1, 0, 0, 0}, 2);
    setByte({2, 0, 0, 0}, 7);  // stray high bits never reach the picture
    // checkState returns only the low two bits, so 7 reads as 3.
    EXPECT_EQ(model.checkState(1), 2);
    EXPECT_EQ(model.checkState(2), 3);
    EXPECT_EQ(model.checkState(5), 0);
    st().wholeCourse = kTrue;
    // The whole-course line reads 3 only while the session flag is kTrue, and 0 otherwise.
    EXPECT_EQ(model.checkState(5), 3);
}

} // namespace
