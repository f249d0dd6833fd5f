/*
 * Checks two steps of preview handling. PreviewItem::parse turns a script name into a node type
 * and script ID, or refuses the name. locatePreviewItem then finds that item, for a requested
 * tier, in a small fixed course built by tree(). A found item is a PreviewPlace holding its tier,
 * its course position and whether it is a question, plus the question toggle. A refused item comes
 * back as a message. The tree's tier fields combine the values 1, 2 and 4, and 7 stands for all
 * three tiers.
 */
#include "course/CourseTree.h"
#include "course/PreviewItem.h"
#include <gtest/gtest.h>

namespace {

TEST(PreviewItem, NamesAreReadAsTheCourseWritesThem)
{
    // The accepted names include a capitalised folder, a backslash and a ".TXT" ending. The
    // refused names cover a missing ID, trailing text, a signed or zero ID, an unknown folder and
    // the empty string.
    const struct {
        const char* text;
        int type;   // 0: refused
        int id;
    } cases[] = {
        {"learning/ID7", kLearningPoint, 7},   {"question/ID31", kQuestion, 31}, {"Question\\id31.TXT", kQuestion, 31},
        {"learning/ID", 0, 0},                 {"learning/ID7x", 0, 0},          {"help/ID3", 0, 0},
        {"learning/ID-2", 0, 0},               {"learning/ID0", 0, 0},           {"learning/ID+2", 0, 0},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        const auto item = PreviewItem::parse(c.text);
        EXPECT_EQ(item.has_value(), c.type != 0) << c.text;
        // Fields are compared only when parsing succeeded and was expected to. A wrong has_value
        // is already reported above, and this check keeps the test from reading an empty optional.
        if (item && c.type != 0) {
            EXPECT_EQ(item->nodeType, c.type) << c.text;
            EXPECT_EQ(item->scriptId, c.id) << c.text;
        }
    }
}

// One subject area, one group; a topic with a learning point for all tiers and its questions,
// then a Higher learning point with a third all-tier question after its two Higher ones.
CourseTree tree()
{
    CourseMap map;
    // Each record is a level, node type, script ID, caption and tier mask. Levels 1 to 3 give the
    // subject area, group and topic, and the level-4 records are that topic's items in order.
    auto add = [&](int level, int type, int id, const char* caption, int tiers) {
        map.records.push_back({level, type, id, caption, static_cast<std::int16_t>(tiers)});
    };
    add(0, kBranch, 0, "Course", 7);
    add(1, kBranch, 0, "Number", 7);
    add(2, kBranch, 0, "Group", 7);
    add(3, kBranch, 0, "Topic", 7);
    add(4, kLearningPoint, 1, "Point 1", 7);
    add(4, kQuestion, 1, "Q1 all", 7);
    add(4, kQuestion, 2, "Q2 foundation", 4);
    add(4, kQuestion, 3, "Q3 all", 7);
    add(4, kLearningPoint, 2, "Point 2 higher", 1);
    add(4, kQuestion, 4, "Q4 higher", 1);
    add(4, kQuestion, 5, "Q5 higher", 1);
    add(4, kQuestion, 6, "Q6 higher", 1);
    // build returns a variant. std::get throws if the map was rejected, so a bad fixture fails
    // every test that uses it.
    return std::get<CourseTree>(CourseTree::build(map));
}

TEST(PreviewItem, TheWalkTargetAndQuestionToggleFindTheItemForItsTier)
{
    const CourseTree course = tree();
    // Expects a PreviewPlace and prints the returned message otherwise. It then returns a default
    // place so the checks after it still run.
    auto place = [&](int type, int id, int tier) {
        const auto found = locatePreviewItem(course, {type, id, tier});
        EXPECT_TRUE(std::holds_alternative<PreviewPlace>(found)) << (std::holds_alternative<std::string>(found) ? std::get<std::string>(found) : "");
        return std::holds_alternative<PreviewPlace>(found) ? std::get<PreviewPlace>(found) : PreviewPlace{};
    };
    // With tier 0 the tier is chosen for the caller: point 1's mask is 7, and the lowest tier in
    // it, 1, is picked.
    const PreviewPlace point = place(kLearningPoint, 1, 0);
    EXPECT_EQ(point.tier, 1);
    // The position reads subject area, group, topic, learning point.
    EXPECT_EQ(point.position, (CoursePosition{1, 1, 1, 1}));
    EXPECT_FALSE(point.question);

    // Question 3 is point 1's second Higher question; question 2 is its second Foundation one.
    EXPECT_EQ(place(kQuestion, 3, 1).questionToggle, 1);
    // The toggle counts from 0 the questions before this one, under the same learning point, that
    // the tier can see. Foundation (4) sees Q1 and Q2, so Q2 gets 1. Higher (1) skips Q2, so Q3
    // follows Q1 and gets 1.
    EXPECT_EQ(place(kQuestion, 2, 4).questionToggle, 1);
    EXPECT_EQ(place(kQuestion, 1, 4).questionToggle, 0);

    // The learning points a tier sees are counted: point 2 is the Higher pupil's second.
    const PreviewPlace higher = place(kQuestion, 4, 1);
    EXPECT_EQ(higher.position, (CoursePosition{1, 1, 1, 2}));
    // Q4 is the first Higher question under point 2, so the count starts again at 0.
    EXPECT_EQ(higher.questionToggle, 0);
    EXPECT_EQ(place(kQuestion, 5, 0).tier, 1) << "without a tier, the first one the item is for";

    // Each refusal must return a message containing the listed words. Q6 follows Q4 and Q5 under
    // point 2, all Higher only, and is refused.
    for (const auto& [type, id, tier, words] : std::initializer_list<std::tuple<int, int, int, const char*>>{
             {kQuestion, 6, 1, "has two questions of the Higher tier before it"},
             {kQuestion, 2, 1, "not for the Higher tier"},
             {kLearningPoint, 2, 2, "not for the Intermediate tier"},
             {kQuestion, 9, 0, "the course has no question ID9"}}) {
        const auto found = locatePreviewItem(course, {type, id, tier});
        ASSERT_TRUE(std::holds_alternative<std::string>(found)) << words;
        // Only a fragment of the message is matched, so the text around it may change.
        EXPECT_NE(std::get<std::string>(found).find(words), std::string::npos) << std::get<std::string>(found);
    }
}

} // namespace
