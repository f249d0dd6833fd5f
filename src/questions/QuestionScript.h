#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A question script being read line by line: the position of the next line, the count of lines
// read (what error messages quote), labels searched forwards and the loop stack.
class QuestionScript {
public:
    static constexpr int kMaxLoopDepth = 10;

    void setText(std::string text) { text_ = std::move(text); }
    const std::string& text() const { return text_; }
    // Back to the first line, no lines read, no loops.
    void rewind();

    bool empty() const { return text_.empty(); }
    // Nothing left to read. A script is read up to its last character: a last line without a line
    // end is read like any other.
    bool atEnd() const { return position_ >= text_.size(); }
    // The next line without its line end ("\r\n", or a lone "\n"); counts it as read.
    std::string readLine();
    int linesRun() const { return linesRun_; }
    // Everything after the last line: a failed label search ends the question this way.
    void skipToEnd() { position_ = text_.size(); }
    size_t position() const { return position_; }

    // Searches forwards from the next line for "@label name" (case-insensitive) and continues
    // after it. Every line read while searching counts. False (and the script is at its end) when
    // there is no such label.
    bool gotoLabel(std::string_view name);

    // "@loop n": the body that follows runs n times (at least once). False when the loops are
    // already kMaxLoopDepth deep: the loop is then not entered and its body runs once.
    bool pushLoop(int count);
    enum class LoopEnd { Again, Done, NoLoop };
    LoopEnd endLoop();
    int loopDepth() const { return static_cast<int>(loops_.size()); }

private:
    struct Loop {
        size_t start = 0;
        int count = 0;
    };
    std::string text_;
    size_t position_ = 0;
    std::int16_t linesRun_ = 0;   // a 16-bit count, as the messages always showed it
    std::vector<Loop> loops_;
};
