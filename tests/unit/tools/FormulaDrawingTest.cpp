/*
 * Checks FormulaDrawing by comparing two images. One surface gets the drawn formula data; a second
 * gets the expected glyphs, bars and overlines printed by hand. drawData starts the pen at (10,
 * 10). Single-line text sits 12 pixels lower; a fraction's top row stays at the start, its bar is
 * 16 lower and its bottom row 20 lower. Further tests check that drawField fills the field box,
 * draws the grid's own encoding inside it and keeps the pen where it was.
 */
#include "FormulaFixtures.h"
#include "tools/FormulaDrawing.h"
#include "tools/FormulaRawData.h"
#include <gtest/gtest.h>

using namespace FormulaFixtures;

namespace {

constexpr int kX = 10;
constexpr int kY = 10;

class FormulaDrawingTest : public ::testing::Test {
protected:
    Surface drawn{260, 70};
    Surface expected{260, 70};

    void SetUp() override { freshSession(); }

    // Returns the drawn width and leaves the pen after the formula.
    int drawData(const std::string& hex)
    {
        drawn.moveTo(kX, kY);
        return FormulaDrawing::drawData(drawn, FormulaRawData::decode(hex), '.');
    }
    // Prints on the reference surface the way a formula is expected to look.
    int print(int x, int y, const std::string& bytes)
    {
        expected.setGlyphMode(GlyphMode::Formula);
        expected.moveTo(x, y);
        expected.print(bytes);
        return expected.currentX();
    }
    // Compares the two whole surfaces pixel for pixel.
    void expectSame() { EXPECT_TRUE(drawn.image() == expected.image()); }
};

TEST_F(FormulaDrawingTest, AOneLineGroupHasItsTextTwelvePixelsBelowTheStart)
{
    const int width = drawData("5E0012006200");
    int x = print(kX, kY + 12, "3");
    x = print(x, kY + 12, " + ");
    x = print(x, kY + 12, "4");
    expectSame();
    // The width is the advance from the start x to the end of the last glyph.
    EXPECT_EQ(width, x - kX);
    EXPECT_EQ(drawn.currentX(), x);
}

TEST_F(FormulaDrawingTest, AFractionPutsTheBarSixteenPixelsBelowTheStartUnderTheWiderRow)
{
    drawData("5E00600064006400");   // 3 over 455
    const int top = print(kX, kY, "3");
    // The bottom row 455 is wider than the top row 3, so the bar runs from kX to the end of 455.
    const int bottom = print(print(print(kX, kY + 20, "4"), kY + 20, "5"), kY + 20, "5");
    ASSERT_GT(bottom, top);
    expected.line(kX, kY + 16, bottom, kY + 16, VbColours::black);
    expectSame();
}

TEST_F(FormulaDrawingTest, DividersAndTheRelationSignFollowTheFurtherPenWithSpaces)
{
    drawData("5E006000035600FF7E5A00");   // 3/4 + 1 <= 2
    // After a fraction, the pen resumes at whichever row ended further right.
    const int fraction = std::max(print(kX, kY, "3"), print(kX, kY + 20, "4"));
    expected.line(kX, kY + 16, fraction, kY + 16, VbColours::black);
    int x = print(fraction, kY + 12, " + ");
    x = print(x, kY + 12, "1");
    x = print(x, kY + 12, " \x7E ");
    print(x, kY + 12, "2");
    expectSame();
}

TEST_F(FormulaDrawingTest, AnEmptyRightHandSideDrawsNoRelationSign)
{
    const int width = drawData("DA00FF3D");
    print(kX, kY + 12, letter('X'));
    expectSame();
    // With no relation sign, the width covers only the letter.
    EXPECT_EQ(width, expected.currentX() - kX);
}

TEST_F(FormulaDrawingTest, PowersFollowTheirTokenAsSuperscriptCodes)
{
    drawData("5A09DA16");   // 2 to the -1, X to the 12
    int x = print(kX, kY + 12, "2");
    x = print(x, kY + 12, "\xBB\x87");
    x = print(x, kY + 12, letter('X'));
    print(x, kY + 12, "\x87\x88");
    expectSame();
}

TEST_F(FormulaDrawingTest, ARootPrintsTheRadicalItsIndexAndAnOverlineOverEachTokenUnderIt)
{
    drawData("0E0372805E80");   // cube root of 83
    const int y = kY + 12;
    const int radicalEnd = print(kX, y, " \xB2");
    // The root's index is printed 8 pixels left of the radical's end and 4 pixels higher.
    print(radicalEnd - 8, y - 4, "\x89");
    const int eightEnd = print(radicalEnd, y, "8");
    // Each token under the root gets its own overline on the text line, starting 2 pixels before
    // that token.
    expected.line(radicalEnd - 2, y, eightEnd, y, VbColours::black);
    const int threeEnd = print(eightEnd, y, "3");
    expected.line(eightEnd - 2, y, threeEnd, y, VbColours::black);
    expectSame();
}

TEST_F(FormulaDrawingTest, ThePointShowsAsTheSeparatorWithSpacesInTheDataDrawing)
{
    drawn.moveTo(kX, kY);
    // With ',' as separator, the point token prints as a comma with spaces around it.
    FormulaDrawing::drawData(drawn, FormulaRawData::decode("56003A006600"), ',');
    int x = print(kX, kY + 12, "1");
    x = print(x, kY + 12, " , ");
    print(x, kY + 12, "5");
    expectSame();
}

TEST_F(FormulaDrawingTest, TheFieldDrawingFillsTheFieldAndDrawsTheGridLikeItsEncoding)
{
    FormulaGrid g = gridOf({"3", "", "1"}, {"4"});
    g.divider(2) = "-";
    const QRect inner(QPoint(21, 11), QPoint(200, 48));
    drawn.fillBox(0, 0, 259, 69, 0x00FFFF);
    drawn.moveTo(3, 4);
    FormulaDrawing::drawField(drawn, g, inner, '.');
    // drawField leaves the pen where it was.
    EXPECT_EQ(drawn.currentX(), 3);
    EXPECT_EQ(drawn.currentY(), 4);

    expected.fillBox(0, 0, 259, 69, 0x00FFFF);
    expected.fillBox(21, 11, 199, 47, VbColours::white);
    // The expected field is filled white, with the grid's encoding drawn from (25, 14). That is 4
    // right of and 3 below the field's top-left corner (21, 11).
    expected.moveTo(25, 14);
    FormulaDrawing::drawData(expected, FormulaRawData::decode(FormulaRawData::encode(g)), '.');
    expectSame();
}

TEST_F(FormulaDrawingTest, TheFieldDrawingStaysInsideTheField)
{
    // Twelve top and seven bottom tokens in a 40-pixel-wide field. The loop checks that every
    // pixel outside columns 21 to 59 and rows 11 to 47 keeps the background.
    FormulaGrid g = gridOf({"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", "2"}, {"3", "4", "5", "6", "7", "8", "9"});
    const QRect inner(QPoint(21, 11), QPoint(60, 48));
    drawn.fillBox(0, 0, 259, 69, 0x00FFFF);
    const QRgb outside = drawn.pixel(0, 0);
    FormulaDrawing::drawField(drawn, g, inner, '.');
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (x < 21 || x > 59 || y < 11 || y > 47) {
                ASSERT_EQ(drawn.pixel(x, y), outside) << x << "," << y;
            }
        }
    }
}

