/*
 * Checks FormulaGridLayout, which turns a FormulaGrid into pixel positions (column lefts, surface
 * width, the boxes for tokens, powers and dividers, and the relation picture) and maps a point
 * back to the box under it. The grid's equalsAt column makes every column to its right start one
 * column width further on, and both the box tests and the hit table are written against that
 * shift. The table test passes each point to hit and compares the kind, and the column and row
 * only for kinds that carry them.
 */
#include "FormulaFixtures.h"
#include "tools/FormulaGridLayout.h"
#include <gtest/gtest.h>

using namespace FormulaFixtures;
using Hit = FormulaGridLayout::Hit;

namespace {

TEST(FormulaGridLayoutTest, ColumnsRightOfTheRelationSignMoveOneColumnOn)
{
    FormulaGrid g;
    const FormulaGridLayout plain(g);
    // Columns are 16 pixels wide from a left margin of 5, so column 4 starts at 5 + 3 * 16 = 53;
    // with no relation sign the picture rectangle is null.
    EXPECT_EQ(plain.columnLeft(1), 5);
    EXPECT_EQ(plain.columnLeft(4), 53);
    EXPECT_EQ(plain.surfaceWidth(), 5 + 16 * 11 + 26);
    EXPECT_TRUE(plain.relationPicture().isNull());

    g.equalsAt = 3;
    const FormulaGridLayout split(g);
    // With the sign after column 3, column 3 keeps its place at 37 while column 4 moves from 53 to
    // 69, and the surface grows by one column width; the picture's left edge sits one pixel before
    // 16 * 3 + 5.
    EXPECT_EQ(split.columnLeft(3), 37);
    EXPECT_EQ(split.columnLeft(4), 69);
    EXPECT_EQ(split.surfaceWidth(), 5 + 16 * 12 + 26);
    EXPECT_EQ(split.relationPicture().topLeft(), QPoint(16 * 3 + 5 - 1, 37));
}

TEST(FormulaGridLayoutTest, BoxesOfARow)
{
    FormulaGrid g = gridOf({kRoot});
    const FormulaGridLayout layout(g);
    // Column 2 spans x 21 to 37, where column 3 begins; the bottom token box lies at y 75 to 88.
    EXPECT_EQ(layout.tokenBox(2, 2), QRect(QPoint(21, 75), QPoint(37, 88)));
    EXPECT_EQ(layout.powerBand(2, 1), QRect(QPoint(21, 10), QPoint(37, 23)));
    // An ordinary token's power slot is the right half of its band, x 29 to 37.
    EXPECT_EQ(layout.powerSlot(2, 1), QRect(QPoint(29, 10), QPoint(37, 23)));
    EXPECT_EQ(layout.powerSlot(1, 1), QRect(QPoint(5, 10), QPoint(13, 23)));   // a root's index
    // The divider slot is an 8-pixel band between the rows, y 39 to 52, inside column 2's span.
    EXPECT_EQ(layout.dividerSlot(2), QRect(QPoint(25, 39), QPoint(33, 52)));
}

// One row of the hit table: the point in canvas pixels, the expected kind, and the column and row,
// which are checked only for token, power and divider hits.
struct HitCase {
    const char* name;
    QPoint at;
    Hit::Kind kind;
    int column;
    int row;
};

class FormulaHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(FormulaHitTest, FindsTheBoxUnderThePointer)
{
    // Eight columns with the sign after column 4, so columns 5 to 8 are drawn one column width to
    // the right.
    FormulaGrid g;
    g.cellCount = 8;
    g.equalsAt = 4;
    const Hit h = FormulaGridLayout(g).hit(GetParam().at);
    EXPECT_EQ(h.kind, GetParam().kind);
    if (h.kind != Hit::None && h.kind != Hit::Relation) {
        EXPECT_EQ(h.column, GetParam().column);
        EXPECT_EQ(h.row, GetParam().row);
    }
}

// Worked cases: x 90 lies right of the sign, where column 5 starts at 5 + 4 * 16 + 16 = 85, so it
// hits column 5; x 170 lies past column 8, which ends at 149; y 56 falls below the divider band
// (39 to 52) and above the bottom power hit at y 64.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormulaHitTest,
    ::testing::Values(HitCase{"TopTokenLeftEdge", {6, 30}, Hit::Token, 1, 1},
                      HitCase{"TopTokenRightEdge", {20, 30}, Hit::Token, 1, 1},
                      HitCase{"BottomToken", {40, 80}, Hit::Token, 3, 2},
                      HitCase{"TopPower", {24, 12}, Hit::Power, 2, 1},
                      HitCase{"BottomPower", {24, 64}, Hit::Power, 2, 2},
                      HitCase{"DividerBand", {40, 45}, Hit::Divider, 3, 1},
                      HitCase{"RightSideIsShiftedBack", {90, 30}, Hit::Token, 5, 1},
                      HitCase{"RelationPicture", {75, 45}, Hit::Relation, 0, 1},
                      HitCase{"GapAboveThePicture", {75, 30}, Hit::None, 0, 1},
                      HitCase{"BeyondTheLastColumn", {170, 30}, Hit::None, 0, 1},
                      HitCase{"LeftOfTheGrid", {2, 30}, Hit::None, 0, 1},
                      HitCase{"BetweenTheBands", {24, 56}, Hit::None, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
