/*
 * Tests keyStepTitle and leadingValue. keyStepTitle looks up a title in a table of key-step
 * records by the number read from each record's third character. leadingValue is the number reader
 * it relies on. From 9999 upward, the title comes from the script's arguments instead of the
 * table.
 */
#include "presenter/KeyStepTitle.h"
#include <gtest/gtest.h>

namespace {
const std::vector<std::string> kTable = {
    "  12,Multiply out the brackets",
    " >13,Collect like terms, then simplify",
    "  7.6,Rounded down",
    "  140,No title here",
};
}

TEST(KeyStepTitleTest, FindsTheEntryByTheNumberFromItsThirdCharacter)
{
    EXPECT_EQ(keyStepTitle(12, kTable, {}), "Multiply out the brackets");
    EXPECT_EQ(keyStepTitle(13, kTable, {}), "Collect like terms, then simplify") << "text after the first comma";
    EXPECT_EQ(keyStepTitle(14, kTable, {}), "");
    // "7.6" reads as 7.6, so it does not match 7 and no title is returned.
    EXPECT_EQ(keyStepTitle(7, kTable, {}), "") << "7.6 is not 7";
}

TEST(KeyStepTitleTest, TitlesAreCutAt199Characters)
{
    const std::vector<std::string> table = {"  5," + std::string(300, 'x')};
    // A 300-character title comes back as its first 199 characters.
    EXPECT_EQ(keyStepTitle(5, table, {}).size(), 199u);
}

TEST(KeyStepTitleTest, FromNineThousandNineHundredAndNineTheScriptGivesTheTitle)
{
    // The script's arguments are joined with ", ". Below 9999 the arguments are not used, so 9998
    // finds nothing in the table.
    EXPECT_EQ(keyStepTitle(9999, kTable, {"Draw a", "graph"}), "Draw a, graph");
    EXPECT_EQ(keyStepTitle(10000, kTable, {"One"}), "One");
    EXPECT_EQ(keyStepTitle(9998, kTable, {"One"}), "");
}

TEST(KeyStepTitleTest, LeadingValueReadsLikeTheScriptsDo)
{
    EXPECT_DOUBLE_EQ(leadingValue("  12,abc"), 12);
    // Reading stops at the E, so "2.5E3" gives 2.5, not 2500. Text with no leading number gives 0.
    EXPECT_DOUBLE_EQ(leadingValue("2.5E3"), 2.5);
    EXPECT_DOUBLE_EQ(leadingValue("-3x"), -3);
    EXPECT_DOUBLE_EQ(leadingValue("abc"), 0);
    EXPECT_DOUBLE_EQ(leadingValue(""), 0);
}
