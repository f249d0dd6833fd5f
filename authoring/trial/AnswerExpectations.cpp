/*
 * Reads the "' expect" comment lines of a question script and replays each one through
 * QuestionTrial. FlatEntries hands the line's flat entry list to the trial one answer block at a
 * time. The run's problems, messages, mistyped fields, entry count and total marks are then turned
 * into faults under the script's name. check repeats this for every question of a course, removes
 * repeated warnings per question, and warns when no line reaches full marks or none scores less.
 */
#include "authoring/trial/AnswerExpectations.h"
#include "authoring/trial/QuestionScripts.h"
#include "authoring/trial/TrialReport.h"
#include <cmath>
#include <cstdio>
#include <set>

namespace {

// Only spaces and tabs are trimmed, at both ends.
std::string trimmed(std::string text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.pop_back();
    std::size_t start = 0;
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t'))
        ++start;
    return text.substr(start);
}

// The whole text must be one finite number: "2.5" gives 2.5, while "2x", "" and "inf" give no
// value.
std::optional<double> marksOf(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// %g keeps messages short: 2 prints "2", 0.5 prints "0.5", 1000000 prints "1e+06".
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string readable(const std::string& bytes) { return TrialReport::readable(bytes); }

// Only spaces are removed, so "3 cm" and "3cm" compare equal.
std::string withoutBlanks(std::string text)
{
    std::erase(text, ' ');
    return text;
}

// The flat list of an expect line handed out block by block, as the question asks for them.
class FlatEntries {
public:
    explicit FlatEntries(std::vector<TrialEntry> entries) : entries_(std::move(entries)) {}

    // Learning-point entries in front are taken first, then one entry per field of a Fields block,
    // or one entry for any other block. For example, [LP, 4, 5] for a two-field block gives all
    // three. With nothing left for a block that wants entries, ranOut is set and no value is
    // given. If fewer remain than wanted, a short block is given.
    std::optional<std::vector<TrialEntry>> next(const QuestionTrial::BlockShape& shape)
    {
        std::vector<TrialEntry> block;
        while (at_ < entries_.size() && entries_[at_].kind == TrialEntry::LearningPoint)
            block.push_back(entries_[at_++]);
        const int wanted = shape.kind == QuestionTrial::BlockShape::Fields ? shape.fieldCount() : 1;
        if (wanted > 0 && at_ >= entries_.size()) {
            ranOut_ = true;
            return std::nullopt;
        }
        for (int taken = 0; taken < wanted && at_ < entries_.size(); ++taken)
            block.push_back(entries_[at_++]);
        return block;
    }
    // Entries not yet handed to any block; more than zero after the run means the line has too
    // many.
    std::size_t left() const { return entries_.size() - at_; }
    bool ranOut() const { return ranOut_; }

private:
    std::vector<TrialEntry> entries_;
    std::size_t at_ = 0;
    bool ranOut_ = false;
};

} // namespace

// Splits the script on '\n', dropping a trailing '\r', and counts lines from 1 so faults point at
// the expect line. Lines that do not start with the prefix are skipped silently.
std::vector<AnswerExpectation> AnswerExpectations::read(const std::string& script, const std::string& file,
                                                        std::vector<SourceError>& faults)
{
    std::vector<AnswerExpectation> out;
    const std::string prefix = kPrefix;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < script.size()) {
        std::size_t end = script.find('\n', start);
        if (end == std::string::npos)
            end = script.size();
        std::string line = script.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The prefix must end the line or be followed by a space, so "' expected" is not an expect
        // line.
        if (line.compare(0, prefix.size(), prefix) != 0 || (line.size() > prefix.size() && line[prefix.size()] != ' '))
            continue;
        const std::string rest = line.substr(prefix.size());
        // The last "=>" splits the line, so entries may contain "=>" themselves; "a; b => 2" gives
        // 2 marks.
        const std::size_t arrow = rest.rfind("=>");
        const auto marks = arrow == std::string::npos ? std::nullopt : marksOf(trimmed(rest.substr(arrow + 2)));
        // A line without "=>" or with unreadable marks is an error and is left out of the result.
        if (!marks) {
            faults.push_back({file, lineNumber, 0, "an expect line is \"' expect ENTRY; ENTRY; ... => MARKS\""});
            continue;
        }
        out.push_back({lineNumber, trimmed(rest.substr(0, arrow)), *marks});
    }
    return out;
}

