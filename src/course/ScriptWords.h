#pragma once
#include <array>
#include <string>
#include <string_view>

// One script line split into its command word and arguments 1..kMaxArguments.
struct ScriptWords {
    static constexpr int kMaxArguments = 60;

    std::string keyword;
    int count = 0;
    // Set when the line had more arguments than the buffer holds: the first kMaxArguments are
    // kept (in line order, before a loopprint reversal) and the rest are dropped.
    bool truncated = false;

    // Argument i (1-based); empty text outside 1..count.
    const std::string& arg(int i) const;
    void clear();

    std::array<std::string, kMaxArguments + 1> args{};  // [0] unused
};

// The program-wide buffer that splitScriptLine fills, shared by both script engines and the exam
// builder.
ScriptWords& scriptWords();

// Splits a script line into the program-wide buffer. The line's first character is the engines'
// marker and is ignored; the keyword runs to the first blank, the rest is cut at every separator.
// Blanks are removed from the arguments except after "loopprint", "picture", "feedbackc" and
// "seealso", and from the second argument on after "keypoint"; "loopprint" arguments come
// back in reverse order.
void splitScriptLine(std::string_view line, std::string_view separator = ",");

// The same split into a buffer of the caller's.
void splitScriptLine(std::string_view line, std::string_view separator, ScriptWords& into);
