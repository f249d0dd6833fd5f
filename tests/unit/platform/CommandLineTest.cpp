/*
 * Checks how the program reads its start-up request in two forms. One is a single raw command-line
 * string, from which learnerFileFromRawCommandLine picks the learner file. The other is an
 * argument list, which CommandLine::parse turns into options, a file, a preview item and an error
 * text. rebuildRawCommandLine is tested by feeding its output back into the raw reader, so the two
 * must agree on quoting.
 */
#include "platform/CommandLine.h"
#include <gtest/gtest.h>

TEST(RawCommandLine, LearnerFileRule)
{
    struct Case {
        const char* raw;
        const char* expected;
    };
    // Whether a file is named depends on how many characters follow the program path, blank
    // included. " ab" is three and gives nothing, while " abc" is four and gives "abc". Leading
    // blanks are then dropped, and inner blanks are kept.
    const Case cases[] = {
        {"\"C:\\quorvanta\\quorvanta.exe\"", ""},                         // only the quoted path
        {"\"C:\\q.exe\" ab", ""},                                         // three characters after it
        {"\"C:\\q.exe\" abc", "abc"},                                     // four: a file
        {"\"C:\\q.exe\"   ann.qvm", "ann.qvm"},                           // blanks before the name go
        {"\"C:\\my progs\\q.exe\" C:\\maths data\\ann.QVM", "C:\\maths data\\ann.QVM"},
        {"q.exe ann.qvm", "ann.qvm"},                                     // unquoted: ends at a blank
        {"q.exe", ""},
        {"\"unterminated", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(learnerFileFromRawCommandLine(c.raw), c.expected) << c.raw;
}

TEST(RawCommandLine, RebuiltFromArguments)
{
    // With no arguments, the rebuilt line is only the quoted program path, which the raw reader
    // treats as no file.
    EXPECT_EQ(rebuildRawCommandLine("/opt/q/quorvanta", {}), "\"/opt/q/quorvanta\"");
    // A file name containing a blank must survive the round trip whole instead of being cut at the
    // blank.
    EXPECT_EQ(learnerFileFromRawCommandLine(rebuildRawCommandLine("/opt/q/quorvanta", {"/home/ann/ann one.QVM"})),
              "/home/ann/ann one.QVM");
}

TEST(CommandLineOptions, ParsesOptionsAndFile)
{
    // An option's value may follow as the next argument or after '='.
    CommandLine cl = CommandLine::parse({"quorvanta", "--media", "/mnt/cd", "--zoom=3", "ann.qvm"});
    EXPECT_TRUE(cl.error.empty());
    EXPECT_EQ(cl.mediaFolder.value_or(""), "/mnt/cd");
    EXPECT_EQ(cl.zoom, 3);
    EXPECT_EQ(cl.learnerFile, "ann.qvm");

    // Each of these comes back as a non-empty error text: a zoom of 5, a zoom that is a word, an
    // option with no value, and an unknown option.
    EXPECT_FALSE(CommandLine::parse({"quorvanta", "--zoom", "5"}).error.empty());
    EXPECT_FALSE(CommandLine::parse({"quorvanta", "--zoom", "two"}).error.empty());
    EXPECT_FALSE(CommandLine::parse({"quorvanta", "--media"}).error.empty());
    EXPECT_FALSE(CommandLine::parse({"quorvanta", "--frobnicate"}).error.empty());
    EXPECT_TRUE(CommandLine::parse({"quorvanta", "--help"}).help);
    EXPECT_TRUE(CommandLine::parse({"quorvanta", "--version"}).version);
    EXPECT_FALSE(cl.exitAfterFirstPaint);
    const CommandLine measured = CommandLine::parse({"quorvanta", "--exit-after-first-paint", "ann.qvm"});
    EXPECT_TRUE(measured.error.empty());
    EXPECT_TRUE(measured.exitAfterFirstPaint);
    EXPECT_EQ(measured.learnerFile, "ann.qvm");
    EXPECT_EQ(CommandLine::usage().find("first-paint"), std::string::npos) << "a hidden option";
    // After "--", an argument that starts with dashes is taken as the file name.
    EXPECT_EQ(CommandLine::parse({"quorvanta", "--", "--odd name.qvm"}).learnerFile, "--odd name.qvm");
}

TEST(CommandLine, PreviewNamesOneItemWithItsTierAndNoLearnerFile)
{
    // --tier counts only together with --preview, and a preview excludes a learner file.
    const CommandLine cl = CommandLine::parse({"quorvanta", "--media", "/v", "--preview", "question/ID31", "--tier", "I"});
    EXPECT_TRUE(cl.error.empty()) << cl.error;
    EXPECT_EQ(cl.preview, "question/ID31");
    EXPECT_EQ(cl.previewTier, 2);
    EXPECT_TRUE(cl.learnerFile.empty());
    EXPECT_EQ(CommandLine::parse({"quorvanta", "--preview=learning/ID7"}).preview, "learning/ID7");
    EXPECT_FALSE(CommandLine::parse({"quorvanta", "--preview", "learning/ID7", "--tier", "X"}).error.empty());
    EXPECT_FALSE(CommandLine::parse({"quorvanta", "--tier", "H"}).error.empty()) << "a tier without a preview";
    EXPECT_FALSE(CommandLine::parse({"quorvanta", "--preview", "learning/ID7", "ann.qvm"}).error.empty());
    EXPECT_FALSE(CommandLine::parse({"quorvanta", "--preview"}).error.empty());
}
