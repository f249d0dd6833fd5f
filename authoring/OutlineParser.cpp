/*
 * Parses the outline text line by line into a CourseOutline, gathering every fault with its line
 * and column instead of stopping at the first. handle splits each line's indent, words and
 * caption. Lines at the left edge open a section, and indented lines go to the handler of the
 * section last opened. Tree lines become nodes whose level is half the indent, and keywords attach
 * to the learning point just above. Key-step, speech and search lines fill their own lists, and
 * texts are converted through SourceText::toCourse with faults mapped back to outline columns.
 */
#include "authoring/OutlineParser.h"
#include "authoring/SourceText.h"
#include "course/CourseTree.h"
#include "course/KeyStepFile.h"
#include <charconv>
#include <optional>

namespace {

// This says which handler indented lines go to; it is None after a value-only or unknown left-edge
// line.
enum class Section { None, Tree, KeySteps, Speech, Search };

// Holds one outline line as handle splits it, with 1-based columns.
struct Line {
    int number = 0;
    int indent = 0;
    std::vector<std::pair<std::string, int>> words;  // words before the caption, with columns
    bool hasCaption = false;
    std::string caption;     // readable text after ": "
    int captionColumn = 0;
};

// The whole text must be a number: "12" parses, while "12a", " 12", "+3" and "" do not. A leading
// "-" is accepted, and values beyond int fail.
std::optional<int> number(std::string_view text)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "HIF" letters in any order, "-" for none.
std::optional<int> tierLetters(std::string_view text)
{
    if (text == "-")
        return 0;
    // The letters are bits, H 1, I 2 and F 4: "FH" gives 5, while "HH", "HX" and "" fail.
    int mask = 0;
    for (char c : text) {
        const int bit = c == 'H' ? 1 : c == 'I' ? 2 : c == 'F' ? 4 : 0;
        if (bit == 0 || (mask & bit))
            return std::nullopt;
        mask |= bit;
    }
    return text.empty() ? std::nullopt : std::optional<int>(mask);
}

// 0 marks an unknown kind; the five branch words all map to one node type and differ only in where
// they may stand.
int kindType(std::string_view kind)
{
    if (kind == "learning")
        return kLearningPoint;
    if (kind == "question")
        return kQuestion;
    if (kind == "help")
        return kHelpItem;
    if (kind == "course" || kind == "subject" || kind == "group" || kind == "topic" || kind == "branch")
        return kBranch;
    return 0;
}

// The level a branch keyword must stand at; -1 for "branch", which may stand anywhere below the root.
int kindLevel(std::string_view kind)
{
    return kind == "course" ? 0 : kind == "subject" ? 1 : kind == "group" ? 2 : kind == "topic" ? 3 : -1;
}

class Parser {
public:
    Parser(std::string_view text, const std::string& file) : text_(text), file_(file) {}

    OutlineParser::Result run()
    {
        std::size_t pos = 0;
        int number = 0;
        // The <= test also handles the text after the last newline, even when it is empty, so
        // numbering counts every line. A CR before each LF is dropped.
        while (pos <= text_.size()) {
            auto end = text_.find('\n', pos);
            if (end == std::string_view::npos)
                end = text_.size();
            std::string_view raw = text_.substr(pos, end - pos);
            if (!raw.empty() && raw.back() == '\r')
                raw.remove_suffix(1);
            ++number;
            handle(raw, number);
            pos = end + 1;
        }
        return std::move(result_);
    }

private:
    std::string_view text_;
    std::string file_;
    OutlineParser::Result result_;
    Section section_ = Section::None;
    bool courseSeen_ = false;
    bool groupOpen_ = false;            // key steps: the next step continues a group
    // Holds the tier digit of the open search section.
    int searchTier_ = 0;
    // This is the keyword that topic lines attach to. It points into a vector of explicitSearch
    // and stays valid because only a new keyword line grows that vector, and that line resets the
    // pointer.
    SearchKeyword* keyword_ = nullptr;

    void error(int line, int column, std::string message)
    {
        result_.errors.push_back({file_, line, column, std::move(message)});
    }

    std::string courseText(const std::string& readable, int line, int column)
    {
        // Fault columns from the converter count from the text's start, and adding column - 1
        // places them on the outline line.
        auto r = SourceText::toCourse(readable, false, line);
        for (const auto& f : r.faults)
            error(line, column + f.column - 1, f.message);
        return r.bytes;
    }

