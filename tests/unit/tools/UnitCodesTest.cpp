/*
 * Tests the unit table and the lookups built on it. unitCodeFromName maps a marked long name to
 * its code, and unitDragIconPath maps a code to an icon path. unitGoesBefore, unitSymbol and
 * findUnitCode read single rows. The table tests check its shape, that its rows are in group
 * order, that codes are unique and marked, and that the shipped program texts agree with its
 * symbols.
 */
#include "core/ProgramText.h"
#include "support/TestEnvironment.h"
#include "tools/UnitCodes.h"
#include <gtest/gtest.h>
#include <set>

namespace {

struct NameCase {
    std::string name;
    std::string code;
};

class UnitCodeFromName : public ::testing::TestWithParam<NameCase> {};

TEST_P(UnitCodeFromName, MapsLongNamesAndLeavesEverythingElse)
{
    EXPECT_EQ(unitCodeFromName(GetParam().name), GetParam().code);
}

// Matching is exact, marker and case included; any name not in the table, the empty name too,
// comes back unchanged.
INSTANTIATE_TEST_SUITE_P(Names, UnitCodeFromName,
                         ::testing::Values(NameCase{">centimetres squared", ">cm\x88"}, NameCase{"cm", "cm"},
                                           NameCase{">pounds", "<\xA3"}, NameCase{">pence", ">p"},
                                           NameCase{">litres", ">ltrs"}, NameCase{">days", ">days"},
                                           NameCase{">metres per second per second", ">m/s\x88"},
                                           NameCase{"centimetres", "centimetres"},   // the marker is part of the name
                                           NameCase{">Centimetres", ">Centimetres"}, // exact, case included
                                           NameCase{"", ""}));

struct IconCase {
    std::string code;
    std::string path;
};

class UnitDragIconPath : public ::testing::TestWithParam<IconCase> {};

TEST_P(UnitDragIconPath, NamesTheIconBelowTheDragIconFolder)
{
    EXPECT_EQ(unitDragIconPath(GetParam().code), GetParam().path);
}

// Paths sit under "dragIcon\\" with a backslash separator; a code with the wrong marker, with no
// marker, or empty has no icon and gives "".
INSTANTIATE_TEST_SUITE_P(Codes, UnitDragIconPath,
                         ::testing::Values(IconCase{">mm", "dragIcon\\mmdrag.ico"},
                                           IconCase{">mm\x89", "dragIcon\\mm4drag.ico"},
                                           IconCase{">cm\x89", "dragIcon\\cm4drag.ico"},
                                           IconCase{">m\x89", "dragIcon\\m4drag.ico"},
                                           IconCase{">ltrs", "dragIcon\\ldrag.ico"},
                                           IconCase{"<\xA3", "dragIcon\\poundrag.ico"},
                                           IconCase{">km/h", "dragIcon\\kmsdrag.ico"},
                                           IconCase{">\xA3", ""}, IconCase{"mm", ""}, IconCase{"", ""}));

TEST(UnitTable, ThirtyUnitsInSevenGroupsInTreeOrder)
{
    ASSERT_EQ(unitRows().size(), 30u);
    ASSERT_EQ(unitGroups().size(), 7u);
    int group = 0;
    std::set<std::string_view> codes;
    for (const UnitRow& row : unitRows()) {
        // Rows must be sorted by group, since the tree adds them in table order.
        EXPECT_GE(row.group, group) << row.code;   // groups never go back
        group = row.group;
        // insert reports false for a code already seen, so any duplicate fails here.
        EXPECT_TRUE(codes.insert(row.code).second) << row.code;
        // Every code starts with its marker: "<" or ">".
        EXPECT_TRUE(row.code.front() == '<' || row.code.front() == '>') << row.code;
        // Each row's caption text is numbered one past its symbol text, so the two program texts
        // of a unit are always adjacent.
        EXPECT_EQ(row.captionText, row.symbolText + 1);
    }
    // The last row is in group 6, the seventh group counted from 0.
    EXPECT_EQ(unitRows().back().group, 6);
}

TEST(UnitTable, PoundsAloneGoesBeforeTheNumber)
{
    for (const UnitRow& row : unitRows())
        EXPECT_EQ(unitGoesBefore(row.code), row.code == "<\xA3") << row.code;
    EXPECT_EQ(unitSymbol("<\xA3"), "\xA3");
}

TEST(UnitTable, LitresShareTheCentilitresPicture)
{
    // Both codes name the same picture, so litres need no picture of their own.
    EXPECT_EQ(findUnitCode(">ltrs")->picture, "centiliters");
    EXPECT_EQ(findUnitCode(">cl")->picture, "centiliters");
}

// The palette's node keys are the marker and the symbol from the program texts; a symbol text that
// differs from the table would lose its unit's drag icon.
TEST(UnitTable, ShippedSymbolTextsAreTheCodesWithoutMarker)
{
    TestEnvironment env;
    // Loads the real program texts, so a symbol text that differs from the table fails here.
    env.useShippedProgramTexts();
    for (const UnitRow& row : unitRows())
        EXPECT_EQ(getText(row.symbolText), unitSymbol(row.code)) << "text " << row.symbolText;
}

} // namespace
