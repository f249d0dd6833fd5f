/*
 * Tests UtilityPlacement: layout picks placement set 1 only in run mode 1 without a masked
 * presentation, and set 2 otherwise. store and remembered use a flat int16 table with four slots
 * per utility, left and top for layout 1, then left and top for layout 2, so a pair starts at
 * utility × 4 + (layout − 1) × 2.
 */
#include "core/SessionState.h"
#include "tools/UtilityPlacement.h"
#include <array>
#include <gtest/gtest.h>

namespace {

using namespace UtilityPlacement;

TEST(UtilityPlacementLayout, SideBySideOnlyInTrainingWithoutMask)
{
    struct Case { std::int16_t runMode; VBool mask; int layout; };
    for (const Case c : {Case{1, kFalse, 1}, Case{1, kTrue, 2}, Case{2, kFalse, 2}, Case{3, kFalse, 2}, Case{0, kFalse, 2}}) {
        SessionState state;
        state.runMode = c.runMode;
        state.maskPresentation = c.mask;
        EXPECT_EQ(layout(state), c.layout) << c.runMode << " " << c.mask;
    }
}

TEST(UtilityPlacementTable, EachUtilityAndLayoutHasItsOwnPair)
{
    std::array<std::int16_t, 27> table{};
    store(table, Calculator, 1, {100, 200});
    store(table, Calculator, 2, {300, 400});
    store(table, Units, 1, {-20, 50});
    store(table, Index, 2, {7, 8});
    // Calculator's pairs fill slots 0 to 3, and Units layout 1 starts at 1 × 4 = 4.
    EXPECT_EQ(table[0], 100);
    EXPECT_EQ(table[1], 200);
    EXPECT_EQ(table[2], 300);
    EXPECT_EQ(table[3], 400);
    EXPECT_EQ(table[4], -20);
    // Index layout 2 lands at 22, which is 5 × 4 + 2.
    EXPECT_EQ(table[22], 7);
    EXPECT_EQ(table[23], 8);
    ASSERT_TRUE(remembered(table, Units, 1));
    EXPECT_EQ(remembered(table, Units, 1)->left, -20);
    EXPECT_EQ(remembered(table, Calculator, 2)->top, 400);
}

TEST(UtilityPlacementTable, NothingRememberedAndNothingWrittenOutsideTheTable)
{
    std::array<std::int16_t, 27> table{};
    // A freshly zeroed table gives nothing back for KeySteps.
    EXPECT_FALSE(remembered(table, KeySteps, 1));
    // Utility 6, layout 3, utility -1, and a 4-slot table too short for Units' slots at 4 and 5
    // must all leave every slot untouched.
    store(table, 6, 1, {1, 1});
    store(table, Units, 3, {1, 1});
    store(table, -1, 1, {1, 1});
    std::array<std::int16_t, 4> shortTable{};
    store(shortTable, Units, 1, {5, 5});
    for (std::int16_t v : table)
        EXPECT_EQ(v, 0);
    for (std::int16_t v : shortTable)
        EXPECT_EQ(v, 0);
    // Out-of-range values are clamped to the int16 range: 99999 becomes 32767 and -99999 becomes
    // -32768, in Units' layout 2 slots 6 and 7.
    store(table, Units, 2, {99999, -99999});
    EXPECT_EQ(table[6], 32767);
    EXPECT_EQ(table[7], -32768);
}

} // namespace