    void handle(std::string_view raw, int n)
    {
        std::size_t indent = 0;
        while (indent < raw.size() && raw[indent] == ' ')
            ++indent;
        // Blank lines are skipped, as are lines whose first non-space character is "#".
        if (indent == raw.size() || raw[indent] == '#')
            return;
        if (raw[indent] == '\t') {
            error(n, static_cast<int>(indent) + 1, "indent with spaces, not tabs");
            return;
        }
        Line line;
        line.number = n;
        line.indent = static_cast<int>(indent);
        // The caption is everything after the first ": " (or a ":" ending the line), exactly.
        std::size_t colon = raw.find(':', indent);
        // A ":" followed by anything but a space belongs to the words, so in "question 12 file=a:b
        // : Sum 2:3" the caption is "Sum 2:3".
        while (colon != std::string_view::npos && colon + 1 < raw.size() && raw[colon + 1] != ' ')
            colon = raw.find(':', colon + 1);
        const std::string_view head = raw.substr(indent, colon == std::string_view::npos ? raw.npos : colon - indent);
        if (colon != std::string_view::npos) {
            line.hasCaption = true;
            // A ":" that ends the line gives an empty caption, yet hasCaption is still true.
            const std::size_t start = std::min(colon + 2, raw.size());
            line.caption = std::string(raw.substr(start));
            line.captionColumn = static_cast<int>(start) + 1;
        }
        std::size_t i = 0;
        while (i < head.size()) {
            while (i < head.size() && head[i] == ' ')
                ++i;
            const std::size_t start = i;
            while (i < head.size() && head[i] != ' ')
                ++i;
            if (i > start)
                line.words.emplace_back(std::string(head.substr(start, i - start)), static_cast<int>(indent + start) + 1);
        }
        // A line that starts with ":" has no keyword and is dropped.
        if (line.words.empty()) {
            error(n, line.indent + 1, "a line needs a keyword before its \":\"");
            return;
        }
        if (line.indent % 2 != 0) {
            error(n, line.indent + 1, "indents are steps of two spaces");
            return;
        }
        if (line.indent == 0)
            topLevel(line);
        else
            inSection(line);
    }

    void topLevel(const Line& line)
    {
        const std::string& word = line.words[0].first;
        // Every left-edge line closes the previous section, so lines under "nextFreeId",
        // "reserved" or an unknown word fall to the no-section error.
        section_ = Section::None;
        if (word == "course") {
            // A second "course" line is reported but still parsed, which adds a second root to the
            // node list.
            if (courseSeen_)
                error(line.number, 1, "a course has one \"course\" line");
            courseSeen_ = true;
            section_ = Section::Tree;
            node(line, 0);
        } else if (word == "nextFreeId") {
            const auto v = line.words.size() == 2 ? number(line.words[1].first) : std::nullopt;
            if (!v || *v < 0 || *v > 32767)
                error(line.number, 1, "\"nextFreeId\" takes one number from 0 to 32767");
            else
                result_.outline.nextFreeId = static_cast<std::int16_t>(*v);
        } else if (word == "reserved") {
            if (line.words.size() != 5) {
                error(line.number, 1, "\"reserved\" takes four numbers");
                return;
            }
            // Each of the four values is checked on its own; a bad one is reported at its column
            // and leaves that slot as it was.
            for (std::size_t k = 0; k < 4; ++k) {
                const auto v = number(line.words[k + 1].first);
                if (!v || *v < -32768 || *v > 32767)
                    error(line.number, line.words[k + 1].second, "a reserved value is a 16-bit number");
                else
                    result_.outline.reserved[k] = static_cast<std::int16_t>(*v);
            }
        } else if (word == "keysteps") {
            if (result_.outline.keyStepsPresent)
                error(line.number, 1, "a course has one \"keysteps\" list");
            result_.outline.keyStepsPresent = true;
            section_ = Section::KeySteps;
            // A new list starts with no group open, so its first step begins a group.
            groupOpen_ = false;
            for (std::size_t k = 1; k < line.words.size(); ++k) {
                if (line.words[k].first == "unterminated")
                    result_.outline.keyStepsUnterminated = true;
                else
                    error(line.number, line.words[k].second, "unknown word \"" + line.words[k].first + "\" after \"keysteps\"");
            }
        } else if (word == "speech") {
            section_ = Section::Speech;
        } else if (word == "search") {
            const auto v = line.words.size() == 2 ? number(line.words[1].first) : std::nullopt;
            if (!v || *v < 1 || *v > 3) {
                error(line.number, 1, "\"search\" takes the tier digit 1, 2 or 3");
                return;
            }
            if (result_.outline.explicitSearch.count(*v))
                error(line.number, 1, "search file " + std::to_string(*v) + " is given twice");
            searchTier_ = *v;
            // Creating the entry now means that a search section with no keyword lines still gives
            // its tier an empty explicit list.
            result_.outline.explicitSearch[*v];
            keyword_ = nullptr;
            section_ = Section::Search;
        } else {
            error(line.number, 1, "unknown section \"" + word + "\"");
        }
    }

