/*
 * Tests SearchFile's encoding of keyword lists: a round trip, the file name per tier, the limit of
 * 31 topics per keyword and the decoding of damaged bytes. Each record holds a keyword, a topic
 * count and 31 title and 31 path slots whatever the count. decode returns either the keywords with
 * a flag for bytes it did not use, or a SearchFileError naming the record.
 */
#include "course/ByteWriter.h"
#include "course/SearchFile.h"
#include <gtest/gtest.h>

namespace {

const std::vector<SearchKeyword> kKeywords = {
    {"fraction", {{"Adding fractions", "1,1,1,1"}, {"Halves", "1,2,1,3"}}},
    {"bracket", {{"Brackets", "2,1,1,1"}}},
    {"none", {}},
};

TEST(SearchFile, KeywordsRoundTrip)
{
    const std::string bytes = SearchFile::encode(kKeywords);
    const auto decoded = SearchFile::decode(bytes);
    ASSERT_TRUE(std::holds_alternative<SearchFile::Decoded>(decoded));
    EXPECT_EQ(std::get<SearchFile::Decoded>(decoded).keywords, kKeywords);
    EXPECT_FALSE(std::get<SearchFile::Decoded>(decoded).unusedDataPresent);
    // Count, then per keyword: text, count, 31 titles and 31 paths of 2 bytes at least.
    EXPECT_EQ(bytes.size(), 2u + 3 * 128 + (8 + 7 + 4) + (16 + 6 + 8) + 3 * 7);
}

TEST(SearchFile, NamesFollowTheTier)
{
    EXPECT_EQ(SearchFile::path(1), "search1.dat");
    EXPECT_EQ(SearchFile::path(2), "search2.dat");
    // Tier 4 and tier 0 share search3.dat.
    EXPECT_EQ(SearchFile::path(4), "search3.dat");
    EXPECT_EQ(SearchFile::path(0), "search3.dat");
}

TEST(SearchFile, MoreThanThirtyOneTopicsCannotBeWritten)
{
    // 32 topics cannot fit the 31 slots, so encode throws rather than dropping one.
    SearchKeyword k{"many", std::vector<SearchTopic>(32, {"t", "1,1,1,1"})};
    EXPECT_THROW(SearchFile::encode({k}), std::length_error);
}

// Writes one raw record with the given count, whatever it is, with only the first title and path
// slots filled.
std::string record(const std::string& keyword, std::int16_t topics, const std::string& firstTitle = "t")
{
    ByteWriter out;
    out.string(keyword);
    out.i16(topics);
    for (int i = 0; i < 31; ++i)
        out.string(i == 0 ? firstTitle : "");
    for (int i = 0; i < 31; ++i)
        out.string(i == 0 ? "1,1,1,1" : "");
    return out.take();
}

// Puts the 16-bit record count ahead of the records.
std::string withCount(std::int16_t count, const std::string& records)
{
    ByteWriter out;
    out.i16(count);
    return out.take() + records;
}

struct DamageCase {
    const char* what;
    std::string bytes;
    // Record 0 stands for the file as a whole; real records count from 1.
    int record;
};

class DamagedSearchFile : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedSearchFile, IsRefusedNamingTheRecord)
{
    const auto decoded = SearchFile::decode(GetParam().bytes);
    ASSERT_TRUE(std::holds_alternative<SearchFileError>(decoded)) << GetParam().what;
    EXPECT_EQ(std::get<SearchFileError>(decoded).record, GetParam().record) << GetParam().what;
}

// record("b", 1) is 137 bytes: 3 for the keyword, 2 for the count, 63 for the titles and 69 for
// the paths. Keeping 130 of them therefore cuts into the paths.
INSTANTIATE_TEST_SUITE_P(
    Table, DamagedSearchFile,
    testing::Values(DamageCase{"empty", "", 0}, DamageCase{"negative count", withCount(-1, ""), 0},
                    DamageCase{"count larger than the file", withCount(30000, record("a", 1)), 0},
                    DamageCase{"second record cut short", withCount(2, record("a", 1) + record("b", 1).substr(0, 130)), 2},
                    DamageCase{"topic count 32", withCount(1, record("a", 32)), 1},
                    DamageCase{"negative topic count", withCount(1, record("a", -1)), 1}));

TEST(SearchFile, DataTheProgramIgnoresIsNoticed)
{
    const auto extra = SearchFile::decode(withCount(1, record("a", 1)) + "more");
    ASSERT_TRUE(std::holds_alternative<SearchFile::Decoded>(extra));
    EXPECT_TRUE(std::get<SearchFile::Decoded>(extra).unusedDataPresent);
    // A title in a slot beyond the count is not returned as a topic, yet it is reported as unused
    // data.
    const auto unusedSlot = SearchFile::decode(withCount(1, record("a", 0, "left over")));
    ASSERT_TRUE(std::holds_alternative<SearchFile::Decoded>(unusedSlot));
    EXPECT_TRUE(std::get<SearchFile::Decoded>(unusedSlot).unusedDataPresent);
    EXPECT_TRUE(std::get<SearchFile::Decoded>(unusedSlot).keywords[0].topics.empty());
}

} // namespace
