/*
 * Turns help-file text into a HelpFile and answers lookups on the result. parse caps the input at
 * kMaxFileBytes and hands it to a HelpFileParser, which splits it into lines and sends each one
 * through line(): '@' lines go to directive() and other lines go to body(). The parser holds the
 * topic and paragraph being built. A new @topic or the end of the input stores that topic in the
 * file's map, and a blank line closes the open paragraph. Each recoverable fault is added to the
 * file's problems with its line, and reading goes on. find, topicOrFallback, contentsTopic and
 * topicNumbers only read the finished map.
 */
#include "platform/HelpFile.h"
#include "platform/RegularFile.h"
#include <algorithm>
#include <cctype>
#include <iterator>
#include <optional>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// Returns a view into the same bytes as s, so it is valid only while those bytes live.
std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Each byte goes to tolower as unsigned char: a code-page-1252 byte of 0x80 or above would
// otherwise be a negative char, which tolower must not receive.
std::string lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A topic number: digits only, 1 to kLargestTopic.
std::optional<int> topicNumber(std::string_view s)
{
    // Nine digits at most keeps value within int while it is built (999999999 is the largest), so
    // no overflow occurs before the range check. Signs and blanks fail the digit test: "+5" and "5
    // x" give nothing.
    if (s.empty() || s.size() > 9)
        return std::nullopt;
    int value = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    // For example "123456" builds 123456, which is above 99999 and is refused; "0" is refused as
    // well.
    if (value < 1 || value > HelpFile::kLargestTopic)
        return std::nullopt;
    return value;
}

// Splits off the first blank-separated word.
std::pair<std::string_view, std::string_view> firstWord(std::string_view s)
{
    // For example, on "207 The calculator" the result is {"207", "The calculator"}. Runs of blanks
    // between the word and the rest are trimmed away.
    s = trimmed(s);
    std::size_t end = 0;
    while (end < s.size() && !isBlank(s[end]))
        ++end;
    return {s.substr(0, end), trimmed(s.substr(end))};
}

// CR LF, LF and CR each end one line, and empty lines are kept because a blank line ends a
// paragraph. For example, "a\r\n\r\nb" gives "a", "", "b". A final line end does not add an empty
// last line.
std::vector<std::string_view> splitLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' || bytes[i] == '\n') {
            lines.push_back(bytes.substr(start, i - start));
            // The LF of a CR LF pair is skipped here; otherwise it would count as a second, empty
            // line and close the paragraph.
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    // Text after the last line end is still a line.
    if (start < bytes.size())
        lines.push_back(bytes.substr(start));
    return lines;
}

// Upper and lower case mean the same except for u and U. An unknown letter gives Plain, so its
// run's text shows without style. The X of a cross-reference never reaches this function.
HelpSpan::Style styleFor(char code)
{
    switch (code) {
    case 'b': case 'B': return HelpSpan::Style::Bold;
    case 'i': case 'I': return HelpSpan::Style::Italic;
    case 'u': return HelpSpan::Style::Underline;
    case 'U': return HelpSpan::Style::BoldUnderline;
    case 'L': case 'l': return HelpSpan::Style::Heading;
    case 'p': case 'P': return HelpSpan::Style::Raised;
    default: return HelpSpan::Style::Plain;
    }
}

} // namespace

// A friend of HelpFile that writes its private fields directly. Each parse uses one instance,
// whose fields carry the reading state from line to line.
class HelpFileParser {
public:
    explicit HelpFileParser(HelpFile& file) : file_(file) {}

    void run(std::string_view bytes)
    {
        // Line numbers are 1-based, as HelpFileProblem expects.
        const auto lines = splitLines(bytes);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            lineNumber_ = static_cast<int>(i) + 1;
            line(lines[i]);
        }
        // The last topic has no @topic after it to store it, so it is stored here.
        finishTopic();
        // This check waits until every topic has been read, because @contents may name a topic
        // that comes later in the file. Setting contents_ back to 0 makes contentsTopic fall back
        // to the first topic.
        if (file_.contents_ != 0 && !file_.find(file_.contents_)) {
            problem(contentsLine_, "@contents names topic " + std::to_string(file_.contents_) + ", which the file lacks");
            file_.contents_ = 0;
        }
    }

