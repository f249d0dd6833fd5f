/*
 * Checks a course source, meaning its outline and its scripts, and returns every fault found as a
 * SourceError that is either an error or a warning. check builds a Checker whose run first builds
 * a CourseTree from the outline's course map; if the map cannot be built, run reports that one
 * fault and stops. Otherwise run records the key-step numbers and speech file names. It then
 * checks the tree's shape, the exam rule for each tier and the search keywords, and finally each
 * leaf's script. The per-script fields file_ and line_ stamp each script fault. The check for
 * unplayed speech must run after scripts(), because needSound fills soundsUsed_ while the scripts
 * are read.
 */
#include "authoring/CourseChecker.h"
#include "authoring/ScriptLanguage.h"
#include "authoring/SearchIndex.h"
#include "course/CourseTree.h"
#include "course/Cp1252Case.h"
#include "course/KeyStepFile.h"
#include "course/ScriptWords.h"
#include <charconv>
#include <cmath>
#include <map>
#include <set>

namespace {

// The first four children of the root are the subject areas; the group, topic and learning-point
// counts are limits of the topic menu.
constexpr int kSubjects = 4;
constexpr int kMaxGroups = 6;
constexpr int kMaxTopics = 7;
constexpr int kMaxLearningPoints = 12;

// Limits of the engines' tables.
constexpr int kMaxKeyPoints = 18;
// Limits below apply to one learning-point or question script and are checked while its lines are
// read.
constexpr int kMaxLpHotSpots = 11;
constexpr int kMaxLoopDepth = 10;
constexpr int kMaxMark = 10;
constexpr int kMaxPages = 12;
constexpr int kMaxQuestionPictures = 80;
constexpr int kMaxPagePictures = 120;
constexpr int kMaxQuestionHotSpots = 110;
constexpr int kMaxAnswerFields = 110;
constexpr int kMaxKeyStepFields = 20;
constexpr int kMaxPageLines = 120;

// Tiers are bit values 1, 2 and 4 of a node's tierMask; any value other than 1 or 2 is named
// Foundation.
const char* tierName(int tier) { return tier == 1 ? "Higher" : tier == 2 ? "Intermediate" : "Foundation"; }

// Accepts an optional sign, then digits with at most one '.', and needs at least one digit: "3.",
// ".5" and "-2" pass, while "", "+", "." and "1.2.3" fail.
bool isNumber(std::string_view text)
{
    if (text.empty())
        return false;
    std::size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
    bool digit = false, point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            digit = true;
        else if (text[i] == '.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

// from_chars takes a leading '-' but not '+', so a leading '+' is stepped over; if parsing fails,
// v keeps 0.
double numberOf(std::string_view text)
{
    double v = 0;
    std::from_chars(text.data() + (text.size() > 0 && text[0] == '+' ? 1 : 0), text.data() + text.size(), v);
    return v;
}

// Splits at each '\r' and then skips two characters, so lines are taken to end in "\r\n"; text
// whose lines end only in '\n' comes back as one line. A final "\r\n" adds no empty line, e.g.
// "a\r\nb\r\n" gives "a" and "b".
std::vector<std::string> scriptLines(const std::string& script)
{
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < script.size()) {
        auto end = script.find('\r', pos);
        if (end == std::string::npos)
            end = script.size();
        lines.push_back(script.substr(pos, end - pos));
        pos = end + 2;
    }
    return lines;
}

// Holds references to the source and options, so both must outlive it; check keeps them alive for
// the whole run.
class Checker {
public:
    Checker(const CourseSource& source, const CourseChecker::Options& options) : source_(source), options_(options) {}

    std::vector<SourceError> run()
    {
        // A map error is reported against its outline record, and nothing else is checked, because
        // the later passes all walk tree_.
        const CourseMap map = source_.outline.courseMap();
        const auto built = CourseTree::build(map);
        if (const auto* e = std::get_if<CourseMapError>(&built)) {
            outlineError(e->record, e->reason);
            return std::move(faults_);
        }
        tree_ = std::get<CourseTree>(built);
        // A repeated key-step number is flagged at the line of the first record carrying it, since
        // lineOfKeyStep returns the first match.
        for (const auto& step : KeyStepFile::keySteps(recordsOf(source_.outline)))
            if (!keySteps_.insert(step.number).second)
                outlineFault(lineOfKeyStep(step.number), "key step " + std::to_string(step.number) + " is listed twice", false);
        // Speech names are compared in CP1252 lower case, so "A.wav" and "a.wav" count as the same
        // file.
        for (const auto& s : source_.outline.sounds)
            if (!sounds_.insert(cp1252Lower(s.fileName)).second)
                outlineFault(s.line, "speech for " + s.fileName + " is given twice", false);

        // The outline passes come first and the scripts last, so soundsUsed_ is complete for the
        // unplayed-speech check below.
        shape();
        for (const int tier : {1, 2, 4})
            examRule(tier);
        keywords();
        scripts();
        // A speech entry no script plays is only a warning.
        for (const auto& s : source_.outline.sounds)
            if (!soundsUsed_.count(cp1252Lower(s.fileName)))
                outlineFault(s.line, "no script plays " + s.fileName, true);
        return std::move(faults_);
    }

private:
    const CourseSource& source_;
    const CourseChecker::Options& options_;
    // Default-built, then replaced in run once the map has been built.
    CourseTree tree_;
    std::vector<SourceError> faults_;
    // Key-step numbers from the outline, which needKeyStep looks script references up in.
    std::set<int> keySteps_;
    // Lower-cased speech file names, which needSound uses to accept sounds that the speech list
    // makes.
    std::set<std::string> sounds_;
    // Lower-cased names of every sound a script asked for, whether or not that sound had a fault.
    std::set<std::string> soundsUsed_;

    // Per script being checked.
    std::string file_;
    // Current script line, 1-based; 0 marks a fault that belongs to the script as a whole.
    int line_ = 0;

    static std::vector<std::string> recordsOf(const CourseOutline& outline)
    {
        std::vector<std::string> records;
        for (const auto& s : outline.keySteps)
            records.push_back(s.record);
        return records;
    }

    // Returns 0 when no record carries the number.
    int lineOfKeyStep(int number) const
    {
        for (const auto& s : source_.outline.keySteps)
            if (KeyStepFile::recordNumber(s.record) == number)
                return s.line;
        return 0;
    }

    // Tree node numbers are 1-based and match outline node positions plus one; n must lie between
    // 1 and the node count.
    const OutlineNode& outlineNode(int n) const { return source_.outline.nodes[static_cast<std::size_t>(n - 1)]; }

    void outlineFault(int line, std::string message, bool warning)
    {
        faults_.push_back({options_.outlineName, line, 0, std::move(message), warning});
    }
    void outlineError(int node, std::string message)
    {
        const int line = node >= 1 && node <= static_cast<int>(source_.outline.nodes.size()) ? outlineNode(node).line : 0;
        outlineFault(line, std::move(message), false);
    }
    // Unlike outlineError, this does no range check, so node must be a valid tree node.
    void outlineWarning(int node, std::string message) { outlineFault(outlineNode(node).line, std::move(message), true); }
    void scriptError(std::string message) { faults_.push_back({file_, line_, 0, std::move(message), false}); }
    void scriptWarning(std::string message) { faults_.push_back({file_, line_, 0, std::move(message), true}); }

    std::string quoted(int n) const { return "\"" + tree_.node(n).caption + "\""; }

    // --- The tree ---------------------------------------------------------------------------

    void shape()
    {
        // Node 1 is the course root, and its children in order are the subject areas.
        const auto& subjects = tree_.node(1).children;
        if (subjects.size() < kSubjects)
            outlineError(1, "a course has four subject areas; this one has " + std::to_string(subjects.size()));
        for (std::size_t i = 0; i < subjects.size(); ++i) {
            const int s = subjects[i];
            // Children past the fourth are never shown; a "help" child there is expected, so only
            // other captions are warned about.
            if (i >= kSubjects) {
                if (cp1252Lower(tree_.node(s).caption) != "help")
                    outlineWarning(s, "only four subject areas are shown; " + quoted(s) + " is never reached");
                continue;
            }
            // A non-branch here is reported, and its subtree is not examined further.
            if (tree_.node(s).nodeType != kBranch) {
                outlineError(s, "the first four items below the course are subject areas, not " + quoted(s));
                continue;
            }
            const auto& groups = tree_.node(s).children;
            if (groups.size() > kMaxGroups)
                outlineError(s, "subject area " + quoted(s) + " has " + std::to_string(groups.size()) +
                                    " groups; the topic menu holds at most 6");
            for (int g : groups) {
                if (tree_.node(g).nodeType != kBranch) {
                    outlineError(g, quoted(g) + " stands where a group belongs; items go below topics");
                    continue;
                }
                const auto& topics = tree_.node(g).children;
                if (topics.size() > kMaxTopics)
                    outlineError(g, "group " + quoted(g) + " has " + std::to_string(topics.size()) +
                                        " topics; the topic menu holds at most 7");
                for (int t : topics) {
                    if (tree_.node(t).nodeType != kBranch) {
                        outlineError(t, quoted(t) + " stands where a topic belongs; items go below topics");
                    } else {
                        topicItems(t);
                        // A group's tier claims are checked after its topics, and a subject area's
                        // claims are never checked.
                        tierClaims(t, "topic ");
                    }
                }
                tierClaims(g, "group ");
            }
        }
        helpBranch();
    }

    // Checks that items alternate as a learning point followed directly by a question. For [LP, Q,
    // Q, LP], the last learning point is an error, and so is a question standing first.
    void topicItems(int topic)
    {
        const auto& items = tree_.node(topic).children;
        int learningPoints = 0;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const int n = items[i];
            const int type = tree_.node(n).nodeType;
            if (type != kLearningPoint && type != kQuestion) {
                outlineError(n, "a topic holds learning points and questions only, not " + quoted(n));
                continue;
            }
            if (type == kLearningPoint) {
                ++learningPoints;
                // Only the item right after a learning point is checked; extra questions after the
                // first are allowed here and are counted per tier in examRule.
                if (i + 1 == items.size() || tree_.node(items[i + 1]).nodeType != kQuestion)
                    outlineError(n, "learning point " + quoted(n) + " is not followed by its question");
            } else if (i == 0) {
                outlineError(n, "question " + quoted(n) + " comes before any learning point of its topic");
            }
        }
        if (learningPoints > kMaxLearningPoints)
            outlineError(topic, "topic " + quoted(topic) + " has " + std::to_string(learningPoints) +
                                    " learning points; the topic menu holds at most 12");
        // An empty topic gets only this warning, and tierClaims skips it.
        if (items.empty())
            outlineWarning(topic, "topic " + quoted(topic) + " is empty");
    }

    // Depth-first search in which only learning points' own masks count; tier marks on branches
    // along the way are ignored.
    bool holdsLearningPointFor(int n, int tier) const
    {
        const auto& node = tree_.node(n);
        if (node.nodeType == kLearningPoint)
            return (node.tierMask & tier) != 0;
        for (int child : node.children)
            if (holdsLearningPointFor(child, tier))
                return true;
        return false;
    }

    // A group or topic marked for a tier is offered in that tier's topic menu; with no learning
    // point of the tier below it, the pupil opens it and finds nothing to do.
    void tierClaims(int branch, const std::string& kind)
    {
        // Empty branches are skipped, since they are reported elsewhere as empty or misplaced.
        if (tree_.node(branch).children.empty())
            return;
        std::vector<std::string> unheld;
        for (const int tier : {1, 2, 4})
            if ((tree_.node(branch).tierMask & tier) != 0 && !holdsLearningPointFor(branch, tier))
                unheld.push_back(tierName(tier));
        if (unheld.empty())
            return;
        // Joins the tier names as a list, e.g. Higher and Foundation, or Higher, Intermediate and
        // Foundation.
        std::string tiers = unheld.front();
        for (std::size_t i = 1; i < unheld.size(); ++i)
            tiers += (i + 1 == unheld.size() ? " and " : ", ") + unheld[i];
        outlineWarning(branch, kind + quoted(branch) + " is marked for the " + tiers +
                                   (unheld.size() == 1 ? " tier" : " tiers") + " but holds no learning point of " +
                                   (unheld.size() == 1 ? "that tier" : "those tiers") +
                                   "; give it the tier letters of its learning points");
    }

    void helpBranch()
    {
        // Only the first root child captioned "help", in any case, is checked. Its children are
        // treated as subject groupings whose own children must all be help items.
        for (int top : tree_.node(1).children) {
            if (cp1252Lower(tree_.node(top).caption) != "help")
                continue;
            for (int subject : tree_.node(top).children)
                for (int item : tree_.node(subject).children)
                    if (tree_.node(item).nodeType != kHelpItem)
                        outlineError(item, quoted(item) + " stands among the help items but is not a help item");
            break;
        }
    }

    // The exam draws two questions per learning point from the questions of the tier in course
    // order, so every learning point of a tier needs exactly two questions of that tier, and no
    // question of the tier may stand after a learning point of another tier.
    void examRule(int tier)
    {
        // Each of the first four subject areas is checked on its own for every tier; items are
        // read in topic order.
        const auto& subjects = tree_.node(1).children;
        for (std::size_t i = 0; i < subjects.size() && i < kSubjects; ++i) {
            const int s = subjects[i];
            int learningPoints = 0;
            for (int g : tree_.node(s).children)
                for (int t : tree_.node(g).children) {
                    int current = 0;   // the learning point the questions belong to; 0 none of this tier
                    int questions = 0;
                    // Reports the open learning point unless exactly two questions of the tier
                    // followed it; with no open point of the tier, it reports nothing.
                    auto close = [&] {
                        if (current != 0 && questions != 2)
                            outlineError(current, "for the " + std::string(tierName(tier)) + " tier learning point " +
                                                      quoted(current) + " has " + std::to_string(questions) +
                                                      " questions of that tier; the exam needs exactly two");
                    };
                    for (int item : tree_.node(t).children) {
                        const auto& node = tree_.node(item);
                        const bool suits = (node.tierMask & tier) != 0;
                        // Every learning point closes the previous count, even one not of this
                        // tier; that sets current to 0, so questions of the tier after it are
                        // errors. Example for Higher: LP(H) Q(H) Q(H) Q(H) reports three
                        // questions; LP(F) Q(H) reports the question.
                        if (node.nodeType == kLearningPoint) {
                            close();
                            current = suits ? item : 0;
                            questions = 0;
                            learningPoints += suits ? 1 : 0;
                        } else if (node.nodeType == kQuestion && suits) {
                            if (current == 0)
                                outlineError(item, "question " + quoted(item) + " is for the " + tierName(tier) +
                                                       " tier but its learning point is not");
                            ++questions;
                        }
                    }
                    close();
                }
            // Counts only learning points of this tier across the whole subject area, e.g. two
            // Higher points anywhere in it is an error.
            if (learningPoints < 3)
                outlineError(s, "subject area " + quoted(s) + " has " + std::to_string(learningPoints) +
                                    " learning points for the " + tierName(tier) +
                                    " tier; the exam needs at least three");
        }
    }

    void keywords()
    {
        // SearchIndex gives 0-based outline indices, which are matched against positions in
        // outline.nodes below, not tree numbers.
        std::set<int> reachable;
        for (const auto& e : SearchIndex::reachableLearningPoints(source_.outline))
            reachable.insert(e.nodeIndex);
        for (std::size_t i = 0; i < source_.outline.nodes.size(); ++i) {
            const auto& node = source_.outline.nodes[i];
            // Keywords on any node the index cannot reach are errors, whatever the node's type.
            if (!node.keywords.empty() && !reachable.count(static_cast<int>(i)))
                outlineFault(node.line, "the index reaches only learning points of topics in the four subject areas", false);
            for (const auto& k : node.keywords)
                if (cp1252Lower(k) != k)
                    outlineFault(node.line, "keyword \"" + k + "\" has capitals; the index finds what is typed in lower case", true);
        }
        for (const int tier : {1, 2, 4}) {
            // A tier with an explicit search list is skipped; that list is keyed 1, 2 and 3, so
            // tier bit 4 is looked up as 3.
            if (source_.outline.explicitSearch.count(tier == 4 ? 3 : tier))
                continue;
            for (const auto& k : SearchIndex::keywords(source_.outline, tier))
                if (k.topics.size() > 31)
                    outlineFault(0, "keyword \"" + k.keyword + "\" leads to " + std::to_string(k.topics.size()) +
                                        " learning points of the " + tierName(tier) + " tier; the index holds at most 31", false);
        }
    }

    // --- Look-ups the scripts make -----------------------------------------------------------

    bool helpExists(std::string_view subject, std::string_view name) const
    {
        // Returns the first child whose caption matches case-insensitively, or 0; each level takes
        // only that first match.
        auto child = [&](int parent, std::string_view wanted) {
            for (int c : tree_.node(parent).children)
                if (cp1252Lower(tree_.node(c).caption) == cp1252Lower(wanted))
                    return c;
            return 0;
        };
        const int help = child(1, "help");
        const int area = help ? child(help, subject) : 0;
        const int item = area ? child(area, name) : 0;
        // The path help, then subject, then name must end at a help item, e.g.
        // help/LPHelps/fraction.
        return item != 0 && tree_.node(item).nodeType == kHelpItem;
    }

    // As the catalogue finds a learning-point reference: a subject digit, then the caption of an
    // item below a topic, searched from that subject area on.
    bool linkExists(std::string_view reference) const
    {
        if (reference.empty())
            return false;
        // A first character of '2' to '4' picks that subject area, and any other character picks
        // area 1. The first character is always dropped, and at most 99 characters follow. E.g.
        // "3Halves" searches areas 3, 4 and onward for an item captioned "Halves".
        const int subject = reference[0] >= '2' && reference[0] <= '4' ? reference[0] - '0' : 1;
        const std::string wanted(reference.substr(1, 99));
        const auto& top = tree_.node(1).children;
        // The search goes on past the chosen area through every later root child.
        for (std::size_t i = static_cast<std::size_t>(subject - 1); i < top.size(); ++i)
            if (findAtDepth(top[i], 1, wanted))
                return true;
        return false;
    }

    // Depth 1 is a subject area, 2 a group, 3 a topic and 4 an item below a topic; only depth-4
    // captions are compared, and the comparison is case-sensitive.
    bool findAtDepth(int n, int depth, const std::string& caption) const
    {
        if (depth == 4)
            return tree_.node(n).caption == caption;
        for (int c : tree_.node(n).children)
            if (findAtDepth(c, depth + 1, caption))
                return true;
        return false;
    }

    void needKeyStep(int number, const std::string& where)
    {
        // Numbers 9999 and above are never looked up.
        if (number < 9999 && !keySteps_.count(number))
            scriptError(where + " names key step " + std::to_string(number) + ", which the key-step list does not have");
    }

    bool mediaChecked() const { return options_.mediaFault || options_.mediaExists; }

    // What is wrong with a media file; nothing when it is fine or media are not checked.
    std::optional<CourseChecker::MediaFault> mediaFault(const std::string& relative, CourseChecker::MediaUse use) const
    {
        if (options_.mediaFault)
            return options_.mediaFault(relative, use);
        if (options_.mediaExists && !options_.mediaExists(relative))
            return CourseChecker::MediaFault{true, {}, false};
        return std::nullopt;
    }

    void mediaMessage(const std::string& what, const CourseChecker::MediaFault& fault)
    {
        // A missing file is reported as "does not exist"; any other fault uses its own message and
        // its own warning flag.
        const std::string text = what + " " + (fault.missing ? std::string("does not exist") : fault.message);
        fault.warning ? scriptWarning(text) : scriptError(text);
    }

    void needPicture(const std::string& name, const std::string& command)
    {
        // Picture names are relative to mathdemo\pictures; an empty name is an error without any
        // lookup.
        const std::string path = "mathdemo\\pictures\\" + name;
        if (name.empty())
            scriptError("@" + command + " names no picture");
        else if (const auto fault = mediaFault(path, CourseChecker::MediaUse::Picture))
            mediaMessage("@" + command + ": the picture " + path, *fault);
    }

    void needSound(const std::string& name)
    {
        // The use is recorded before any check, so even a faulty sound counts as played for the
        // speech-list check in run.
        soundsUsed_.insert(cp1252Lower(name));
        const std::string path = "mathdemo\\wav\\" + name;
        const auto fault = mediaChecked() ? mediaFault(path, CourseChecker::MediaUse::Sound) : std::nullopt;
        // A sound the speech list gives a sentence for is made by "speech"; only a file that
        // stands there already can be wrong.
        if (sounds_.count(cp1252Lower(name)) && (!fault || fault->missing))
            return;
        // With no media check, a sound is accepted only through the speech list. With media
        // checked, a sound outside the list fails only when mediaFault reports a fault.
        if (!mediaChecked())
            scriptError("@playSoundFile: the sound " + path + " has no sentence in the outline's speech list");
        else if (fault)
            mediaMessage("@playSoundFile: the sound " + path, *fault);
    }

    // --- Scripts -----------------------------------------------------------------------------

    void scripts()
    {
        std::set<std::string> done;
        // Tree node 1 is the root and has no script. Nodes are visited in tree order, so a script
        // file shared by several leaves is checked once, under the first leaf.
        for (int n = 2; n <= tree_.size(); ++n) {
            const auto& node = outlineNode(n);
            if (!node.isLeaf() || node.noScript)
                continue;
            const std::string file = source_.outline.scriptFileOf(node);
            const auto script = source_.scripts.find(file);
            // Leaves whose script file is absent from source.scripts are passed over without a
            // fault.
            if (script == source_.scripts.end() || !done.insert(file).second)
                continue;
            // Faults are filed under the name from scriptName when that callback is set, or else
            // under the script's file name.
            file_ = options_.scriptName ? options_.scriptName(node) : file;
            line_ = 0;
            if (script->second.empty())
                scriptWarning("the script is empty");
            switch (node.record.nodeType) {
            case kLearningPoint: learningPoint(script->second, subjectOf(n)); break;
            case kQuestion: question(script->second); break;
            // Every leaf that is neither a learning point nor a question is checked as a help
            // item.
            default: helpScript(script->second); break;
            }
        }
    }

    // Climbs parents up to the level-1 ancestor and returns its 1-based place among the root's
    // children. An area's learning point thus gets 1 to 4 for the first four areas; the climb ends
    // at 0 when it runs out of parents.
    int subjectOf(int n) const
    {
        while (n != 0 && tree_.node(n).level > 1)
            n = tree_.node(n).parent;
        return n == 0 ? 0 : tree_.node(n).indexInParent + 1;
    }

    // Only trailing newlines, carriage returns and blanks are trimmed, so a script like "12\r\n"
    // passes, while a leading blank makes it fail.
    void helpScript(const std::string& script)
    {
        std::string text = script;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
            text.pop_back();
        if (!isNumber(text))
            scriptWarning("a help item's script is the number of its help topic");
    }

    // Splits a command line; false (after a message) when the word is unknown or the argument
    // count is wrong.
    bool command(const std::string& line, const ScriptLanguage& language, ScriptWords& words, std::string& word)
    {
        splitScriptLine(line, ",", words);
        word = cp1252Lower(words.keyword);
        const CommandSpec* spec = language.command(word);
        if (!spec) {
            scriptError("unknown command @" + words.keyword + ": the " + language.name() + " language has no such command");
            return false;
        }
        int count = words.count;
        // A blank after a command without arguments leaves one empty argument behind; harmless.
        if (spec->maxArguments == 0 && count == 1 && words.arg(1).empty())
            count = 0;
        if (words.truncated)
            scriptError("@" + words.keyword + " has more than 60 arguments");
        else if (count < spec->minArguments || count > spec->maxArguments)
            scriptError("@" + words.keyword + " takes " +
                        (spec->minArguments == spec->maxArguments ? std::to_string(spec->minArguments)
                                                                  : std::to_string(spec->minArguments) + " to " +
                                                                        std::to_string(spec->maxArguments)) +
                        " arguments, not " + std::to_string(count));
        else
            return true;
        return false;
    }

    // The first two arguments may be left empty; when given, they must be numbers, and their range
    // is not checked.
    void coordinates(const ScriptWords& words)
    {
        for (int i = 1; i <= 2; ++i) {
            const std::string& a = words.arg(i);
            if (!a.empty() && !isNumber(a))
                scriptError("@" + words.keyword + ": \"" + a + "\" is not a number");
        }
    }

    // The bounds are inclusive; they are printed as ints, which loses nothing for the whole-number
    // bounds passed here.
    void numberArgument(const ScriptWords& words, int i, double low, double high)
    {
        const std::string& a = words.arg(i);
        if (!isNumber(a))
            scriptError("@" + words.keyword + ": \"" + a + "\" is not a number");
        else if (numberOf(a) < low || numberOf(a) > high)
            scriptError("@" + words.keyword + ": " + a + " is outside " + std::to_string(static_cast<int>(low)) + " to " +
                        std::to_string(static_cast<int>(high)));
    }

    // The "#" runs of a text line; calls run(code, text) for every complete run.
    template <class Run> void markup(std::string text, const ScriptLanguage& language, Run run)
    {
        // Only one trailing ';' or '_' is dropped, so a '#' just before it is still seen as ending
        // the line.
        if (!text.empty() && text.back() == ';')
            text.pop_back();
        else if (!text.empty() && text.back() == '_')
            text.pop_back();
        std::size_t pos = 0;
        // Marker codes are single toggles and have no closing '#'. Other codes open a run that
        // ends at the next '#', e.g. "see #Jhalves#" calls run('J', "halves"). The first unclosed
        // run ends the scan.
        while ((pos = text.find('#', pos)) != std::string::npos) {
            if (pos + 1 >= text.size()) {
                scriptError("a \"#\" ends the line without a code letter");
                return;
            }
            const char code = text[pos + 1];
            if (language.isMarker(code)) {
                pos += 2;
                continue;
            }
            // Only the question language has "#[" fields, which end at ']' instead of '#'; in the
            // learning-point language, '[' is read as an ordinary code.
            if (code == '[' && language.kind() == ScriptLanguage::Kind::Question) {
                const auto close = text.find(']', pos + 2);
                if (close == std::string::npos) {
                    scriptError("the field \"#[\" has no closing \"]\"");
                    return;
                }
                // An empty field "#[]" takes a blank as its letter, so it fails the letter check
                // but is still passed to run.
                const char letter = close > pos + 2 ? text[pos + 2] : ' ';
                if (std::string_view("KknNaApPfF").find(letter) == std::string_view::npos)
                    scriptError(std::string("a field is #[ followed by K, N, A, P or F, not \"") + letter + "\"");
                run(code, text.substr(pos + 2, close - pos - 2));
                pos = close + 1;
                continue;
            }
            const auto close = text.find('#', pos + 2);
            if (close == std::string::npos) {
                scriptError(std::string("the run #") + code + " has no closing \"#\"; the rest of the line is not drawn");
                return;
            }
            // An unknown code is only a warning, and its run is still passed to run.
            if (!language.knowsCode(code))
                scriptWarning(std::string("#") + code + " is no code of the " + language.name() +
                              " text; the run is drawn plainly");
            run(code, text.substr(pos + 2, close - pos - 2));
            pos = close + 1;
        }
    }

    void learningPoint(const std::string& script, int subject)
    {
        const auto& language = ScriptLanguage::learningPoint();
        const auto lines = scriptLines(script);
        int keyPoints = 0, hotSpots = 0, loopDepth = 0;
        ScriptWords words;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            line_ = static_cast<int>(i) + 1;
            const std::string& line = lines[i];
            // Blank lines and lines starting with an apostrophe are skipped; any other line not
            // starting with '@' is text.
            if (line.empty() || line[0] == '\'')
                continue;
            if (line[0] != '@') {
                markup(line, language, [&](char code, const std::string& run) {
                    if (code == 'J' || code == 'j') {
                        if (!linkExists(run))
                            scriptError("the link #J" + run + "# leads to no learning point");
                    } else if (code == 'H' || code == 'h') {
                        if (!helpExists("LPHelps", run))
                            scriptError("the help word #H" + run + "# has no help item under help, LPHelps");
                    } else if (code == 'K' || code == 'k') {
                        // The run is prefixed with two blanks before recordNumber reads it.
                        needKeyStep(KeyStepFile::recordNumber("  " + run), "the key-step word #K" + run + "#");
                    }
                });
                continue;
            }
            std::string word;
            // Lines with an unknown command or a wrong argument count are reported in command and
            // skipped here.
            if (!command(line, language, words, word))
                continue;
            if (word == "at" || word == "atgraphic")
                coordinates(words);
            else if (word == "picture")
                needPicture(words.arg(1), words.keyword);
            else if (word == "playsoundfile")
                needSound(words.arg(1));
            else if (word == "circle")
                for (int a = 1; a <= 4; ++a)
                    numberArgument(words, a, -32768, 32767);
            else if (word == "markpos" || word == "gopos")
                numberArgument(words, 1, 0, kMaxMark);
            else if (word == "wait")
                numberArgument(words, 1, 0, 32767);
            else if (word == "loop") {
                numberArgument(words, 1, 0, 32767);
                // loopDepth counts currently open loops, so the error fires on each @loop that
                // opens an eleventh level.
                if (++loopDepth > kMaxLoopDepth)
                    scriptError("loops are nested more than 10 deep");
            } else if (word == "endloop") {
                if (loopDepth == 0)
                    scriptError("@endloop without a @loop");
                else
                    --loopDepth;
            } else if (word == "keypoint") {
                if (++keyPoints > kMaxKeyPoints)
                    scriptError("a learning point holds at most 18 key points");
                // A non-integral key-step number is rounded to the nearest whole number before the
                // look-up.
                if (!isNumber(words.arg(1)))
                    scriptError("@keyPoint: \"" + words.arg(1) + "\" is not a key-step number");
                else
                    needKeyStep(static_cast<int>(std::lround(numberOf(words.arg(1)))), "@keyPoint");
            } else if (word == "seealso") {
                // The reference was split at its commas, so those pieces are joined back before
                // the look-up.
                std::string reference = words.arg(1);
                for (int a = 2; a <= words.count; ++a)
                    reference += "," + words.arg(a);
                if (!linkExists(reference))
                    scriptError("@seeAlso " + reference + " leads to no learning point");
            } else if (word == "hotspotpopup") {
                // helpExists ignores case, so "lphelps" finds the LPHelps area.
                if (!helpExists("lphelps", words.arg(1)))
                    scriptError("@hotSpotPopup " + words.arg(1) + ": there is no help item " + words.arg(1) +
                                " under help, LPHelps");
            } else if (word == "hotspotbegin") {
                if (++hotSpots > kMaxLpHotSpots)
                    scriptError("a learning point holds at most 11 hot spots");
                bool ended = false;
                // Any later line starting with @hotspotend, in any case, closes the hot spot.
                // Begins and ends are not paired one to one, so two begins may share one end.
                for (std::size_t j = i + 1; j < lines.size() && !ended; ++j)
                    ended = cp1252Lower(lines[j]).rfind("@hotspotend", 0) == 0;
                if (!ended)
                    scriptError("@hotSpotBegin without a later @hotSpotEnd");
            } else if (word == "animate") {
                // A numeric first argument means the rest are picture names. Otherwise every
                // argument is a tutor animation, checked only when the animationKnown callback is
                // set and the script belongs to one of the four subject areas.
                if (isNumber(words.arg(1))) {
                    for (int a = 2; a <= words.count; ++a)
                        needPicture(words.arg(a), words.keyword);
                } else if (options_.animationKnown && subject >= 1 && subject <= kSubjects) {
                    for (int a = 1; a <= words.count; ++a)
                        if (!options_.animationKnown(subject, words.arg(a)))
                            scriptError("@animate: the tutor of subject area " + std::to_string(subject) +
                                        " has no animation \"" + words.arg(a) + "\"");
                }
            }
        }
        // An unclosed loop is only a warning, filed against the whole script.
        if (loopDepth > 0) {
            line_ = 0;
            scriptWarning("a @loop is never closed by @endloop");
        }
    }

