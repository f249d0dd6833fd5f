/*
 * Reads and writes the keyword search index. decode checks each count against the bytes that
 * remain and reports the record that failed. encode writes the fixed 31-slot layout, padding
 * unused slots with empty texts.
 */
#include "course/SearchFile.h"
#include "course/ByteReader.h"
#include "course/ByteWriter.h"
#include <stdexcept>

namespace SearchFile {

// Any tier other than 1 or 2, including 0 and negative values, maps to 3.
int tierDigit(int tier) { return tier == 1 ? 1 : tier == 2 ? 2 : 3; }

std::string path(int tier) { return "search" + std::to_string(tierDigit(tier)) + ".dat"; }

std::variant<Decoded, SearchFileError> decode(std::string_view bytes)
{
    ByteReader in(bytes);
    std::int16_t count = 0;
    if (!in.i16(count))
        return SearchFileError{0, "the file is shorter than its record count"};
    if (count < 0)
        return SearchFileError{0, "the record count is negative"};
    // A record needs at least 2 + 2 + 62 * 2 bytes: a larger count is damage, not a reason to
    // reserve memory.
    if (static_cast<std::size_t>(count) * 128 > in.remaining())
        return SearchFileError{0, "the record count " + std::to_string(count) + " is larger than the file"};
    Decoded d;
    // The size check has already bounded this: a count of 100 needs at least 12800 bytes left, so
    // the reserve never exceeds what the file can hold.
    d.keywords.reserve(static_cast<std::size_t>(count));
    for (int r = 1; r <= count; ++r) {
        SearchKeyword k;
        std::int16_t topics = 0;
        in.string(k.keyword);
        in.i16(topics);
        // One check covers both reads.
        if (!in.ok())
            return SearchFileError{r, "the record runs past the end of the file"};
        if (topics < 0 || topics > kTopicSlots)
            return SearchFileError{r, "the keyword \"" + k.keyword + "\" has a topic count of " + std::to_string(topics) +
                                          ", outside 0 to 31"};
        // All 31 titles are read before any path, in the same order encode writes them. Slots
        // beyond the topic count must still be read to reach the next record.
        std::vector<std::string> titles(kTopicSlots), paths(kTopicSlots);
        for (auto& t : titles)
            in.string(t);
        for (auto& p : paths)
            in.string(p);
        if (!in.ok())
            return SearchFileError{r, "the record of \"" + k.keyword + "\" runs past the end of the file"};
        // Text past the topic count is dropped from the result but flagged, for example a keyword
        // with 2 topics whose third title is filled.
        for (int i = 0; i < kTopicSlots; ++i) {
            const auto slot = static_cast<std::size_t>(i);
            if (i < topics)
                k.topics.push_back({titles[slot], paths[slot]});
            else if (!titles[slot].empty() || !paths[slot].empty())
                d.unusedDataPresent = true;
        }
        d.keywords.push_back(std::move(k));
    }
    if (!in.atEnd())
        d.unusedDataPresent = true;
    return d;
}

std::string encode(const std::vector<SearchKeyword>& keywords)
{
    // The record count is written as a signed 16-bit number, so this is checked before anything is
    // written.
    if (keywords.size() > 32767)
        throw std::length_error("a search file holds at most 32767 keywords");
    ByteWriter out;
    out.i16(static_cast<std::int16_t>(keywords.size()));
    for (const auto& k : keywords) {
        if (k.topics.size() > static_cast<std::size_t>(kTopicSlots))
            throw std::length_error("the keyword \"" + k.keyword + "\" leads to " + std::to_string(k.topics.size()) +
                                    " topics; a search file holds at most 31");
        out.string(k.keyword);
        out.i16(static_cast<std::int16_t>(k.topics.size()));
        // Titles come first, then paths, each padded with empty texts to 31 slots, the order
        // decode reads them in.
        for (std::size_t i = 0; i < static_cast<std::size_t>(kTopicSlots); ++i)
            out.string(i < k.topics.size() ? std::string_view(k.topics[i].title) : std::string_view());
        for (std::size_t i = 0; i < static_cast<std::size_t>(kTopicSlots); ++i)
            out.string(i < k.topics.size() ? std::string_view(k.topics[i].path) : std::string_view());
    }
    return out.take();
}

} // namespace SearchFile
