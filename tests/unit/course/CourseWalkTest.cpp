/*
 * Tests how CourseDataBase::getDatabaseInformation walks the fixture course. Given a start node
 * and a wanted type (3 for learning points, 2 for questions), it returns the next matching node or
 * 0, loads that item's script into the session and moves walkCursor. The session's tier,
 * runPattern and walkTarget, which RunPatternIs sets, decide which items the walk may yield, and
 * the tests call createCStructure again after changing the tier. Further tests cover the menu
 * tables, the learning-point scan, caption stripping, subject numbers and lookup by index text.
 */
#include "CourseTestSupport.h"
#include "course/CourseTree.h"

namespace {
// Turns node numbers into captions so that a failed comparison shows names.
std::vector<std::string> captions(CourseCatalogue& catalogue, const std::vector<int>& nodes)
{
    std::vector<std::string> out;
    for (int n : nodes)
        out.push_back(catalogue.tree().node(n).caption);
    return out;
}
} // namespace

using CourseWalk = CourseTest;

TEST_F(CourseWalk, RunAllYieldsTheCheckedLearningPointsOfTheTierInCourseOrder)
{
    struct Case {
        int tier;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        // "Higher only" is entered for Foundation but yields nothing; unchecked groups are skipped.
        {4, {"Common denominators", "Balancing", "Angle sum", "Finding the mean"}},
        {1, {"Common denominators", "Mixed numbers", "Surds", "Balancing", "Angle sum", "Finding the mean"}},
    };
    for (const auto& c : cases) {
        state().tier = static_cast<std::int16_t>(c.tier);
        // The structure is rebuilt after each tier change so that the walk uses that tier's items.
        db->createCStructure();
        EXPECT_EQ(captions(catalogue(), walkAll(3)), c.expected) << "tier " << c.tier;
    }
}

TEST_F(CourseWalk, FoundItemsScriptIsLoaded)
{
    const int lp = db->getDatabaseInformation(1, 3);
    ASSERT_EQ(lp, course.node("Common denominators"));
    // The script path is built from the node type and script ID 101, and the cursor reads 1 at
    // every level with depth 4.
    EXPECT_EQ(state().scriptPath, "mathdemo\\database\\learning\\ID101.txt");
    EXPECT_EQ(state().scriptNodeType, "3");
    EXPECT_EQ(state().currentScript, fixtureScript(3, 101));
    EXPECT_EQ(state().walkCursor, (std::array<std::int16_t, 5>{1, 1, 1, 1, 1}));
    EXPECT_EQ(state().walkDepth, 4);
}

TEST_F(CourseWalk, QuestionsFollowTheirLearningPointAndTheWalkEndsWithZero)
{
    const int lp = db->getDatabaseInformation(1, 3);
    // A question walk from a learning point yields its questions in order, 201 and then 202.
    const int q1 = db->getDatabaseInformation(lp, 2);
    EXPECT_EQ(q1, course.question(201));
    EXPECT_EQ(state().currentScript, fixtureScript(2, 201));
    EXPECT_EQ(db->getDatabaseInformation(q1, 2), course.question(202));
    // Testing mode: questions only, one learning point after the other.
    state().tier = 1;
    db->createCStructure();
    std::vector<int> questions;
    for (int node = db->getDatabaseInformation(1, 2); node != 0; node = db->getDatabaseInformation(node, 2))
        questions.push_back(catalogue().tree().node(node).scriptId);
    // At tier 1, script IDs 207, 208 and 211 to 214 are absent from the sequence.
    EXPECT_EQ(questions, (std::vector<int>{201, 202, 203, 204, 205, 206, 209, 210, 215, 216, 217, 218}));
    EXPECT_EQ(db->getDatabaseInformation(course.question(218), 2), 0);
}

TEST_F(CourseWalk, NothingCheckedFindsNothingOnTheFirstCall)
{
    // With nothing checked, the very first call from the root already returns 0.
    db->record().selectionTable.fill(0);
    EXPECT_EQ(db->getDatabaseInformation(1, 3), 0);
}

TEST_F(CourseWalk, AnUncheckedLearningPointInACheckedTopicIsPassedOver)
{
    // Changing the entry for path 1,1,1,1 passes over Common denominators, so the walk goes
    // straight to Balancing.
    db->record().setSelection({1, 1, 1, 1}, 2);
    EXPECT_EQ(caption(db->getDatabaseInformation(1, 3)), "Balancing");
}

