#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The program's help files ("tutorial.hlp", "quorvanta.hlp" in the program folder) are plain
// code-page-1252 text that anyone can read and edit. Line ends may be CR LF, LF or CR.
//
//   ; A line that starts with a semicolon is a comment.
//   @title Quorvanta help          the help window's caption (optional)
//   @contents 1                    the topic that the Contents button shows (optional; default:
//                                  the first topic of the file)
//   @topic 207 The calculator      starts topic 207, titled "The calculator"
//   Body text. Lines that follow each other form one paragraph;
//   a blank line ends the paragraph.
//   - A line that starts with a dash and a blank is an item of a list.
//
// Inside body text the same run codes as the course's marked-up text may be used: a hash, a code
// letter, the run's text and a closing hash. #bbold#, #iitalic#, #uunderlined#, #Ubold and
// underlined#, #Lsubheading#, #praised# (a power: 10#p5#). A cross-reference to another topic is #X208,the units palette#
// (shown as "the units palette", leading to topic 208); #X208# shows the other topic's title. A run
// stays within its line; a run without its closing hash reaches to the end of the line, and an
// unknown code letter shows its text plainly.
//
// Topic numbers are whole numbers from 1 to 99999. Topic 9999 is the "no help for this item"
// topic, shown for any number that the file does not have.
//
// Damage never stops the reader: a bad @topic line drops that topic (its body is skipped up to
// the next @topic), a repeated number keeps the first topic of that number, unknown @ lines and
// text before the first topic are ignored, and a cross-reference with a bad number is shown as
// plain text. Every such line is listed in problems() so that authors can find it.
struct HelpSpan {
    enum class Style { Plain, Bold, Italic, Underline, BoldUnderline, Heading, Raised, Link };
    Style style = Style::Plain;
    std::string text;   // code-page-1252 bytes; for a link without its own text, empty
    int target = 0;     // Link: the topic it leads to

    bool operator==(const HelpSpan&) const = default;
};

struct HelpParagraph {
    bool listItem = false;
    std::vector<HelpSpan> spans;

    bool operator==(const HelpParagraph&) const = default;
};

struct HelpTopic {
    int number = 0;
    std::string title;
    std::vector<HelpParagraph> paragraphs;

    // The topics that the body's cross-references lead to, in order of first mention.
    std::vector<int> links() const;
};

struct HelpFileProblem {
    int line = 0;          // 1-based line of the file; 0 for the file as a whole
    std::string message;
};

class HelpFile {
public:
    static constexpr int kNoHelpTopic = 9999;
    static constexpr int kLargestTopic = 99999;
    // Longer files are read up to this size: a help file is a few hundred kilobytes at most.
    static constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

    static HelpFile parse(std::string_view bytes);
    // A file that cannot be read gives an empty help file with one problem at line 0.
    static HelpFile load(const std::filesystem::path& file);

    // The topic of that number, or nullptr.
    const HelpTopic* find(int number) const;
    // The topic of that number; else topic 9999 of the file; else a built-in "no help" topic
    // (numbered 9999), so the pupil always sees a clear answer.
    HelpTopic topicOrFallback(int number) const;

    const std::string& title() const { return title_; }
    // The @contents topic, or the first topic of the file; 0 for a file without topics.
    int contentsTopic() const;
    // Every topic number, ascending.
    std::vector<int> topicNumbers() const;
    bool empty() const { return topics_.empty(); }
    const std::vector<HelpFileProblem>& problems() const { return problems_; }

private:
    std::map<int, HelpTopic> topics_;
    std::string title_;
    int contents_ = 0;
    int firstTopic_ = 0;
    std::vector<HelpFileProblem> problems_;

    friend class HelpFileParser;
};
