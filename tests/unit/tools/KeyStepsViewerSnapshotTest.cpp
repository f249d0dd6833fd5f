/*
 * Checks that the key-steps viewer grows once titles are offered, reaching 76 pixels for three
 * offered titles.
 */
#include "core/SessionState.h"
#include "support/TestEnvironment.h"
#include "tools/frmKeyPoints.h"
#include <gtest/gtest.h>

// The key-steps viewer grows a line for every key step offered.
TEST(KeyStepsViewerSnapshot, OfferedKeySteps)
{
    TestEnvironment env;
    env.useShippedProgramTexts();
    frmKeyPoints viewer(env.services, nullptr);
    viewer.show();
    const int emptyHeight = viewer.height();
    viewer.addNewKP("Simplify the fraction");
    viewer.addNewKP("Add the numerators, keep the denominator");
    viewer.addNewKP("Multiply every term inside the bracket");
    viewer.drawTheTree(true);
    // Three rows of 16 pixels plus 28 pixels of frame: 3 × 16 + 28 = 76.
    EXPECT_EQ(viewer.height(), 3 * 16 + 28);
    EXPECT_GT(viewer.height(), emptyHeight);
}