TEST_F(CourseWalk, RunSelectedKeepsToTheTargetPathWhateverIsChecked)
{
    struct Case {
        std::array<int, 4> target;
        int tier;
        std::vector<std::string> expected;
    };
    // Under runPattern 2 the target path decides what the walk yields: a zero leaves its level
    // open, so {2,3,0,0} covers every topic of group 3 in subject 2. At tier 2 only "Plotting" of
    // those two remains.
    const Case cases[] = {
        {{2, 3, 0, 0}, 4, {"Plotting", "Gradients"}},
        {{2, 3, 0, 0}, 2, {"Plotting"}},
        {{2, 3, 1, 2}, 4, {"Gradients"}},
        {{1, 0, 0, 0}, 4, {"Common denominators", "Significant figures"}},
    };
    // Clearing every check first shows that the target path alone decides.
    db->record().selectionTable.fill(0);
    state().runPattern = 2;
    for (const auto& c : cases) {
        state().tier = static_cast<std::int16_t>(c.tier);
        db->createCStructure();
        catalogue().RunPatternIs(c.target[0], c.target[1], c.target[2], c.target[3]);
        EXPECT_EQ(captions(catalogue(), walkAll(3)), c.expected) << c.target[0] << c.target[1] << c.target[2];
    }
}

TEST_F(CourseWalk, LearningPointCounterNumbersOnlyTheTiersLearningPoints)
{
    state().runPattern = 2;
    catalogue().RunPatternIs(2, 3, 0, 0);
    const int plotting = db->getDatabaseInformation(1, 3);
    // Finding Plotting sets the cursor to subject 2, group 3, topic 1 and the first learning
    // point; after Gradients the last counter is 2.
    EXPECT_EQ(state().walkCursor, (std::array<std::int16_t, 5>{1, 2, 3, 1, 1}));
    ASSERT_EQ(caption(db->getDatabaseInformation(plotting, 3)), "Gradients");
    EXPECT_EQ(state().walkCursor[4], 2);

    state().tier = 1;
    db->createCStructure();
    state().runPattern = 1;
    // Under runPattern 1 at tier 1, the second learning point found leaves the counter at 2.
    db->getDatabaseInformation(db->getDatabaseInformation(1, 3), 3);
    EXPECT_EQ(state().walkCursor, (std::array<std::int16_t, 5>{1, 1, 1, 1, 2}));
}

TEST_F(CourseWalk, BackwardsFindsThePrecedingLearningPointWithoutMovingTheCounters)
{
    state().runPattern = 2;
    catalogue().RunPatternIs(2, 3, 0, 0);
    const int plotting = db->getDatabaseInformation(1, 3);
    const int q2 = db->getDatabaseInformation(db->getDatabaseInformation(plotting, 2), 2);
    ASSERT_EQ(q2, course.question(212));
    const auto cursor = state().walkCursor;
    // The third argument walks backwards: the preceding learning point comes back and its script
    // (ID 106) is loaded, while walkCursor stays as it was.
    EXPECT_EQ(db->getDatabaseInformation(q2, 3, true), plotting);
    EXPECT_EQ(state().currentScript, fixtureScript(3, 106));
    EXPECT_EQ(state().walkCursor, cursor);
    // The second question back to the first.
    EXPECT_EQ(db->getDatabaseInformation(q2, 2, true), course.question(211));
    // Nothing precedes the first item of a topic.
    EXPECT_EQ(db->getDatabaseInformation(plotting, 3, true), 0);
}

TEST_F(CourseWalk, RunPatternIsFillsZeros)
{
    // Index 0 stays 0, the four values fill indexes 1 to 4, and each zero among them is replaced
    // by the fifth argument: (2,0,3,0,9) gives {0,2,9,3,9}.
    catalogue().RunPatternIs(2, 0, 3, 0, 9);
    EXPECT_EQ(state().walkTarget, (std::array<std::int16_t, 5>{0, 2, 9, 3, 9}));
}

TEST_F(CourseWalk, MenuTablesFollowTheCourseAndTheTier)
{
    const MenuTables& menu = catalogue().menuTables();
    // Titles keep the doubled "&&" of the captions. Subject, group and topic numbers past the
    // course, such as 9,9,9, give false rather than failing.
    EXPECT_EQ(menu.title(0, 0, 0), "Maths && More");
    EXPECT_EQ(menu.title(2, 2, 1), "Terms && rules");
    EXPECT_EQ(menu.subjectCount(), 4);
    EXPECT_EQ(menu.groupCount(2), 3);
    EXPECT_EQ(menu.topicCount(1, 1), 2);
    EXPECT_EQ(menu.topicCount(3, 1), 2);
    EXPECT_TRUE(menu.isAvailable(1, 1, 1));
    EXPECT_FALSE(menu.isAvailable(1, 1, 2)) << "Higher-only topic for a Foundation learner";
    EXPECT_FALSE(menu.isAvailable(3, 1, 2)) << "topic without items";
    EXPECT_FALSE(menu.isAvailable(9, 9, 9));
    state().tier = 1;
    db->createCStructure();
    // After moving to tier 1 and rebuilding, the Higher-only topic becomes available.
    EXPECT_TRUE(catalogue().menuTables().isAvailable(1, 1, 2));
}