TEST_F(FormulaDrawingTest, TheFieldDrawingDrawsOneOverlinePerRootRun)
{
    FormulaGrid g = gridOf({kRoot, "2", "5", "+", "1"});
    // Root runs are worked out before drawing, so the root covers 2 and 5 and stops at +.
    g.recomputeRootRuns();
    const QRect inner(QPoint(1, 1), QPoint(250, 60));
    FormulaDrawing::drawField(drawn, g, inner, '.');

    expected.fillBox(1, 1, 249, 59, VbColours::white);
    const int y = 4 + 12;
    const int radicalEnd = print(5, y, " \xB2");
    const int digitsEnd = print(print(radicalEnd, y, "2"), y, "5");
    // One overline spans the whole run, from 9 pixels right of the radical's start to the end of
    // 25. drawData draws one line per token instead.
    expected.line(5 + 9, y, digitsEnd, y, VbColours::black);
    print(print(digitsEnd, y, " + "), y, "1");
    expectSame();
}

TEST(FormulaDrawingParts, AGroupWithOnlyABottomRowIsOneLine)
{
    // A group with an empty top row and a bottom row is not a fraction, and its tokens are
    // reported in top.
    const FormulaDrawing::Parts parts = FormulaDrawing::fromGrid(gridOf({}, {"7", "1"}));
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_FALSE(parts[0].fraction);
    EXPECT_EQ(parts[0].top.size(), 2u);
}

} // namespace
