#pragma once
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// One topic a search keyword leads to: the learning point's title and its position as
// "subject,group,topic,item" (1-based sibling positions as the index counts them).
struct SearchTopic {
    std::string title;
    std::string path;

    bool operator==(const SearchTopic&) const = default;
};

struct SearchKeyword {
    std::string keyword;
    std::vector<SearchTopic> topics;

    bool operator==(const SearchKeyword&) const = default;
};

// Why a search file could not be read; record is 1-based, 0 for the count.
struct SearchFileError {
    int record = 0;
    std::string reason;
};

// A search file, "search" + tier digit + ".dat" in MediaRoot: a 16-bit record count, then per
// keyword its text, a 16-bit topic count and always 31 titles and 31 paths, every text a 16-bit
// byte count and its bytes.
namespace SearchFile {
constexpr int kTopicSlots = 31;
// The largest search file read: thousands of keywords with every topic slot filled fit well
// inside it; the counts alone could describe gigabytes.
constexpr std::size_t kLargestFile = 16 * 1024 * 1024;

// The file name for a learner's tier: "search1.dat" for tier 1, "search2.dat" for tier 2 and
// "search3.dat" for any other tier.
std::string path(int tier);
// The tier digit of a tier value (1, 2 or 3).
int tierDigit(int tier);

struct Decoded {
    std::vector<SearchKeyword> keywords;
    // Whatever a writer of the usual layout would not write back: text in the unused title and
    // path slots, or bytes after the last record. The program ignores it.
    bool unusedDataPresent = false;
};
// Every count and length is checked against the bytes present; a topic count outside 0..31 is
// damage.
std::variant<Decoded, SearchFileError> decode(std::string_view bytes);

// Throws std::length_error for more than 32767 keywords, more than 31 topics for one keyword or
// a text too long for its 16-bit count. The unused slots are written as empty texts.
std::string encode(const std::vector<SearchKeyword>& keywords);
} // namespace SearchFile