private:
    HelpFile& file_;
    int lineNumber_ = 0;
    int contentsLine_ = 0;
    // Empty both before the first topic and while a dropped topic's body is being skipped.
    std::optional<HelpTopic> topic_;   // the topic being read
    bool skipping_ = false;            // body of a dropped topic
    // Limits the stray-text report to one per stretch of text outside a topic; startTopic clears
    // it.
    bool reportedStrayText_ = false;
    HelpParagraph paragraph_;
    bool paragraphOpen_ = false;

    // This form takes an explicit line, so the @contents check at the end can report the line that
    // held the directive.
    void problem(int line, std::string message) { file_.problems_.push_back({line, std::move(message)}); }
    void problem(std::string message) { problem(lineNumber_, std::move(message)); }

    void line(std::string_view raw)
    {
        // The text is trimmed first, so an indented ';' or '@' still counts. A body line can
        // therefore never begin with ';'.
        const std::string_view text = trimmed(raw);
        if (!text.empty() && text.front() == ';')
            return;
        if (!text.empty() && text.front() == '@') {
            directive(text);
            return;
        }
        // Outside a topic, blank lines are ignored without a report, and so is every line of a
        // skipped topic.
        if (!topic_) {
            if (!text.empty() && !skipping_ && !reportedStrayText_) {
                problem("text outside a topic is ignored");
                reportedStrayText_ = true;
            }
            return;
        }
        body(text);
    }

    void directive(std::string_view text)
    {
        const auto [word, rest] = firstWord(text);
        // The word is lowered before it is compared, so "@Topic" and "@TOPIC" also work. @title
        // and @contents are honoured even inside a topic and leave its open paragraph as it is; a
        // later @title replaces an earlier one.
        const std::string name = lower(word);
        if (name == "@topic") {
            startTopic(rest);
        } else if (name == "@title") {
            file_.title_ = std::string(rest);
        } else if (name == "@contents") {
            // The whole rest of the line must be the number: "@contents 1 more" is refused,
            // because "1 more" contains a blank.
            if (const auto n = topicNumber(rest)) {
                file_.contents_ = *n;
                contentsLine_ = lineNumber_;
            } else {
                problem("@contents needs a topic number from 1 to 99999");
            }
        } else if (topic_) {
            // An unknown @ word inside a topic is ordinary text: help may well say "@home".
            body(text);
        } else {
            // Only reached outside a topic, where an unknown @ word has no body to join.
            problem("unknown line " + std::string(word) + " is ignored");
        }
    }

    void startTopic(std::string_view rest)
    {
        // The previous topic is stored before the duplicate check below, so a topic that repeats
        // the number just before it is caught too.
        finishTopic();
        reportedStrayText_ = false;
        const auto [numberText, title] = firstWord(rest);
        const auto number = topicNumber(numberText);
        if (!number) {
            problem("@topic needs a topic number from 1 to 99999; the topic is skipped");
            // With topic_ empty and skipping_ set, line() drops this topic's body lines without
            // reporting each one.
            skipping_ = true;
            return;
        }
        if (file_.topics_.count(*number)) {
            problem("topic " + std::to_string(*number) + " appears twice; the first one is kept");
            skipping_ = true;
            return;
        }
        // A topic without a title is still kept.
        if (title.empty())
            problem("topic " + std::to_string(*number) + " has no title");
        skipping_ = false;
        topic_ = HelpTopic{*number, std::string(title), {}};
    }

    void finishTopic()
    {
        // The paragraph is closed first, because closeParagraph keeps it only while topic_ still
        // holds the topic.
        closeParagraph();
        if (!topic_)
            return;
        // firstTopic_ is the first topic kept in file order, not the lowest number.
        if (file_.firstTopic_ == 0)
            file_.firstTopic_ = topic_->number;
        const int number = topic_->number;
        // Never replaces an entry, since startTopic has already refused repeated numbers.
        file_.topics_.emplace(number, std::move(*topic_));
        topic_.reset();
    }

    void closeParagraph()
    {
        // Reset even when nothing is stored, so no spans carry over into the next paragraph.
        if (paragraphOpen_ && topic_)
            topic_->paragraphs.push_back(std::move(paragraph_));
        paragraph_ = {};
        paragraphOpen_ = false;
    }

    void body(std::string_view text)
    {
        // A blank line ends the paragraph but does not start the next one; the next text line does
        // that.
        if (text.empty()) {
            closeParagraph();
            return;
        }
        // A plain line right after a list item continues that item, like any paragraph.
        const bool listItem = text.size() >= 2 && text[0] == '-' && isBlank(text[1]);
        // Each list item is its own paragraph, so an item closes whatever came before it. A tab
        // after the dash also marks an item.
        if (listItem) {
            closeParagraph();
            text = trimmed(text.substr(2));
        }
        if (!paragraphOpen_) {
            paragraph_.listItem = listItem;
            paragraphOpen_ = true;
        } else {
            // Lines of one paragraph are joined with a single blank. append merges it into a plain
            // span before it: "One" then "two" give one span, "One two".
            append(HelpSpan::Style::Plain, " ");
        }
        runs(text);
    }

    // Empty text is dropped unless it belongs to a link, because an empty link shows its target's
    // title. Links are never merged, since each one carries its own target. Other spans of the
    // same style as the one before are merged.
    void append(HelpSpan::Style style, std::string_view text, int target = 0)
    {
        if (text.empty() && style != HelpSpan::Style::Link)
            return;
        auto& spans = paragraph_.spans;
        if (style != HelpSpan::Style::Link && !spans.empty() && spans.back().style == style) {
            spans.back().text += text;
            return;
        }
        spans.push_back({style, std::string(text), target});
    }

    // For example, "10#p5# m" gives plain "10", raised "5", then plain " m". A '#' at the very end
    // of the text is kept as plain text. A run without a closing hash takes the rest of the line.
    void runs(std::string_view text)
    {
        while (!text.empty()) {
            const std::size_t hash = text.find('#');
            if (hash == std::string_view::npos || hash + 1 >= text.size()) {
                append(HelpSpan::Style::Plain, text);
                return;
            }
            append(HelpSpan::Style::Plain, text.substr(0, hash));
            const char code = text[hash + 1];
            const std::size_t close = text.find('#', hash + 2);
            // The run is the text between the code letter and the closing hash, or the rest of the
            // line when there is no closing hash.
            const std::string_view run =
                text.substr(hash + 2, close == std::string_view::npos ? std::string_view::npos : close - hash - 2);
            if (code == 'X' || code == 'x')
                link(run);
            else
                append(styleFor(code), run);
            if (close == std::string_view::npos)
                return;
            // Reading resumes just after the closing hash.
            text.remove_prefix(close + 1);
        }
    }

    // For example, "208,the units palette" links to 208 with that text, and "208" gives an empty
    // link text. Only the number is trimmed, so a blank after the comma stays in the shown text.
    // With a bad number, the shown text, or else the whole run, appears as plain text: "abc" shows
    // "abc".
    void link(std::string_view run)
    {
        const std::size_t comma = run.find(',');
        const std::string_view numberText = trimmed(run.substr(0, comma));
        const std::string_view shown = comma == std::string_view::npos ? std::string_view{} : run.substr(comma + 1);
        if (const auto target = topicNumber(numberText)) {
            append(HelpSpan::Style::Link, shown, *target);
            return;
        }
        problem("cross-reference \"" + std::string(numberText) + "\" is not a topic number; shown as text");
        append(HelpSpan::Style::Plain, shown.empty() ? run : shown);
    }
};

