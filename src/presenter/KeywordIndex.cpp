/*
 * Keeps the search file's records in their given order, plus a separate list of their keywords
 * sorted by unsigned byte value. typeAhead searches the sorted list, and find scans the records in
 * file order. parsePath reads a topic path on its own.
 */
#include "presenter/KeywordIndex.h"
#include "course/Cp1252Case.h"
#include <algorithm>

namespace {
// Comparing as unsigned puts CP1252 bytes above 127 after plain ASCII, whatever the sign of char.
bool byteLess(const std::string& a, const std::string& b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    });
}
} // namespace

KeywordIndex::KeywordIndex(std::vector<SearchKeyword> keywords) : keywords_(std::move(keywords))
{
    for (const SearchKeyword& k : keywords_)
        list_.push_back(k.keyword);
    // stable_sort keeps duplicate keywords in their record order.
    std::stable_sort(list_.begin(), list_.end(), byteLess);
}

int KeywordIndex::typeAhead(const std::string& typed) const
{
    if (list_.empty())
        return -1;
    // The typed text is lowered before the search, and the keywords are compared as they stand.
    const std::string wanted = cp1252Lower(typed);
    const auto at = std::lower_bound(list_.begin(), list_.end(), wanted, byteLess);
    // Typing past every keyword selects the last one; "zz" in {"apple","pear"} gives 1.
    return at == list_.end() ? static_cast<int>(list_.size()) - 1 : static_cast<int>(at - list_.begin());
}

const SearchKeyword* KeywordIndex::find(const std::string& keyword) const
{
    if (keyword.empty())
        return nullptr;
    for (const SearchKeyword& k : keywords_)
        if (k.keyword == keyword)
            return &k;
    return nullptr;
}

std::optional<std::array<int, 4>> KeywordIndex::parsePath(const std::string& path)
{
    std::array<int, 4> numbers{};
    size_t from = 0;
    for (size_t i = 0; i < numbers.size(); ++i) {
        const size_t comma = path.find(',', from);
        const std::string part = path.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        // Each part must be 1 to 5 digits, so stoi cannot overflow; "1,2,3,4" gives {1,2,3,4},
        // while "1,2,3" and "1,2,3,4,5" give nothing.
        if (part.empty() || part.size() > 5 || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        numbers[i] = std::stoi(part);
        if (i + 1 < numbers.size()) {
            if (comma == std::string::npos)
                return std::nullopt;
            from = comma + 1;
        } else if (comma != std::string::npos) {
            return std::nullopt;
        }
    }
    return numbers;
}
