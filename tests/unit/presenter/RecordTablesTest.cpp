/*
 * Tests the two tables behind a page. PrintRecordList keeps drawn texts in order with a fixed
 * leading part first, and WordSpotTable keeps clickable word boxes at positions counted from 1.
 * text builds a record with optional method and definition tags, and texts lists a list's texts in
 * order.
 */
#include "presenter/PrintRecordList.h"
#include "presenter/WordSpotTable.h"
#include <gtest/gtest.h>

namespace {
PrintRecord text(const std::string& t, int method = 0, int definition = 0)
{
    PrintRecord r;
    r.text = t;
    r.methodTag = method;
    r.definitionTag = definition;
    return r;
}

std::vector<std::string> texts(const PrintRecordList& list)
{
    std::vector<std::string> out;
    for (const auto& r : list.all())
        out.push_back(r.text);
    return out;
}
} // namespace

TEST(PrintRecordListTest, MethodTextJoinsTheFixedPartBeforeItsLastRecord)
{
    PrintRecordList list;
    list.append(text("title"));
    list.append(text("intro"));
    list.setFixedCount(2);
    list.append(text("key point 1"));
    // The method record goes in before the fixed part's last record, at position 2, and the fixed
    // part grows by one; dropKeyPointRecords then removes everything after it.
    EXPECT_EQ(list.insertIntoFixedPart(text("method", 2)), 2);
    EXPECT_EQ(list.fixedCount(), 3);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"title", "method", "intro", "key point 1"}));
    list.dropKeyPointRecords();
    EXPECT_EQ(texts(list), (std::vector<std::string>{"title", "method", "intro"}));
}

TEST(PrintRecordListTest, WithNoFixedTextMethodTextOpensTheList)
{
    PrintRecordList list;
    list.append(text("key point 1"));
    EXPECT_EQ(list.insertIntoFixedPart(text("method", 2)), 1);
    EXPECT_EQ(list.fixedCount(), 1);
    EXPECT_EQ(list.keyPointRecords().front().text, "key point 1");
}

TEST(PrintRecordListTest, AFullListKeepsNothingMore)
{
    // With room for 3, append returns each new 1-based position, and 0 once the list is full.
    PrintRecordList list(3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list.append(text("t")), i + 1);
    EXPECT_EQ(list.append(text("fourth")), 0);
    EXPECT_EQ(list.insertIntoFixedPart(text("method", 1)), 0);
    EXPECT_EQ(list.size(), 3);
}

TEST(PrintRecordListTest, OnlyTheNewestMethodAndDefinitionUpToTheKeyPointAreInForce)
{
    PrintRecordList list;
    list.append(text("m1", 1));
    list.append(text("d2", 0, 2));
    list.append(text("m3", 3));
    list.append(text("plain"));
    // tagsInForce(k) gives the newest method and definition tags not above k: at 2 these are 1 and
    // 2, and at 5 they are 3 and 2. A tagged record is visible only when its tag is the one in
    // force, while untagged text always is.
    EXPECT_EQ(list.tagsInForce(0), std::make_pair(0, 0));
    EXPECT_EQ(list.tagsInForce(2), std::make_pair(1, 2));
    EXPECT_EQ(list.tagsInForce(5), std::make_pair(3, 2));
    const auto atTwo = list.tagsInForce(2);
    EXPECT_TRUE(PrintRecordList::visible(list.at(1), atTwo));
    EXPECT_FALSE(PrintRecordList::visible(list.at(3), atTwo));
    EXPECT_TRUE(PrintRecordList::visible(list.at(4), atTwo));
    EXPECT_FALSE(PrintRecordList::visible(list.at(1), list.tagsInForce(3)));
}

TEST(WordSpotTableTest, RestartFreesThePositionsAboveTheCounter)
{
    WordSpotTable table(10);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(table.add({i * 10, 0, 8, 8, "w" + std::to_string(i)}));
    // restart(4) keeps positions 1 to 4 and frees the rest, so the next add takes position 5.
    table.restart(4);
    EXPECT_FALSE(table.at(4).free());
    EXPECT_TRUE(table.at(5).free());
    EXPECT_TRUE(table.add({0, 50, 8, 8, "again"}));
    EXPECT_EQ(table.at(5).target, "again");
}

TEST(WordSpotTableTest, AWordBeyondTheLastPositionIsNotEntered)
{
    WordSpotTable table(2);
    EXPECT_TRUE(table.add({0, 0, 5, 8, "a"}));
    EXPECT_TRUE(table.add({0, 0, 5, 8, "b"}));
    EXPECT_FALSE(table.add({0, 0, 5, 8, "c"}));
    EXPECT_EQ(table.counter(), 2);
}

TEST(WordSpotTableTest, HitsAreStrictlyInsideTheWordsBox)
{
    WordSpotTable table(3);
    // find returns the word's 1-based position, or 0 on a miss. With x 10, y 20, width 30 and size
    // 8, a hit needs 10 < x < 40 and 20 < y < 32.
    table.add({10, 20, 30, 8, "word"});
    EXPECT_EQ(table.find(11, 21), 1);
    EXPECT_EQ(table.find(39, 31), 1);
    EXPECT_FALSE(table.find(10, 25)) << "on the left edge";
    EXPECT_FALSE(table.find(40, 25));
    EXPECT_FALSE(table.find(20, 32)) << "below top + size + 4";
}
