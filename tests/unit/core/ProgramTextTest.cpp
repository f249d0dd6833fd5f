/*
 * Checks how program texts are read: the file is split on CR LF, lines are numbered from one,
 * out-of-range numbers give an empty string or throw, and a missing file is reported by a single
 * prompt. Each test builds its own TestEnvironment, which supplies the text file and records the
 * prompts shown.
 */
#include "core/ProgramText.h"
#include "support/TestEnvironment.h"
#include <gtest/gtest.h>

TEST(ProgramText, LinesAreNumberedFromOne)
{
    TestEnvironment env;
    env.useProgramTexts("File\r\n&New\r\n\r\nlast without break");
    // Number 0 has no line and reads as empty, while the empty third line is a real line.
    EXPECT_EQ(getText(0), "");
    EXPECT_EQ(getText(1), "File");
    EXPECT_EQ(getText(2), "&New");
    EXPECT_EQ(getText(3), "");
    EXPECT_EQ(getText(4), ""); // text after the last line break is not a line
}

TEST(ProgramText, MoreThanThreeHundredLines)
{
    TestEnvironment env;
    std::string file;
    for (int i = 1; i <= 320; ++i)
        file += "text " + std::to_string(i) + "\r\n";
    env.useProgramTexts(file);
    EXPECT_EQ(getText(300), "text 300");
    EXPECT_EQ(getText(1), "text 1");
    // Only the first 300 of the 320 lines are kept: 300 reads back, but 301 throws
    // std::out_of_range.
    EXPECT_THROW(getText(301), std::out_of_range);
}

TEST(ProgramText, LongFilesKeepEveryText)
{
    // All 300 lines well past 10000 characters together: none may be lost.
    TestEnvironment env;
    std::string file;
    for (int i = 1; i <= 300; ++i)
        file += std::string(60, 'a' + i % 26) + std::to_string(i) + "\r\n";
    env.useProgramTexts(file);
    EXPECT_EQ(getText(300), std::string(60, 'a' + 300 % 26) + "300");
}

TEST(ProgramText, MissingFileIsReportedOnce)
{
    TestEnvironment env;
    // Both reads come back empty, yet only one prompt is recorded, so the failure is not
    // re-reported on every call.
    EXPECT_EQ(getText(61), "");
    EXPECT_EQ(getText(1), "");
    ASSERT_EQ(env.prompter.shown.size(), 1u);
    EXPECT_EQ(env.prompter.shown[0], "Unable to load program language file.");
}

TEST(ProgramText, ShippedFileHasEveryText)
{
    TestEnvironment env;
    env.useShippedProgramTexts();
    EXPECT_EQ(programText().productName(), "Quorvanta");
    for (int n = 1; n <= 300; ++n)
        EXPECT_FALSE(getText(n).empty()) << "program text " << n;
    EXPECT_TRUE(env.prompter.shown.empty());
}