    void question(const std::string& script)
    {
        const auto& language = ScriptLanguage::question();
        const auto lines = scriptLines(script);
        // Labels are gathered in a first pass, keyed in lower case with 1-based lines, so a @goto
        // can be checked against labels further down.
        std::multimap<std::string, int> labels;
        ScriptWords words;
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (cp1252Lower(lines[i]).rfind("@label", 0) == 0) {
                splitScriptLine(lines[i], ",", words);
                labels.emplace(cp1252Lower(words.arg(1)), static_cast<int>(i) + 1);
            }
        int pages = 1, loopDepth = 0, hotSpots = 0, fields = 0, keyStepFields = 0, pagePictures = 0, pageLines = 0;
        bool blockOpen = false, weighted = false;
        std::set<std::string> pictures;
        // Each picture argument is checked and counted. Distinct names are counted across the
        // whole question and all pictures per page, and each limit is reported once, at the first
        // picture past it.
        auto picture = [&](const std::string& name) {
            needPicture(name, words.keyword);
            pictures.insert(name);
            if (pictures.size() == kMaxQuestionPictures + 1)
                scriptError("a question loads at most 80 different pictures");
            if (++pagePictures == kMaxPagePictures + 1)
                scriptError("a question page holds at most 120 pictures");
        };
        for (std::size_t i = 0; i < lines.size(); ++i) {
            line_ = static_cast<int>(i) + 1;
            const std::string& line = lines[i];
            if (line.empty() || line[0] == '\'')
                continue;
            if (line[0] != '@') {
                // After @answer or @keypointanswer, text lines are feedback; they are not counted
                // or parsed until @question or @newpage closes the block.
                if (blockOpen)
                    continue;  // feedback text, shown in the feedback windows
                if (++pageLines == kMaxPageLines + 1)
                    scriptError("a question page holds at most 120 text lines; at the 121st the question shows the "
                                "text-buffer message and halts there, and the program goes on");
                markup(line, language, [&](char code, const std::string& run) {
                    if (code != '[')
                        return;
                    // A field whose letter is K or k is a key-step field; every other field is an
                    // answer field, and each kind has its own limit.
                    if (!run.empty() && (run[0] == 'K' || run[0] == 'k')) {
                        if (++keyStepFields == kMaxKeyStepFields + 1)
                            scriptError("a question holds at most 20 key-step fields");
                    } else if (++fields == kMaxAnswerFields + 1) {
                        scriptError("a question holds at most 110 answer fields");
                    }
                });
                continue;
            }
            std::string word;
            if (!command(line, language, words, word))
                continue;
            if (word == "at" || word == "atgraphic")
                coordinates(words);
            else if (word == "picture" || word == "specialpicture")
                picture(words.arg(1));
            else if (word == "hspicture") {
                // The first argument is always a picture; later empty ones are skipped.
                for (int a = 1; a <= words.count; ++a)
                    if (a == 1 || !words.arg(a).empty())
                        picture(words.arg(a));
                // The error fires on the 112th @hspicture.
                if (++hotSpots == kMaxQuestionHotSpots + 2)
                    scriptError("a question holds at most 111 hot spots");
            } else if (word == "newpage") {
                blockOpen = false;
                pagePictures = pageLines = 0;
                // Pages start at 1, so the twelfth @newpage makes a thirteenth page and reports
                // the error once.
                if (++pages == kMaxPages + 1)
                    scriptError("a question holds at most 12 pages");
            } else if (word == "question") {
                blockOpen = false;
            } else if (word == "answer") {
                blockOpen = true;
            } else if (word == "keypointanswer") {
                blockOpen = true;
                // The key-step number is the second argument; it is rounded before the look-up.
                if (!isNumber(words.arg(2)))
                    scriptError("@keypointanswer: \"" + words.arg(2) + "\" is not a key-step number");
                else
                    needKeyStep(static_cast<int>(std::lround(numberOf(words.arg(2)))), "@keypointanswer");
            } else if (word == "markpos" || word == "gopos") {
                numberArgument(words, 1, 0, kMaxMark);
            } else if (word == "loop") {
                numberArgument(words, 1, 0, 32767);
                if (++loopDepth > kMaxLoopDepth)
                    scriptError("loops are nested more than 10 deep");
            } else if (word == "endloop") {
                if (loopDepth == 0)
                    scriptError("@endloop without a @loop");
                else
                    --loopDepth;
            } else if (word == "goto" || word == "fbmgoto") {
                const std::string wanted = cp1252Lower(words.arg(1));
                bool after = false, before = false;
                // A goto needs a label on a line strictly after its own; a match only above it
                // changes the message, not the verdict.
                for (auto [it, end] = labels.equal_range(wanted); it != end; ++it)
                    (it->second > line_ ? after : before) = true;
                if (!after)
                    scriptError("@" + words.keyword + " " + words.arg(1) + ": no @label " + words.arg(1) +
                                (before ? " after this line (the search only goes forward)" : " in the script"));
            } else if (word == "label") {
                // Warns only when the name has several labels and this line is the one find
                // returns, so a repeated label is reported once.
                if (labels.count(cp1252Lower(words.arg(1))) > 1 && labels.find(cp1252Lower(words.arg(1)))->second == line_)
                    scriptWarning("the label " + words.arg(1) + " is given more than once");
            } else if (word == "weightingscore") {
                weighted = true;
                // Argument counts other than one or four only draw a warning; the values
                // themselves are not checked.
                if (words.count != 1 && words.count != 4)
                    scriptWarning("@weightingscore takes a score alone or a score and the L, I and H weights");
            }
        }
        line_ = 0;
        // An empty script already drew its own warning, so it is not also reported for lacking
        // @weightingscore.
        if (!weighted && !script.empty())
            scriptError("the question has no @weightingscore; marking it shows the author's reminder to the pupil");
    }
};

} // namespace

// Each call uses a fresh Checker, so its sets and fault list start empty every time.
std::vector<SourceError> CourseChecker::check(const CourseSource& source, const Options& options)
{
    return Checker(source, options).run();
}