    void inSection(const Line& line)
    {
        switch (section_) {
        case Section::Tree: treeLine(line); break;
        case Section::KeySteps: keyStepLine(line); break;
        case Section::Speech: speechLine(line); break;
        case Section::Search: searchLine(line); break;
        case Section::None: error(line.number, line.indent + 1, "this line belongs to no section"); break;
        }
    }

    void treeLine(const Line& line)
    {
        const std::string& word = line.words[0].first;
        if (word == "keywords") {
            auto& nodes = result_.outline.nodes;
            // Keywords must come right after a learning point and one step deeper. Several
            // keywords lines may follow the same learning point, since they add no node.
            if (nodes.empty() || nodes.back().record.nodeType != kLearningPoint ||
                line.indent / 2 != nodes.back().record.level + 1) {
                error(line.number, line.indent + 1, "\"keywords\" belongs one step in below a learning point");
                return;
            }
            if (!line.hasCaption || line.words.size() != 1) {
                error(line.number, line.indent + 1, "write keywords as \"keywords : first, second\"");
                return;
            }
            // Keywords are separated by commas; blanks around them do not count.
            std::size_t start = 0;
            const std::string& list = line.caption;
            // Example: "area, , volume" gives "area", then an empty-keyword fault at the second
            // piece, then "volume". A trailing comma also yields an empty piece.
            while (start <= list.size()) {
                auto comma = list.find(',', start);
                if (comma == std::string::npos)
                    comma = list.size();
                std::size_t a = start, b = comma;
                while (a < b && list[a] == ' ')
                    ++a;
                while (b > a && list[b - 1] == ' ')
                    --b;
                if (b > a)
                    nodes.back().keywords.push_back(
                        courseText(list.substr(a, b - a), line.number, line.captionColumn + static_cast<int>(a)));
                else
                    error(line.number, line.captionColumn + static_cast<int>(start), "an empty keyword");
                start = comma + 1;
            }
            return;
        }
        node(line, line.indent / 2);
    }

    void node(const Line& line, int level)
    {
        const std::string& kind = line.words[0].first;
        const int type = kindType(kind);
        if (type == 0) {
            error(line.number, line.words[0].second, "unknown node kind \"" + kind + "\"");
            return;
        }
        const int wanted = kindLevel(kind);
        // course, subject, group and topic must stand at levels 0 to 3 in that order, while
        // "branch" passes this test at any level.
        if (type == kBranch && wanted >= 0 && wanted != level) {
            error(line.number, line.words[0].second,
                  "\"" + kind + "\" stands at indent " + std::to_string(2 * wanted) + "; use \"branch\" elsewhere");
            return;
        }
        // Leaves and "branch" may never stand at level 0, which only "course" reaches.
        if ((type != kBranch || wanted < 0) && level == 0) {
            error(line.number, 1, "only the \"course\" line stands at the left edge of the tree");
            return;
        }
        OutlineNode n;
        n.line = line.number;
        n.record.level = level;
        n.record.nodeType = type;
        // 7 sets all three tier bits, the value used when no tier word is given.
        n.record.tierMask = 7;
        std::size_t k = 1;
        // Leaves take their script ID as the second word, while branches take one only through
        // "id=".
        if (type != kBranch) {
            const auto id = k < line.words.size() ? number(line.words[k].first) : std::nullopt;
            if (!id || *id < 0) {
                error(line.number, line.words[0].second, "\"" + kind + "\" needs its script ID");
                return;
            }
            n.record.scriptId = *id;
            ++k;
        }
        bool tiersGiven = false;
        for (; k < line.words.size(); ++k) {
            const auto& [w, column] = line.words[k];
            // Only the first tier word counts; a second one, letters or "mask=", drops through to
            // the unknown-word fault.
            if (const auto mask = tierLetters(w); mask && !tiersGiven) {
                n.record.tierMask = static_cast<std::int16_t>(*mask);
                tiersGiven = true;
            } else if (w.rfind("mask=", 0) == 0 && !tiersGiven) {
                const auto v = number(std::string_view(w).substr(5));
                if (!v || *v < -32768 || *v > 32767)
                    error(line.number, column, "\"mask=\" takes a 16-bit number");
                else
                    n.record.tierMask = static_cast<std::int16_t>(*v);
                // Even a bad "mask=" value counts as the tier word, so a later letters word is
                // refused.
                tiersGiven = true;
            } else if (w == "noscript" && type != kBranch) {
                n.noScript = true;
            } else if (w.rfind("file=", 0) == 0 && type != kBranch && w.size() > 5) {
                n.scriptFile = w.substr(5);
            } else if (w.rfind("id=", 0) == 0 && type == kBranch) {
                const auto v = number(std::string_view(w).substr(3));
                if (!v || *v < 0)
                    error(line.number, column, "\"id=\" takes a number");
                else
                    n.record.scriptId = *v;
            } else {
                error(line.number, column,
                      "unknown word \"" + w + "\"; tiers are written with the letters H, I and F (or \"-\")");
            }
        }
        // Faults in the words above keep the node, while a missing caption drops it.
        if (!line.hasCaption) {
            error(line.number, static_cast<int>(line.indent) + 1, "a node needs \" : \" and its caption");
            return;
        }
        n.record.caption = courseText(line.caption, line.number, line.captionColumn);
        result_.outline.nodes.push_back(std::move(n));
    }

