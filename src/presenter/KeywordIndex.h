#pragma once
#include "course/SearchFile.h"
#include <array>
#include <optional>
#include <string>
#include <vector>

// The keywords of the search file for the index's search tab: the list in the order it is shown,
// the type-ahead that follows the pupil's typing, and the topics each keyword leads to.
class KeywordIndex {
public:
    KeywordIndex() = default;
    explicit KeywordIndex(std::vector<SearchKeyword> keywords);

    // The keywords in ascending character-code order.
    const std::vector<std::string>& list() const { return list_; }
    // The position in list() that typing selects: the first keyword not less than the typed text
    // in lower case, or the last when every keyword is less; -1 for an empty list.
    int typeAhead(const std::string& typed) const;
    // The record whose keyword equals the text, or nothing.
    const SearchKeyword* find(const std::string& keyword) const;
    // A path "subject,group,topic,item" as its four numbers; nothing unless it holds four numbers.
    static std::optional<std::array<int, 4>> parsePath(const std::string& path);

private:
    std::vector<SearchKeyword> keywords_;
    std::vector<std::string> list_;
};
