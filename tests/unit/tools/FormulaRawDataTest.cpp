/*
 * Tests FormulaRawData, which writes a FormulaGrid as upper-case hex records and reads such hex
 * back into records and into a grid. encode goes column by column, writing a two-byte record for
 * each filled top and bottom cell, one byte for a divider and an FF byte plus sign code for the
 * relation; decode splits hex into Record values, and place lays records out in a grid, widening
 * it as needed, and returns the letters it placed. The round-trip tests require place followed by
 * encode to give back the exact hex for every token, power, root form and relation sign.
 */
#include "FormulaFixtures.h"
#include "support/ScriptedPrompter.h"
#include "tools/FormulaRawData.h"
#include <gtest/gtest.h>

using namespace FormulaFixtures;

namespace {

struct EncodeCase {
    const char* name;
    FormulaGrid grid;
    std::string hex;
};

FormulaGrid withPower(FormulaGrid g, int column, int row, std::string first, std::string second)
{
    g.cell(column, row).power = {std::move(first), std::move(second)};
    return g;
}

FormulaGrid withDivider(FormulaGrid g, int column, std::string op)
{
    g.divider(column) = std::move(op);
    return g;
}

FormulaGrid withRoots(FormulaGrid g)
{
    g.recomputeRootRuns();
    return g;
}

class FormulaEncodeTest : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(FormulaEncodeTest, WritesTheRecordsOfTheGrid)
{
    EXPECT_EQ(FormulaRawData::encode(GetParam().grid), GetParam().hex);
}

// LongerNumerator shows the column order: column 1's top 1 (56) and bottom 3 (5C) precede column
// 2's top 2 (5A). Power bytes add ten, so -1 gives 09, 12 gives 0x16 = 22 and 0 gives 0A, and a
// sign without a digit gives no power; dividers are single bytes 03, 05, 07 and 09.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaEncodeTest,
    ::testing::Values(
        EncodeCase{"ThreeOverFour", gridOf({"3"}, {"4"}), "5E006000"},
        EncodeCase{"XSquaredOnOneLine", withPower(gridOf({letter('X')}), 1, 1, "", "2"), "DA0C"},
        EncodeCase{"OneLineWithOperator", gridOf({"3", "+", "4"}), "5E0012006200"},
        EncodeCase{"EmptyCellsAreSkipped", gridOf({"", "3", "", "4"}), "5E006200"},
        EncodeCase{"BottomRowAloneIsWrittenAsTop", gridOf({}, {"7", "-", "1"}), "6E0016005600"},
        EncodeCase{"LongerDenominator", gridOf({"1"}, {"2", "3"}), "560058005C00"},
        EncodeCase{"LongerNumerator", gridOf({"1", "2"}, {"3"}), "56005C005A00"},
        EncodeCase{"DividerBetweenFractions", withDivider(gridOf({"1", "", "3"}, {"2", "", "4"}), 2, "+"),
                   "56005800035E006000"},
        EncodeCase{"EveryDivider",
                   withDivider(withDivider(withDivider(withDivider(gridOf({"1", "", "2", "", "3", "", "4", "", "5"}), 2, "+"), 4, "-"), 6, "\xF7"), 8, "\xD7"),
                   "5600035A00055E00076200096600"},
        EncodeCase{"RelationWithRightSide", gridOf({letter('Y'), "", "5"}, {}, 2), "DE00FF3D6600"},
        EncodeCase{"RelationWithEmptyRightSideIsLeftOut", gridOf({letter('Y')}, {}, 2), "DE00"},
        EncodeCase{"NegativePower", withPower(gridOf({"2"}), 1, 1, "-", "1"), "5A09"},
        EncodeCase{"TwoDigitPower", withPower(gridOf({"2"}), 1, 1, "1", "2"), "5A16"},
        EncodeCase{"PowerZero", withPower(gridOf({"2"}), 1, 1, "", "0"), "5A0A"},
        EncodeCase{"SignWithoutDigitIsNoPower", withPower(gridOf({"2"}), 1, 1, "-", ""), "5A00"},
        EncodeCase{"CubeRootOverDigits", withRoots(withPower(gridOf({kRoot, "8"}), 1, 1, "3", "")), "0E037280"},
        EncodeCase{"RootEndsAtAnOperator", withRoots(gridOf({kRoot, "2", "+", "1"})), "0E005A8012005600"},
        EncodeCase{"SineAndCosine", gridOf({"sin", letter('A'), "cos", letter('B')}), "06007A000A007E00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FormulaEncode, ATextThatIsNoTokenIsReportedAndWrittenAsTokenZero)
{
    ScriptedPrompter prompter;
    // An unknown text is reported through the prompter with the text in front of the message, and
    // is still written as token 0, byte 02.
    EXPECT_EQ(FormulaRawData::encode(gridOf({"@", "1"}), &prompter), "02005600");
    EXPECT_EQ(prompter.shown, (std::vector<std::string>{"@Could not convert "}));
}

TEST(FormulaEncode, ARelationAtTheStartWritesTheRightSideOnly)
{
    // With equalsAt 0 the sign comes before every column, so the hex opens with its FF record.
    FormulaGrid g = gridOf({"1"}, {}, 0);
    EXPECT_EQ(FormulaRawData::encode(g), "FF3D5600");
}

TEST(FormulaDecode, ReadsTheFourRecordKinds)
{
    // Nine bytes give five records: top token 23 with power 0C, bottom token 24 with only the root
    // mark 80, divider 1 from 03, top token 22, and relation 128 from FF80.
    const auto records = FormulaRawData::decode("5E0C6080035A00FF80");
    using R = FormulaRawData::Record;
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[0].kind, R::Top);
    EXPECT_EQ(records[0].token, 23);
    EXPECT_EQ(records[0].power, 0x0C);
    EXPECT_EQ(records[1].kind, R::Bottom);
    EXPECT_EQ(records[1].power, 0x80);
    EXPECT_EQ(records[2].kind, R::Divider);
    EXPECT_EQ(records[2].divider, 1);
    EXPECT_EQ(records[4].kind, R::Relation);
    EXPECT_EQ(records[4].relation, 128);
}

TEST(FormulaDecode, StopsAtTheEndAtABrokenPairAndAfter999Records)
{
    // Decoding stops at the first pair that is not hex and keeps what it read; lower-case hex is
    // read too, and at most 999 records are kept.
    EXPECT_EQ(FormulaRawData::decode("5E00Z1600").size(), 1u);
    EXPECT_EQ(FormulaRawData::decode("5e00").size(), 1u);
    EXPECT_EQ(FormulaRawData::decode("5E0").size(), 1u);   // a lone digit is no pair
    std::string many;
    for (int i = 0; i < 1200; ++i)
        many += "03";
    EXPECT_EQ(FormulaRawData::decode(many).size(), 999u);
}

TEST(FormulaPlace, ALongerDenominatorLinesUpFromTheGroupsFirstColumn)
{
    FormulaGrid g;
    // The two bottom tokens after one top token start at the group's first column, so column 2 has
    // an empty top and the hex comes back unchanged.
    const std::string letters = FormulaRawData::place(FormulaRawData::decode("560058005C00"), g);
    EXPECT_TRUE(letters.empty());
    EXPECT_EQ(g.cell(1, 1).token, "1");
    EXPECT_EQ(g.cell(1, 2).token, "2");
    EXPECT_EQ(g.cell(2, 2).token, "3");
    EXPECT_EQ(g.cell(2, 1).token, "");
    EXPECT_EQ(FormulaRawData::encode(g), "560058005C00");
}

TEST(FormulaPlace, ARelationOpensTheRightHandSideAndSetsTheSign)
{
    FormulaGrid g;
    // FF7E after x^2 puts the sign after column 1 with kind 1 and char '~', and the 1 that follows
    // lands in column 2.
    FormulaRawData::place(FormulaRawData::decode("DA0CFF7E5600"), g);
    EXPECT_EQ(g.equalsAt, 1);
    EXPECT_EQ(g.equalsKind, 1);
    EXPECT_EQ(g.equalsChar, '~');
    EXPECT_EQ(g.cell(2, 1).token, "1");
    EXPECT_EQ(g.cell(1, 1).power, (std::array<std::string, 2>{"", "2"}));
    // As gridOf does after filling cells, the sign's shown state is refreshed before encoding.
    g.updateEqualsShown();
    EXPECT_EQ(FormulaRawData::encode(g), "DA0CFF7E5600");
}

TEST(FormulaPlace, GivesTheLettersItPlaces)
{
    FormulaGrid g;
    // One character per letter, in the order the letters are placed.
    EXPECT_EQ(FormulaRawData::place(FormulaRawData::decode("7A00DA00E200"), g), "AXZ");
}

TEST(FormulaPlace, AFormulaWiderThanTheGridWidensItAndStaysWhole)
{
    std::string hex;
    for (int i = 0; i < 15; ++i)
        hex += "5600";
    // Fifteen tokens exceed 12 columns; the count is rounded up to the even 16 and all fifteen
    // come back.
    FormulaGrid g;   // 12 columns
    FormulaRawData::place(FormulaRawData::decode(hex), g);
    EXPECT_EQ(g.cellCount, 16);
    EXPECT_EQ(FormulaRawData::encode(g), hex);
}

TEST(FormulaPlace, NothingIsWrittenBeyondTheLargestGrid)
{
    std::string hex;
    for (int i = 0; i < 40; ++i)
        hex += "5600";
    FormulaGrid g;
    FormulaRawData::place(FormulaRawData::decode(hex), g);
    // Forty tokens exceed the largest grid; only kMaxColumns cells are filled, each giving four
    // hex digits.
    EXPECT_EQ(g.cellCount, FormulaGrid::kMaxColumns);
    EXPECT_EQ(FormulaRawData::encode(g).size(), 4u * FormulaGrid::kMaxColumns);
}

// Every token, on either row and with every power, root index and root mark, comes back as it went.
TEST(FormulaRoundTrip, EveryTokenPowerAndRootFormSurvivesDecodeAndEncode)
{
    // Roots take an index of 1 to 9 in the power byte and other tokens a power of -9 to 99 stored
    // plus ten; both also try 0 and the root mark 80. Each form is tried alone on top, on top
    // before a bottom 3 (5C), and below a top 1 (56).
    for (int token = 1; token <= 56; ++token) {
        const std::string text = FormulaTokens::textOf(token);
        if (text.empty())
            continue;
        const bool root = FormulaTokens::isRoot(text);
        std::vector<int> powers = {0, 0x80};
        if (root)
            for (int index = 1; index <= 9; ++index)
                powers.push_back(index);
        else
            for (int p = -9; p <= 99; ++p)
                powers.push_back(p + 10);
        for (int power : powers) {
            const std::uint8_t b = static_cast<std::uint8_t>(power);
            for (const std::vector<std::uint8_t>& bytes :
                 {std::vector<std::uint8_t>{static_cast<std::uint8_t>(token * 4 + 2), b},
                  std::vector<std::uint8_t>{static_cast<std::uint8_t>(token * 4 + 2), b, 0x5C, 0x00},
                  std::vector<std::uint8_t>{0x56, 0x00, static_cast<std::uint8_t>(token * 4), b}}) {
                const std::string hex = FormulaRawData::toHex(bytes);
                FormulaGrid g;
                FormulaRawData::place(FormulaRawData::decode(hex), g);
                ASSERT_EQ(FormulaRawData::encode(g), hex) << "token " << token << " power " << power;
            }
        }
    }
}

TEST(FormulaRoundTrip, EveryRelationSign)
{
    for (const FormulaTokens::Relation& r : FormulaTokens::relations()) {
        // Each sign sits between a 1 and a 2; after place, refreshing the shown sign must give the
        // kind listed for its code.
        const std::string hex = "5600" + FormulaRawData::toHex({255, r.code}) + "5A00";
        FormulaGrid g;
        FormulaRawData::place(FormulaRawData::decode(hex), g);
        g.updateEqualsShown();
        EXPECT_EQ(g.equalsKind, r.kind);
        EXPECT_EQ(FormulaRawData::encode(g), hex);
    }
}

TEST(FormulaGridTest, AnOddCellCountIsRoundedUpToEven)
{
    // Odd counts are rounded up, even ones kept, and counts past the largest grid are cut to
    // kMaxColumns.
    EXPECT_EQ(FormulaGrid::evenCount(7), 8);
    EXPECT_EQ(FormulaGrid::evenCount(12), 12);
    EXPECT_EQ(FormulaGrid::evenCount(99), FormulaGrid::kMaxColumns);
}

TEST(FormulaGridTest, RootRunsStopAtOtherTokensDividersAndTheRelationSign)
{
    // Roots start runs on both rows; column 3 becomes a divider column with its top cleared, and
    // the sign sits after column 4.
    FormulaGrid g = gridOf({kRoot, "2", letter('A'), "(", "", "+", "3"}, {kRoot, "4", "", "5"}, 4);
    g.divider(3) = "+";
    g.cell(3, 1).token.clear();
    g.recomputeRootRuns();
    // The top run covers only column 2, ending at the divider column, and neither later top cell
    // is under the root.
    EXPECT_FALSE(g.cell(1, 1).underRoot);
    EXPECT_TRUE(g.cell(2, 1).underRoot);
    EXPECT_FALSE(g.cell(3, 1).underRoot);   // divider column
    EXPECT_FALSE(g.cell(4, 1).underRoot);
    EXPECT_TRUE(g.cell(2, 2).underRoot);
    EXPECT_FALSE(g.cell(4, 2).underRoot);
    EXPECT_FALSE(g.cell(5, 1).underRoot);   // right of the relation sign
}

} // namespace
