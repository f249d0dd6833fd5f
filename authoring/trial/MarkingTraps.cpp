/*
 * Scans a question script line by line without running it and warns about answer declarations that
 * mark pupils other than their author intends. Text lines give the field letters of the block
 * being declared, commands open and close answer sets, and each outcome or jump updates the open
 * set. Checks run when a set is declared and when a block closes, at @newpage, @question and the
 * script's end. check applies this to every question script of a course.
 */
#include "authoring/trial/MarkingTraps.h"
#include "authoring/SourceText.h"
#include "authoring/trial/QuestionScripts.h"
#include "course/Cp1252Case.h"
#include "course/ScriptWords.h"
#include "questions/AnswerGroup.h"
#include "questions/AnswerText.h"
#include "questions/QuestionScript.h"
#include "tools/FormulaNotation.h"
#include <cctype>
#include <set>

namespace {

// Scripts write their numbers with a point, whatever the pupil's separator.
constexpr char kScriptPoint = '.';

// One answer set: an "@answer" or "@keypointanswer" and the outcomes after it.
struct AnswerSet {
    // The line of the declaration, so warnings about the set point at it.
    int line = 0;
    bool keyStep = false;
    // The first argument as written; it is only quoted in messages.
    std::string marks;
    // Arguments 2 onwards, so expected[0] is answer 1.
    std::vector<std::string> expected;
    std::set<int> judged;          // answers a "?" outcome has judged so far
    bool outcomeSeen = false;      // an outcome command followed the declaration
    bool jumpedPast = false;       // a "@fbmgoto" (or "@goto") came after the last outcome
    bool wrongStepCovered = false; // a "wrongoption" outcome takes every wrong key step
};

// An answer of the script as its author wrote it in the source (UTF-8, with the source's escapes).
std::string readable(const std::string& bytes) { return SourceText::toReadable(bytes, false); }

// "2.50" is true, while "250" and "2.5" are false. The number must not be empty, which callers
// check first.
bool endsInZeroAfterPoint(const std::string& number)
{
    return number.find(kScriptPoint) != std::string::npos && number.back() == '0';
}

class TrapFinder {
public:
    explicit TrapFinder(const std::string& file) : file_(file) {}

    // Comment lines are skipped, expect lines among them. Commands are split at commas and their
    // keyword lowercased. Other lines add field codes only while no answer set is open. closeBlock
    // at the end checks a key-step set that ends the script.
    std::vector<SourceError> run(const std::string& script)
    {
        QuestionScript lines;
        lines.setText(script);
        ScriptWords words;
        while (!lines.atEnd()) {
            const std::string line = lines.readLine();
            // The number of lines read so far, which is the number of the line just read.
            line_ = lines.linesRun();
            if (line.empty() || line.front() == '\'')
                continue;
            if (line.front() == '@') {
                splitScriptLine(line, ",", words);
                command(cp1252Lower(words.keyword), words);
            } else if (!set_) {
                fieldCodes(line);
            }
        }
        closeBlock();
        return std::move(found_);
    }

private:
    std::string file_;
    int line_ = 0;
    std::vector<SourceError> found_;
    // Key-step codes ("K" or "k") are left out, so the positions match the answer numbers of
    // ordinary fields.
    std::vector<char> fields_;     // the field letters of the block being declared, in order
    bool hotSpots_ = false;
    // closeBlock does not reset this, so a @striptrailingzeros setting holds for the rest of the
    // script.
    bool stripTrailingZeros_ = true;
    std::optional<AnswerSet> set_;

    void warn(int line, std::string message) { found_.push_back({file_, line, 0, std::move(message), true}); }

    void fieldCodes(const std::string& text)
    {
        // Takes the character after each "#[", or a space when "#[" ends the line: "#[N1] and
        // #[F]" gives 'N' and 'F'.
        for (std::size_t at = text.find("#["); at != std::string::npos; at = text.find("#[", at + 2)) {
            const char letter = at + 2 < text.size() ? text[at + 2] : ' ';
            if (letter != 'K' && letter != 'k')
                fields_.push_back(letter);
        }
    }

    // Answers are numbered from 1; answer 0 wraps to a huge index and fails the bounds test. In a
    // hot-spot block no answer is a field.
    bool isField(int answer, char lowerLetter) const
    {
        const auto i = static_cast<std::size_t>(answer - 1);
        return !hotSpots_ && i < fields_.size() && std::tolower(static_cast<unsigned char>(fields_[i])) == lowerLetter;
    }
    bool isNumberField(int answer) const { return isField(answer, 'n'); }

    void command(const std::string& word, const ScriptWords& words)
    {
        if (word == "newpage" || word == "question") {
            closeBlock();
        } else if (word == "hspicture") {
            hotSpots_ = true;
        } else if (word == "striptrailingzeros") {
            // Only "false", in any case, turns stripping off; a missing argument leaves it on.
            stripTrailingZeros_ = cp1252Lower(words.arg(1)) != "false";
        } else if (word == "answer") {
            declare(words, false);
        } else if (word == "keypointanswer") {
            declare(words, true);
        } else if (word == "feedback" && set_) {
            // A @feedback with at most one argument judges no answer on its own and is checked as
            // the all-correct outcome. Argument i of "?" marks answer i-1 as judged: "2, ?, x"
            // judges answer 1 only.
            if (words.count <= 1)
                allCorrectOutcome();
            for (int i = 2; i <= words.count; ++i)
                if (words.arg(i) == "?")
                    set_->judged.insert(i - 1);
            outcome();
        } else if (word == "keypointfeedback" && set_) {
            const std::string option = cp1252Lower(words.arg(2));
            const std::string group = cp1252Lower(words.arg(3));
            // A wrong-option outcome without a group, or for the wrong group, takes every wrong
            // key step.
            if (option == "wrongoption" && (group.empty() || group == "wronggroup"))
                set_->wrongStepCovered = true;
            outcome();
        } else if ((word == "fbmgoto" || word == "goto") && set_ && set_->outcomeSeen) {
            set_->jumpedPast = true;
        }
    }