TEST_F(CourseWalk, LearningPointScanStopsBeforeTheTopicsLastChild)
{
    state().tier = 1;
    catalogue().setLPScanBranches(1, 1, 1);
    // Each call returns the next learning-point caption of topic 1,1,1, and then "" once the scan
    // reaches the topic's last child.
    EXPECT_EQ(catalogue().getLPText(), "Common denominators");
    EXPECT_EQ(catalogue().getLPText(), "Mixed numbers");
    EXPECT_EQ(catalogue().getLPText(), "");
    state().tier = 4;
    catalogue().setLPScanBranches(1, 1, 1);
    std::int16_t counter = 5;
    // At tier 4, getMaxLP returns 6 and leaves 6 in a counter that started at 5.
    EXPECT_EQ(catalogue().getMaxLP(counter), 6);
    EXPECT_EQ(counter, 6);
    // Topic 5 of group 1,2 does not exist, so the scan position is 0 and the scan yields "".
    catalogue().setLPScanBranches(1, 2, 5);
    EXPECT_EQ(catalogue().scanPosition(), 0);
    EXPECT_EQ(catalogue().getLPText(), "");
}

TEST_F(CourseWalk, LearningPointNameJoinsStrippedCaptions)
{
    state().runPattern = 2;
    catalogue().RunPatternIs(2, 2, 0, 0);
    ASSERT_EQ(caption(db->getDatabaseInformation(1, 3)), "Differences");
    // Subject, group and topic captions are joined with " : ", each with "&&" reduced to "&".
    EXPECT_EQ(catalogue().getLPName(), "Algebra : Sequences : Terms & rules");
}

TEST(CourseCatalogueStrip, ReducesRunsOfAmpersands)
{
    // Each run of ampersands collapses to one, so "&&&a&&b&" gives "&a&b&". Single ampersands and
    // the empty string pass through unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"Sines && cosines", "Sines & cosines"}, {"Sines & cosines", "Sines & cosines"},
        {"&&&a&&b&", "&a&b&"},                   {"", ""},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(CourseCatalogue::strip(in), out) << in;
}

TEST_F(CourseWalk, SubjectNumberBySource)
{
    // By default the subject comes from walkCursor[1]; the IndexCopy source reads indexSubject
    // instead.
    state().walkCursor[1] = 3;
    state().indexSubject = 2;
    EXPECT_EQ(catalogue().getSubjectNumber(), 3);
    EXPECT_EQ(catalogue().getSubjectNumber(CourseCatalogue::Presenter::IndexCopy), 2);
    state().runMode = 3;
    // In run mode 3 the subject follows examPosition: positions 1 and 4 give subject 1, 5 gives 2,
    // 12 gives 3, and 16 and 17 give 4.
    const std::pair<int, int> exam[] = {{1, 1}, {4, 1}, {5, 2}, {12, 3}, {16, 4}, {17, 4}};
    for (auto [position, subject] : exam) {
        db->record().examPosition = static_cast<std::uint8_t>(position);
        EXPECT_EQ(catalogue().getSubjectNumber(), subject) << "exam position " << position;
    }
}

TEST_F(CourseWalk, IndexAccessByTextSearchesFromTheReferencesSubjectOn)
{
    struct Case {
        std::string reference;
        bool found;
        std::array<int, 4> position;
        int tierMask;
    };
    // The leading character picks where the search starts, and only that subject and later ones
    // are searched. So "2Common denominators" (subject 1) and "4Balancing" (subject 2) fail.
    // Matching is case-sensitive, and help items are never matched.
    const Case cases[] = {
        {"1Balancing", true, {2, 1, 1, 1}, 7},
        {"xAngle sum", true, {3, 1, 1, 1}, 7},
        {"2Gradients", true, {2, 3, 1, 4}, 4},
        {"3Finding the mean", true, {4, 1, 1, 1}, 5},
        {"2Common denominators", false, {}, 0},
        {"4Balancing", false, {}, 0},
        {"1balancing", false, {}, 0},
        {"1Fractions", false, {}, 0},  // a help item, never at item depth
    };
    for (const auto& c : cases) {
        env.prompter.shown.clear();
        int mask = 0;
        EXPECT_EQ(catalogue().setIndexAccessUsingText(c.reference, &mask), c.found) << c.reference;
        if (c.found) {
            // A hit sets the index position and reports the item's tier mask without showing a
            // prompt.
            EXPECT_EQ(db->scripts().indexPosition(), c.position) << c.reference;
            EXPECT_EQ(mask, c.tierMask) << c.reference;
            EXPECT_TRUE(env.prompter.shown.empty());
        } else {
            ASSERT_EQ(env.prompter.shown.size(), 1u) << c.reference;
            // A miss shows one prompt that quotes the reference without its first character.
            EXPECT_EQ(env.prompter.shown[0], "Sorry this item is not available! - " + c.reference.substr(1));
        }
    }
}
