/*
 * Exercises the key step file format. Records built from key steps, then joined, encoded and
 * decoded, must come back unchanged. Damaged files must yield whatever text they do hold. Tables
 * fix how the record number is read and which records count as usual.
 */
#include "course/KeyStepFile.h"
#include <gtest/gtest.h>

namespace {

TEST(KeyStepFile, RecordsRoundTripThroughTheFile)
{
    // The second step has its flag set and a title holding a comma; the third has an empty title.
    const std::vector<KeyStep> steps = {{1, "Add the numerators", false}, {2, "Simplify, if you can", true}, {10, "", false}};
    std::vector<std::string> records;
    for (const auto& s : steps)
        records.push_back(KeyStepFile::recordText(s));
    const std::string file = KeyStepFile::encode(KeyStepFile::joinRecords(records));
    const auto decoded = KeyStepFile::decode(file);
    EXPECT_TRUE(decoded.complete);
    EXPECT_EQ(KeyStepFile::records(decoded.text), records);
    EXPECT_EQ(KeyStepFile::keySteps(KeyStepFile::records(decoded.text)), steps);
    // A set flag shows as '>' in the second character, and the comma in the title is kept as
    // written.
    EXPECT_EQ(records[1], " >2,Simplify, if you can");
}

TEST(KeyStepFile, ALastRecordWithoutLineBreakIsStillARecord)
{
    // Records end at CR LF. A final record without one still counts, and a trailing CR LF adds no
    // empty record.
    EXPECT_EQ(KeyStepFile::records(" 1,a\r\n>2,b"), (std::vector<std::string>{" 1,a", ">2,b"}));
    EXPECT_EQ(KeyStepFile::records(" 1,a\r\n"), (std::vector<std::string>{" 1,a"}));
    EXPECT_TRUE(KeyStepFile::records("").empty());
}

TEST(KeyStepFile, DamagedFilesGiveWhatIsThere)
{
    EXPECT_FALSE(KeyStepFile::decode("").complete);
    EXPECT_FALSE(KeyStepFile::decode("\x05").complete);
    // The leading bytes declare more text than follows, so the text present is returned and
    // complete is false.
    const auto cut = KeyStepFile::decode(std::string("\x0A\x00 1,ab", 7));
    EXPECT_FALSE(cut.complete);
    EXPECT_EQ(cut.text, " 1,ab");
    const auto negative = KeyStepFile::decode(std::string("\xFF\xFF 1,a", 6));
    EXPECT_FALSE(negative.complete);
    EXPECT_TRUE(negative.text.empty());
    // Bytes after the text are ignored, as the program ignores them.
    const auto longer = KeyStepFile::decode(std::string("\x03\x00 1,junk", 8));
    EXPECT_TRUE(longer.complete);
    EXPECT_EQ(longer.text, " 1,");
}

struct NumberCase {
    const char* record;
    int number;
};

class RecordNumbers : public testing::TestWithParam<NumberCase> {};

TEST_P(RecordNumbers, AreReadFromCharactersThreeToEleven)
{
    EXPECT_EQ(KeyStepFile::recordNumber(GetParam().record), GetParam().number);
}

// Ten digits yield only the first nine, 2.5 is read as 3, a minus sign is kept, and an empty or
// missing field reads as 0.
INSTANTIATE_TEST_SUITE_P(Table, RecordNumbers,
                         testing::Values(NumberCase{" >12,title", 12}, NumberCase{"  7       ,t", 7},
                                         NumberCase{"xx123456789,t", 123456789}, NumberCase{"xx1234567890,t", 123456789},
                                         NumberCase{"  2.5,t", 3}, NumberCase{"  -4,t", -4}, NumberCase{"  ,t", 0},
                                         NumberCase{"a", 0}));

TEST(KeyStepFile, OnlyUsualRecordsAreTakenApart)
{
    EXPECT_TRUE(KeyStepFile::usualRecord(" >3,x").has_value());
    EXPECT_FALSE(KeyStepFile::usualRecord("x 3,x").has_value());   // another first character
    EXPECT_FALSE(KeyStepFile::usualRecord("  03,x").has_value());  // a leading zero
    EXPECT_FALSE(KeyStepFile::usualRecord("  3 ,x").has_value());
    EXPECT_FALSE(KeyStepFile::usualRecord(" 33,a\nb").has_value()); // a line feed in the title (found by fuzzing)
    EXPECT_THROW(KeyStepFile::recordText({1000000000, "x", false}), std::invalid_argument);
    EXPECT_THROW(KeyStepFile::encode(std::string(32768, 'a')), std::length_error);
}

} // namespace
