/*
 * Tests UtilityPlacement, which picks a layout from the run mode and mask flag and keeps one x,y
 * pair per utility and layout in a flat table of 16-bit values.
 */
#include "core/UtilityPlacement.h"
#include <gtest/gtest.h>

TEST(UtilityPlacement, SideBySideOnlyInTrainingWithoutMask)
{
    struct Case {
        std::int16_t runMode;
        bool mask;
        int layout;
    };
    // Layout 1 comes only from run mode 1 without the mask; the mask, or any other mode including
    // 0, gives layout 2.
    for (const Case c : {Case{1, false, 1}, Case{1, true, 2}, Case{2, false, 2}, Case{3, false, 2}, Case{0, false, 2}})
        EXPECT_EQ(UtilityPlacement::layoutFor(c.runMode, c.mask), c.layout) << c.runMode << " " << c.mask;
}

TEST(UtilityPlacement, EachUtilityAndLayoutHasItsOwnPair)
{
    UtilityPlacement::Table table{};
    // Pairs sit at index (utility*2 + layout-1)*2, so utility 1 with layout 1 starts at 4, and
    // utility 5 with layout 2 fills 22 and 23.
    UtilityPlacement::remember(table, 0, 1, {100, 200});
    UtilityPlacement::remember(table, 0, 2, {300, 400});
    UtilityPlacement::remember(table, 1, 1, {-20, 50});
    UtilityPlacement::remember(table, 5, 2, {7, 8});
    EXPECT_EQ(table[0], 100);
    EXPECT_EQ(table[3], 400);
    EXPECT_EQ(table[4], -20);
    EXPECT_EQ(table[22], 7);
    EXPECT_EQ(table[23], 8);
    EXPECT_EQ(UtilityPlacement::remembered(table, 1, 1), QPoint(-20, 50));
    EXPECT_EQ(UtilityPlacement::remembered(table, 0, 2), QPoint(300, 400));
    // A slot that was never written yields no position.
    EXPECT_FALSE(UtilityPlacement::remembered(table, 3, 1));
}

TEST(UtilityPlacement, NothingWrittenOutsideTheTableAndValuesClamped)
{
    UtilityPlacement::Table table{};
    // Utility 6, layout 3 and utility -1 all fall outside the table, and every entry stays zero.
    UtilityPlacement::remember(table, 6, 1, {1, 1});
    UtilityPlacement::remember(table, 1, 3, {1, 1});
    UtilityPlacement::remember(table, -1, 1, {1, 1});
    for (std::int16_t v : table)
        EXPECT_EQ(v, 0);
    // Coordinates beyond the 16-bit range are clamped to 32767 and -32768, not wrapped.
    UtilityPlacement::remember(table, 1, 2, {99999, -99999});
    EXPECT_EQ(table[6], 32767);
    EXPECT_EQ(table[7], -32768);
}
