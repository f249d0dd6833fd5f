#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An expected answer such as "1&2=3|4": answers 1 and 2 must hold the values 3 and 4 in either
// order. The checker turns it into one expected answer per member, chosen from what the pupil
// entered, so that the members are then judged like any other answers.
class AnswerGroup {
public:
    // The group an expected answer describes; nothing unless it names at least two answers
    // joined by "&" and lists at least two values joined by "|".
    static std::optional<AnswerGroup> parse(std::string_view expected);

    const std::vector<int>& members() const { return members_; }
    const std::vector<std::string>& values() const { return values_; }

    // Whether the entry of the member at index m (0-based, in member order) equals a value.
    using Matches = std::function<bool(size_t m, const std::string& value)>;
    // The expected answer of each member, in member order. Each value serves one member: first the
    // members whose entry matches an unused value take it, then the others take the unused values
    // in order ("?" when none is left).
    std::vector<std::string> assign(const Matches& matches) const;

private:
    std::vector<int> members_;
    std::vector<std::string> values_;
};