std::vector<int> HelpTopic::links() const
{
    std::vector<int> out;
    for (const auto& p : paragraphs) {
        for (const auto& s : p.spans) {
            // A target mentioned again is skipped by searching what has been collected so far,
            // which keeps the order of first mention.
            if (s.style == HelpSpan::Style::Link && std::find(out.begin(), out.end(), s.target) == out.end())
                out.push_back(s.target);
        }
    }
    return out;
}

HelpFile HelpFile::parse(std::string_view bytes)
{
    HelpFile file;
    // The cut may fall in the middle of a line; that partial line is still parsed as the last
    // line.
    if (bytes.size() > kMaxFileBytes) {
        file.problems_.push_back({0, "the file is larger than 4 MiB; only its start is read"});
        bytes = bytes.substr(0, kMaxFileBytes);
    }
    HelpFileParser(file).run(bytes);
    return file;
}

HelpFile HelpFile::load(const std::filesystem::path& path)
{
    const FileReadResult read = readRegularFile(path, FileLimit::atMost(kMaxFileBytes));
    // Any refused read gives an empty file with one line-0 problem that names the path and the
    // refusal.
    if (!read.ok()) {
        HelpFile file;
        file.problems_.push_back({0, "cannot open " + path.string() + ": " + refusalReason(read)});
        return file;
    }
    return parse(read.bytes);
}

const HelpTopic* HelpFile::find(int number) const
{
    const auto it = topics_.find(number);
    // The pointer points into the map and stays valid while this HelpFile lives and is not
    // changed.
    return it == topics_.end() ? nullptr : &it->second;
}

HelpTopic HelpFile::topicOrFallback(int number) const
{
    if (const auto* topic = find(number))
        return *topic;
    if (const auto* noHelp = find(kNoHelpTopic))
        return *noHelp;
    // Used only when the file has neither the topic asked for nor topic 9999 of its own. It is one
    // plain paragraph.
    HelpTopic builtIn;
    builtIn.number = kNoHelpTopic;
    builtIn.title = "No help for this item";
    builtIn.paragraphs.push_back({false, {{HelpSpan::Style::Plain, "There is no help for this item yet.", 0}}});
    return builtIn;
}

// contents_ is 0 when there is no @contents or when it was refused; firstTopic_ is 0 when the file
// has no topics.
int HelpFile::contentsTopic() const { return contents_ != 0 ? contents_ : firstTopic_; }

std::vector<int> HelpFile::topicNumbers() const
{
    std::vector<int> out;
    out.reserve(topics_.size());
    // std::map keeps its keys in order, so the numbers come out ascending.
    for (const auto& entry : topics_)
        out.push_back(entry.first);
    return out;
}