    void outcome()
    {
        set_->outcomeSeen = true;
        set_->jumpedPast = false;
    }

    void declare(const ScriptWords& words, bool keyStep)
    {
        // A new declaration after an outcome with no jump since is warned about. The previous
        // key-step set is then checked before it is replaced.
        if (set_ && set_->outcomeSeen && !set_->jumpedPast)
            warn(line_, "this @" + words.keyword + " stands in a block whose outcome is already chosen above: it wipes that "
                        "outcome's marks and text; jump past it with @fbmgoto once an outcome applies, or close the "
                        "block with @question first");
        if (set_ && set_->keyStep)
            keyStepOutcomes();
        AnswerSet next;
        next.line = line_;
        next.keyStep = keyStep;
        next.marks = words.arg(1);
        for (int i = 2; i <= words.count; ++i)
            next.expected.push_back(words.arg(i));
        set_ = next;
        // The trailing-zero and formula checks apply only to ordinary answers, not key steps.
        if (!keyStep) {
            trailingZeros();
            formulasNoPupilCanEnter();
        }
    }

    void formulasNoPupilCanEnter()
    {
        // Only formula fields are checked; a non-empty reason means the editor cannot produce the
        // expected text.
        for (int i = 1; i <= static_cast<int>(set_->expected.size()); ++i) {
            if (!isField(i, 'f'))
                continue;
            const std::string& expected = set_->expected[static_cast<std::size_t>(i - 1)];
            if (const std::string why = FormulaNotation::whyNotEnterable(expected); !why.empty())
                warn(line_, "answer " + std::to_string(i) + " expects the formula " + expected + ", which no pupil can "
                            "enter in the equation editor: " + why);
        }
    }

    void allCorrectOutcome()
    {
        for (int i = 1; i <= static_cast<int>(set_->expected.size()); ++i) {
            const std::string& expected = set_->expected[static_cast<std::size_t>(i - 1)];
            // Answers already judged by "?", answer groups and non-number fields are passed over.
            // Only the first number answer with a unit is warned about, once per @feedback.
            if (!isNumberField(i) || set_->judged.count(i) || AnswerGroup::parse(expected))
                continue;
            const std::string unit = AnswerText::expectedUnit(expected, kScriptPoint);
            if (unit.empty())
                continue;
            warn(line_, "answer " + std::to_string(i) + " expects " + readable(expected) + ", but this all-correct @feedback "
                        "comes before any \"?\" outcome for it: a wrong unit gets full marks and the Correct window "
                        "beside a red field; put a @feedback with \"?\" for that answer first");
            return;
        }
    }

    void trailingZeros()
    {
        if (!stripTrailingZeros_)
            return;
        // Each value of an answer group is tested as well as a single answer. If numberOf gives
        // "2.50" for an answer, it is warned about, because stripped entries can never match it.
        for (int i = 1; i <= static_cast<int>(set_->expected.size()); ++i) {
            if (!isNumberField(i))
                continue;
            const std::string& expected = set_->expected[static_cast<std::size_t>(i - 1)];
            std::vector<std::string> values{expected};
            if (const auto group = AnswerGroup::parse(expected))
                values = group->values();
            for (const std::string& value : values) {
                const std::string number = AnswerText::numberOf(value, kScriptPoint);
                if (!number.empty() && endsInZeroAfterPoint(number))
                    warn(line_, "answer " + std::to_string(i) + " expects " + readable(value) + ", but entries lose their "
                                "trailing zeros before they are compared, so none can match it; write the number "
                                "without them, or keep them with @striptrailingzeros false");
            }
        }
    }

    // Uses the set's own declaration line and marks text, since this runs when the next set or
    // block starts.
    void keyStepOutcomes()
    {
        if (!set_->wrongStepCovered)
            warn(set_->line, "no \"@keypointfeedback 0, wrongoption\" outcome follows: a wrong or empty key step "
                             "turns the field green and gives the block its " + set_->marks + " marks");
    }

    // Checks an open key-step set, then forgets the block's set, fields and hot spots.
    void closeBlock()
    {
        if (set_ && set_->keyStep)
            keyStepOutcomes();
        set_.reset();
        fields_.clear();
        hotSpots_ = false;
    }
};

} // namespace

// A new finder per script, so no block state carries from one script to the next.
std::vector<SourceError> MarkingTraps::find(const std::string& script, const std::string& file)
{
    return TrapFinder(file).run(script);
}

// Traps are collected in the order the course's scripts are visited.
std::vector<SourceError> MarkingTraps::check(const CourseSource& source,
                                             const std::function<std::string(const OutlineNode&)>& scriptName)
{
    std::vector<SourceError> found;
    QuestionScripts::each(source, scriptName, [&](const std::string& script, const std::string& name) {
        auto traps = find(script, name);
        found.insert(found.end(), traps.begin(), traps.end());
    });
    return found;
}