// Parses the entry list, runs the question with those entries, and records problems as errors and
// message boxes as warnings. It then checks that typed fields show their entries and that the
// entries fit the fields. Only after all that does it compare the total marks.
QuestionTrial::Result AnswerExpectations::replay(const std::string& script, const AnswerExpectation& expectation,
                                                 const std::string& file, const QuestionTrial::Settings& settings,
                                                 const KeyStepTable& keySteps, std::vector<SourceError>& faults)
{
    const auto fault = [&](const std::string& message, bool warning = false) {
        faults.push_back({file, expectation.line, 0, message, warning});
    };
    std::string why;
    const auto entries = TrialEntry::parseList(expectation.entries, why);
    // An unreadable entry list gives a default result without running the question.
    if (!entries) {
        fault(readable(why));
        return {};
    }
    FlatEntries flat(*entries);
    const auto result = QuestionTrial::run(script, settings, keySteps,
                                           [&flat](const QuestionTrial::BlockShape& shape) { return flat.next(shape); });
    for (const auto& p : result.problems)
        fault(readable(p));
    for (const auto& m : result.messages)
        fault("the question showed the message \"" + readable(m) + "\"", true);
    // An entry written as the field shows it must be one the pupil can make.
    for (const auto& block : result.blocks)
        for (const auto& f : block.fields) {
            std::string ignored;
            const auto e = TrialEntry::parse(f.entry, ignored);
            // Only plain entries on numbered fields are compared, ignoring spaces. An entry "3 cm"
            // passes if the field shows "3cm" and fails if it shows "3".
            if (e && e->kind == TrialEntry::Plain && f.number > 0 && withoutBlanks(f.typed) != withoutBlanks(e->text))
                fault("the entry \"" + readable(f.entry) + "\" leaves field " + std::to_string(f.number) + " (" + f.type +
                      ") showing \"" + readable(f.typed) + "\"");
        }
    // Running out, leftovers and an unfinished run each return before the marks, because a total
    // from such a run says nothing about the expect line.
    if (flat.ranOut()) {
        fault("the entries run out at answer block " + std::to_string(result.blocks.size() + 1) +
              ": one entry per answer field is needed");
        return result;
    }
    if (flat.left() > 0) {
        fault(std::to_string(flat.left()) + " entr" + (flat.left() == 1 ? "y" : "ies") +
              " left over: the question has fewer answer fields");
        return result;
    }
    if (!result.finished) {
        fault("the question did not run to its end");
        return result;
    }
    double marks = 0;
    std::string perBlock;
    for (const auto& block : result.blocks) {
        marks += block.marks;
        perBlock += (perBlock.empty() ? "" : ", ") + number(block.marks);
    }
    // A small tolerance absorbs rounding, so 0.1 + 0.2 still matches 0.3. The message lists each
    // block's marks, such as "1, 0, 2".
    if (std::abs(marks - expectation.marks) > 1e-9)
        fault("the answers give " + number(marks) + " mark" + (marks == 1 ? "" : "s") + " (block by block: " + perBlock +
              "), not the " + number(expectation.marks) + " expected");
    return result;
}

std::vector<SourceError> AnswerExpectations::check(const CourseSource& source, const QuestionTrial::Settings& settings,
                                                   const KeyStepTable& keySteps,
                                                   const std::function<std::string(const OutlineNode&)>& scriptName)
{
    std::vector<SourceError> faults;
    // Each question is checked on its own; the told set and the flags below start fresh for every
    // script.
    QuestionScripts::each(source, scriptName, [&](const std::string& script, const std::string& name) {
        const auto expectations = read(script, name, faults);
        if (expectations.empty()) {
            faults.push_back({name, 0, 0, "the question has no \"' expect\" lines", true});
            return;
        }
        bool full = false, less = false;
        // A message box (a missing picture) comes up on every run: it is told once per question.
        std::set<std::string> told;
        for (const auto& expectation : expectations) {
            std::vector<SourceError> found;
            const auto result = replay(script, expectation, name, settings, keySteps, found);
            // Errors are always kept; a warning is kept only the first time its message appears
            // for this question.
            for (auto& f : found)
                if (!f.warning || told.insert(f.message).second)
                    faults.push_back(std::move(f));
            // Unfinished runs count towards neither full nor less.
            if (!result.finished)
                continue;
            (expectation.marks >= result.weightScore ? full : less) = true;
        }
        if (!full)
            faults.push_back({name, expectations.front().line, 0,
                              "no expect line answers the question right (full marks)", true});
        if (!less)
            faults.push_back({name, expectations.front().line, 0, "no expect line gives a wrong answer", true});
    });
    return faults;
}
