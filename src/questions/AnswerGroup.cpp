/*
 * Parses a grouped expected answer of the form names=values into member answer numbers and
 * candidate values, then assigns one value to each member from what the pupil entered. `parse`
 * splits the text at the first "=", requires a "&" among the names and a "|" among the values, and
 * reads each name by its leading number. `assign` works in two passes: matched values first, then
 * leftover values handed out in order.
 */
#include "questions/AnswerGroup.h"
#include "course/ScriptNumbers.h"
#include "tools/NumberTexts.h"

namespace {
// Every occurrence of `at` cuts the text and empty pieces are kept: "1&&2" gives "1", "" and "2",
// and text without `at` gives one piece.
std::vector<std::string_view> split(std::string_view text, char at)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t cut = text.find(at); cut != std::string_view::npos; cut = text.find(at, start)) {
        parts.push_back(text.substr(start, cut - start));
        start = cut + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}
} // namespace

std::optional<AnswerGroup> AnswerGroup::parse(std::string_view expected)
{
    // Only the first "=" divides names from values; any later "=" stays in the value part.
    const auto equals = expected.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view names = expected.substr(0, equals);
    const std::string_view values = expected.substr(equals + 1);
    if (names.find('&') == std::string_view::npos || values.find('|') == std::string_view::npos)
        return std::nullopt;

    AnswerGroup group;
    for (std::string_view name : split(names, '&')) {
        // Members are read as their leading number, as answer numbers always were.
        const auto number = scriptWholeNumber(leadingNumberText(name, ExponentLetter::Ends, '.'));
        // A name with no usable leading number, or one below 1, rejects the whole group rather
        // than dropping that member.
        if (!number || *number < 1)
            return std::nullopt;
        group.members_.push_back(*number);
    }
    // Values are kept as written, so empty and duplicate values each count as a separate value.
    for (std::string_view value : split(values, '|'))
        group.values_.emplace_back(value);
    return group;
}

std::vector<std::string> AnswerGroup::assign(const Matches& matches) const
{
    std::vector<std::string> expected(members_.size(), "?");
    std::vector<bool> used(values_.size(), false);
    for (size_t m = 0; m < members_.size(); ++m) {
        for (size_t v = 0; v < values_.size(); ++v) {
            // Members take values in member order, so an earlier member wins a value that two
            // entries match. For example, with "1&2=3|4" and entries "4" and "9", member 0 takes
            // "4", and member 1 matches nothing and gets "3" in the next pass.
            if (!used[v] && matches(m, values_[v])) {
                expected[m] = values_[v];
                used[v] = true;
                break;
            }
        }
    }
    size_t next = 0;
    for (std::string& answer : expected) {
        if (answer != "?")
            continue;
        while (next < values_.size() && used[next])
            ++next;
        // With more unmatched members than unused values, the remaining members keep "?".
        if (next == values_.size())
            break;
        answer = values_[next];
        used[next] = true;
    }
    return expected;
}