    void keyStepLine(const Line& line)
    {
        const std::string& word = line.words[0].first;
        // "group" ends the open group, so the next step starts a new one.
        if (word == "group" && line.words.size() == 1 && !line.hasCaption) {
            groupOpen_ = false;
            return;
        }
        // A raw record is kept as given, after conversion, and it leaves a group open for the
        // steps after it.
        if (word == "raw" && line.words.size() == 1 && line.hasCaption) {
            result_.outline.keySteps.push_back({courseText(line.caption, line.number, line.captionColumn), line.number});
            groupOpen_ = true;
            return;
        }
        if (word == "step" && line.words.size() == 2 && line.hasCaption) {
            const auto v = number(line.words[1].first);
            if (!v || *v < 0 || *v > KeyStepFile::kMaxNumber) {
                error(line.number, line.words[1].second, "a key step's number is a whole number of at most nine digits");
                return;
            }
            // The third field is whether this step continues the open group, and every step leaves
            // a group open for the next.
            KeyStep step{*v, courseText(line.caption, line.number, line.captionColumn), groupOpen_};
            result_.outline.keySteps.push_back({KeyStepFile::recordText(step), line.number});
            groupOpen_ = true;
            return;
        }
        error(line.number, line.indent + 1, "key steps are written \"group\", \"step NUMBER : title\" or \"raw : record\"");
    }

    void speechLine(const Line& line)
    {
        if (line.words.size() != 1 || !line.hasCaption || line.caption.empty()) {
            error(line.number, line.indent + 1, "speech is written \"file.wav : the sentence to speak\"");
            return;
        }
        // The file name is converted to course bytes, while the sentence stays UTF-8 for speech.
        result_.outline.sounds.push_back(
            {courseText(line.words[0].first, line.number, line.words[0].second), line.caption, line.number});
    }

    void searchLine(const Line& line)
    {
        // operator[] creates the tier's list if needed, and searchTier_ is set whenever a search
        // section opens.
        auto& keywords = result_.outline.explicitSearch[searchTier_];
        const std::string& word = line.words[0].first;
        if (word == "keyword" && line.words.size() == 1 && line.hasCaption) {
            keywords.push_back({courseText(line.caption, line.number, line.captionColumn), {}});
            keyword_ = &keywords.back();
            return;
        }
        if (word == "topic" && line.words.size() == 2 && line.hasCaption) {
            if (!keyword_) {
                error(line.number, line.indent + 1, "a topic belongs below a keyword");
                return;
            }
            // A topic stores its title from the caption and its path from the second word.
            keyword_->topics.push_back({courseText(line.caption, line.number, line.captionColumn),
                                        courseText(line.words[1].first, line.number, line.words[1].second)});
            return;
        }
        error(line.number, line.indent + 1, "search files are written \"keyword : word\" and \"topic PATH : title\"");
    }
};

} // namespace

OutlineParser::Result OutlineParser::parse(std::string_view utf8, const std::string& fileName)
{
    Result r = Parser(utf8, fileName).run();
    // The no-course fault is added only when nothing else was reported, so a rejected course line
    // does not also bring this one.
    if (r.errors.empty() && r.outline.nodes.empty())
        r.errors.push_back({fileName, 0, 0, "the outline has no \"course\" line"});
    return r;
}
