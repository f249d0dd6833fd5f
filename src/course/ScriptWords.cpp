/*
 * Splits a script line into a keyword and separator-cut arguments in a reusable ScriptWords
 * buffer, then strips blanks and orders the arguments according to the keyword. The overload
 * without a buffer fills the one static buffer every caller shares, so each call overwrites the
 * previous split.
 */
#include "course/ScriptWords.h"
#include "course/Cp1252Case.h"
#include <algorithm>

const std::string& ScriptWords::arg(int i) const
{
    static const std::string none;
    // Slot 0 and slots past count are never returned; they give a shared empty string.
    return i >= 1 && i <= count ? args[static_cast<std::size_t>(i)] : none;
}

void ScriptWords::clear()
{
    keyword.clear();
    count = 0;
    truncated = false;
    for (auto& a : args)
        a.clear();
}

ScriptWords& scriptWords()
{
    static ScriptWords words;
    return words;
}

void splitScriptLine(std::string_view line, std::string_view separator) { splitScriptLine(line, separator, scriptWords()); }

void splitScriptLine(std::string_view line, std::string_view separator, ScriptWords& into)
{
    into.clear();
    if (line.empty())
        return;
    const auto blank = line.find(' ', 1);
    if (blank == std::string_view::npos) {
        into.keyword = std::string(line.substr(1));
        return;
    }
    into.keyword = std::string(line.substr(1, blank - 1));
    std::string_view rest = line.substr(blank + 1);
    for (;;) {
        const auto cut = separator.empty() ? std::string_view::npos : rest.find(separator);
        // The limit is tested before each store. A line with exactly 60 arguments ends at its last
        // cut without setting truncated; only a 61st argument sets it.
        if (into.count == ScriptWords::kMaxArguments) {
            into.truncated = true;
            break;
        }
        // With separator ",", "@Plot a, b" gives keyword "Plot" and arguments "a" and " b"; the
        // blank is removed below.
        into.args[static_cast<std::size_t>(++into.count)] = std::string(rest.substr(0, cut));
        if (cut == std::string_view::npos)
            break;
        rest.remove_prefix(cut + separator.size());
    }

    const std::string word = cp1252Lower(into.keyword);
    const bool keepsBlanks = word == "loopprint" || word == "picture" || word == "feedbackc" || word == "seealso";
    if (!keepsBlanks) {
        const int last = word == "keypoint" ? 1 : into.count;
        for (int i = 1; i <= last; ++i) {
            auto& a = into.args[static_cast<std::size_t>(i)];
            a.erase(std::remove(a.begin(), a.end(), ' '), a.end());
        }
    }
    if (word == "loopprint")
        std::reverse(into.args.begin() + 1, into.args.begin() + 1 + into.count);
}
