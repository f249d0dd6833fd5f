/*
 * Tests that KeyStepTable splits a counted text into CR LF records, finds titles by the number
 * each record carries, and loads the course's key-step file from the media volume. The file helper
 * builds the byte layout itself, so each case controls both the text and the count that the table
 * reads from the header.
 */
#include "course/KeyStepFile.h"
#include "presenter/KeyStepTable.h"
#include "support/TestEnvironment.h"
#include <gtest/gtest.h>

namespace {

// The file's bytes: a 16-bit little-endian count, then the text.
std::string file(const std::string& text, int count = -1)
{
    // A negative count means the text's own length. Passing a smaller count makes the table read
    // only that many bytes after the two-byte header.
    const int n = count < 0 ? static_cast<int>(text.size()) : count;
    // For a count of 300 the header bytes are 0x2C then 0x01, low byte first.
    return std::string{static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF)} + text;
}

TEST(KeyStepTable, ReadsTheRecordsOfTheText)
{
    // The third case counts 9 bytes, exactly the length of "  1,Add\r\n", so "ignored" lies
    // outside the counted text. An empty line in the middle still counts as a record.
    const struct { const char* name; std::string bytes; std::vector<std::string> records; } cases[] = {
        {"ends with CR LF", file("  1,Add\r\n >2,Simplify\r\n"), {"  1,Add", " >2,Simplify"}},
        {"last record without a line break", file("  1,Add\r\n  7,Last"), {"  1,Add", "  7,Last"}},
        {"bytes after the counted text", file("  1,Add\r\nignored", 9), {"  1,Add"}},
        {"empty record in the middle", file("  1,Add\r\n\r\n  3,Third"), {"  1,Add", "", "  3,Third"}},
        {"empty file", file(""), {}},
    };
    for (const auto& c : cases) {
        KeyStepTable table;
        table.loadBytes(c.bytes);
        EXPECT_EQ(table.records(), c.records) << c.name;
        // The count follows the records, including an empty one, so the middle-empty case counts
        // 3.
        EXPECT_EQ(table.keyStepCount(), static_cast<int>(c.records.size())) << c.name;
    }
}

TEST(KeyStepTable, LooksTitlesUpByNumber)
{
    KeyStepTable table;
    table.loadBytes(file("  1,Add the numerators, keep the denominator\r\n >2,Simplify\r\n  10,Multiply every term"));
    // title(10) finds the third record, so titles are found by the number in the record and not by
    // its position.
    EXPECT_EQ(table.title(1), "Add the numerators, keep the denominator");
    EXPECT_EQ(table.title(10), "Multiply every term");
    EXPECT_EQ(table.title(3), "");
    EXPECT_EQ(table.record(2), " >2,Simplify");
    EXPECT_EQ(table.record(4), "");
}

TEST(KeyStepTable, LoadsTheCoursesFileAndEmptiesWhenItIsMissing)
{
    TestEnvironment env;
    env.makeVolume();
    KeyStepTable table;
    // Before the file exists, load fails and the table stays empty. Once the encoded file is added
    // under mathdemo\database, the title is found and no prompt is shown.
    EXPECT_FALSE(table.load(env.media));
    EXPECT_EQ(table.keyStepCount(), 0);
    env.addMediaFile("mathdemo\\database\\KPDATA.TXT", KeyStepFile::encode("  1,Add\r\n"));
    EXPECT_TRUE(table.load(env.media));
    EXPECT_EQ(table.title(1), "Add");
    EXPECT_TRUE(env.prompter.shown.empty());
}

} // namespace
