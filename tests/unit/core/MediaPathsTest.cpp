/*
 * Checks lastIndexOf's one-based answers, and the backslashed paths below the media root for
 * content and interface pictures.
 */
#include "core/MediaPaths.h"
#include <gtest/gtest.h>

TEST(LastIndexOf, FindsLastOccurrenceCountingFromOne)
{
    EXPECT_EQ(lastIndexOf("a\\b\\c", '\\'), 4);
    EXPECT_EQ(lastIndexOf("abcde", '\\'), 1);
    // A match only at position 1 cannot be told apart from no match, since both give 1.
    EXPECT_EQ(lastIndexOf("\\bcde", '\\'), 1); // only in the first position: not found
    EXPECT_EQ(lastIndexOf("", '\\'), 1);
}

TEST(PicturePaths, BelowMediaRoot)
{
    // The content folder keeps this letter case.
    EXPECT_EQ(contentPicturePath("tri.bmp"), "mathDemo\\pictures\\tri.bmp");
    EXPECT_EQ(interfacePicturePath("desk.bmp"), "mathint\\desk.bmp");
}
