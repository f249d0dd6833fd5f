/*
 * Holds the verdicts of one answer block between the question engine's calls. submitted or
 * prepareEntries reads the block's fields, hot spots or key-step field into answers_, numbered
 * from 1 through at and answer. The feedback methods then judge those answers against each outcome
 * line of the script, setting allCorrect_ and the advice flags and writing the block's marks.
 * closeBlock shows the pending notes and the result, colours fields or plots hot spots, and
 * returns the marks. The advice flags stay set from judging until closeBlock shows and clears
 * them, so preparing and judging must come before closeBlock.
 */
#include "questions/MarkingChecker.h"
#include "core/SessionState.h"
#include "course/Cp1252Case.h"
#include "course/ScriptNumbers.h"
#include "course/ScriptWords.h"
#include "platform/Prompter.h"
#include "presenter/KeyStepTable.h"
#include "questions/AdviceNotes.h"
#include "questions/AnswerGroup.h"
#include "questions/AnswerText.h"
#include "questions/KeyStepCheck.h"
#include "questions/QuestionEngine.h"
#include <algorithm>
#include <cstdio>

using AnswerText::numberOf;
using AnswerText::withoutCursor;

namespace {
// A typed field ends in the cursor's space; a picture field holds just its hot-spot number.
std::string enteredText(const QuestionLayout::AnswerField& field)
{
    // Picture fields store a bare hot-spot number with no cursor space, so only typed fields go
    // through withoutCursor.
    return field.type == QuestionLayout::Picture ? field.text : withoutCursor(field.text);
}

char separator() { return session().decimalSeparator; }

// Collects the current page's hot spots in the engine's order; answers and expected answers are
// numbered by position in this list.
std::vector<const QuestionEngine::HotSpot*> hotSpotsOfPage(QuestionEngine& engine)
{
    std::vector<const QuestionEngine::HotSpot*> spots;
    for (const QuestionEngine::HotSpot& h : engine.hotSpots())
        if (h.page == engine.pages().currentPage())
            spots.push_back(&h);
    return spots;
}

// Accepts the pounds unit with or without its leading minus.
bool isPounds(const std::string& unit) { return unit == "\xA3" || unit == "-\xA3"; }

// Amounts of money are written with pence: "£4.00" is how a pupil should write four pounds, so
// dropping its point is no reason for the note about integers.
bool writtenWithPence(const std::string& entered, char separator)
{
    const auto point = entered.find(separator);
    // With separator '.', "4.00" has its point at 1 and size 4, so 4 - 1 - 1 = 2 digits follow and
    // this is true; "4.5" gives 1 and an entry with no point gives false.
    return point != std::string::npos && entered.size() - point - 1 == 2;
}

std::string marksText(double marks)
{
    char text[32];
    // %g drops trailing zeros, so 3.0 gives "3" and 2.5 gives "2.5".
    std::snprintf(text, sizeof text, "%g", marks);
    return text;
}

// Marks beginning with e are marks per correct answer, as feedbackApplies reads them.
bool startsWithE(const std::string& marks) { return !marks.empty() && (marks[0] == 'e' || marks[0] == 'E'); }
} // namespace

// keySteps_ is held by reference, so the table passed in must outlive the checker.
MarkingChecker::MarkingChecker() : MarkingChecker(keyStepTable()) {}

MarkingChecker::MarkingChecker(const KeyStepTable& keySteps) : keySteps_(keySteps) {}

MarkingChecker::Answer& MarkingChecker::at(int i)
{
    // Grows answers_ so that answer i exists, default-constructed, before returning it for
    // writing; i must be at least 1.
    if (i > static_cast<int>(answers_.size()))
        answers_.resize(static_cast<size_t>(i));
    return answers_[static_cast<size_t>(i - 1)];
}

const MarkingChecker::Answer& MarkingChecker::answer(int i) const
{
    // answer never grows the list: 0, negative or too large numbers, which scripts can give, read
    // as a shared default answer that is not correct.
    static const Answer none;
    return i >= 1 && i <= static_cast<int>(answers_.size()) ? answers_[static_cast<size_t>(i - 1)] : none;
}

bool MarkingChecker::judgedAsNumber(const QuestionEngine& engine, const Answer& a) const
{
    // In hot-spot mode every answer is a chosen number, so it is compared as a number whatever its
    // stored type.
    return engine.hotSpotMode() || a.type == QuestionLayout::Number;
}

int MarkingChecker::correctCount(int answerCount) const
{
    int count = 0;
    for (int d = 1; d <= answerCount; ++d)
        count += answer(d).correct ? 1 : 0;
    return count;
}

// --- Submitting and preparing ---

void MarkingChecker::submitted(QuestionEngine& engine)
{
    AnswerBlock& block = engine.block();
    QuestionLayout& layout = engine.layout();
    bool empty = true;
    // Only the last key-step field decides emptiness, as only that field is judged in
    // prepareKeyStep.
    if (block.keyStepAnswering) {
        prepareKeyStep(engine);
        const int n = layout.keyStepFieldCount();
        empty = n == 0 || layout.keyStepField(n).text.empty();
    } else {
        if (engine.hotSpotMode())
            prepareHotSpots(engine);
        else
            prepareTyped(engine);
        // Hot-spot choices leave the fields alone, so a block of plain hot spots counts as empty here.
        for (int f = block.firstField; f <= layout.fieldCount(); ++f)
            empty = empty && layout.field(f).text.empty();
    }
    // An empty submission costs a step, unless the pupil has just looked at the learning point
    // (that look has been paid for).
    if (engine.lpViewed() || !empty || engine.penaltyStep() >= 3)
        return;
    // A block of plain hot spots has no fields and so always counts as empty: a complete choice
    // (every option group chosen; single hot spots always) is no empty submission after all. It
    // only ever cancels this step, so a look at the learning point always keeps its cost.
    if (engine.hotSpotMode() && !engine.hotSpotFieldMode() && !block.keyStepAnswering) {
        // With option groups, each answer holds the chosen position in its group and "0" means
        // nothing was chosen there.
        bool complete = true;
        if (engine.multModeSize() > 0)
            for (int i = 1; i <= static_cast<int>(answers_.size()); ++i)
                complete = complete && answer(i).entered != "0";
        if (complete)
            return;
    }
    engine.setPenaltyStep(engine.penaltyStep() + 1);
}

void MarkingChecker::prepareEntries(QuestionEngine& engine)
{
    // Reads the entries as submitted does, but never changes the penalty step.
    if (engine.block().keyStepAnswering)
        prepareKeyStep(engine);
    else if (engine.hotSpotMode())
        prepareHotSpots(engine);
    else
        prepareTyped(engine);
}

void MarkingChecker::prepareTyped(QuestionEngine& engine)
{
    const AnswerBlock& block = engine.block();
    QuestionLayout& layout = engine.layout();
    // Every declaration starts without the zero note; only its own entries may ask for it.
    adviceLeadingZero_ = false;
    // assign resets every answer, so no verdict of an earlier block carries over; a negative
    // answer count gives an empty list.
    answers_.assign(static_cast<size_t>(std::max(block.answerCount, 0)), Answer{});
    for (int i = 1; i <= block.answerCount; ++i) {
        // Answer i comes from field firstField + i - 1: with firstField 4, answers 1 to 3 are
        // fields 4 to 6.
        const int f = block.firstField + i - 1;
        Answer& a = at(i);
        // A missing field leaves its answer at the default: empty entry and type 0.
        if (!layout.hasField(f))
            continue;
        const QuestionLayout::AnswerField& field = layout.field(f);
        a.unit = field.unitMarker;
        a.type = field.type;
        a.entered = field.type == QuestionLayout::Number ? numberOf(withoutCursor(field.text), separator())
                                                         : enteredText(field);
        // Any single entry for which addLeadingZero reports true turns the note on for the whole
        // block.
        if (AnswerText::addLeadingZero(a.entered, separator()))
            adviceLeadingZero_ = true;
    }
    // Verdicts start as correct; judge resets each one before deciding.
    for (Answer& a : answers_)
        a.correct = true;
    allCorrect_ = true;
    // Groups are resolved only after every entry is read, as a group's assignment compares several
    // fields at once.
    resolveAnswerGroups(engine);
}

void MarkingChecker::resolveAnswerGroups(QuestionEngine& engine)
{
    AnswerBlock& block = engine.block();
    for (int c = 1; c <= block.answerCount; ++c) {
        // An expected answer that does not parse as a group stays a single expected answer.
        const auto group = AnswerGroup::parse(block.expectedAnswer(c));
        if (!group)
            continue;
        const std::vector<int>& members = group->members();
        // The matcher compares member m's entry, in its comparable form, with a candidate value:
        // by numberOf form for number fields, exactly otherwise.
        const auto assigned = group->assign([&](size_t m, const std::string& value) {
            const Answer& a = answer(members[m]);
            const std::string entered = comparable(engine, a.entered).text;
            return a.type == QuestionLayout::Number ? numberOf(value, separator()) == entered : value == entered;
        });
        // The value assign gives each member is written into block.expected at the member's
        // 1-based position, growing the list as needed, so judging later sees it; positions past
        // kMaxExpected are dropped.
        for (size_t m = 0; m < members.size(); ++m) {
            const auto position = static_cast<size_t>(members[m]);
            if (position > static_cast<size_t>(AnswerBlock::kMaxExpected))
                continue;
            if (block.expected.size() < position)
                block.expected.resize(position);
            block.expected[position - 1] = assigned[m];
        }
    }
}

void MarkingChecker::prepareHotSpots(QuestionEngine& engine)
{
    answers_.clear();
    allCorrect_ = true;
    // Hot-spot fields give one answer per picture field from firstField on, holding its hot-spot
    // number; other field types are skipped.
    if (engine.hotSpotFieldMode()) {
        const AnswerBlock& block = engine.block();
        QuestionLayout& layout = engine.layout();
        for (int f = block.firstField; f <= layout.fieldCount(); ++f) {
            const QuestionLayout::AnswerField& field = layout.field(f);
            if (field.type == QuestionLayout::Picture)
                answers_.push_back({enteredText(field), {}, QuestionLayout::Picture, true, false});
        }
        return;
    }
    const auto spots = hotSpotsOfPage(engine);
    const size_t size = static_cast<size_t>(std::max(engine.multModeSize(), 0));
    // Without option groups, each hot spot of the page is one answer: "1" when chosen, "0" when
    // not.
    if (size == 0) {
        for (const auto* h : spots)
            answers_.push_back({h->state != 0 ? "1" : "0", {}, QuestionLayout::Number, true, false});
        return;
    }
    // Each run of size spots is one answer holding the 1-based position of the chosen spot, or 0;
    // if several are chosen the last wins. With size 3, states 0,1,0 and 0,0,0 give "2" and "0".
    // The last run may be shorter.
    for (size_t start = 0; start < spots.size(); start += size) {
        int chosen = 0;
        for (size_t j = 0; j < size && start + j < spots.size(); ++j)
            if (spots[start + j]->state != 0)
                chosen = static_cast<int>(j + 1);
        answers_.push_back({std::to_string(chosen), {}, QuestionLayout::Number, true, false});
    }
}

void MarkingChecker::prepareKeyStep(QuestionEngine& engine)
{
    QuestionLayout& layout = engine.layout();
    const int n = layout.keyStepFieldCount();
    const std::string entered = n > 0 ? layout.keyStepField(n).text : std::string();
    // Expected answer 1 holds the expected key step's number; anything that is not a whole number
    // becomes 0.
    const int expected = scriptWholeNumber(engine.block().expectedAnswer(1)).value_or(0);
    const KeyStepCheck check = KeyStepCheck::judge(keySteps_.records(), expected, entered);
    keyStepResult_ = check.result;
    keyStepCorrectTitle_ = check.expectedTitle;
    // allCorrect_ takes the plain verdict, while keyStepResult_ keeps the finer grade for
    // keyStepFeedbackApplies.
    allCorrect_ = check.result == KeyStepCheck::Right;
}

// --- Outcomes ---

AnswerText::Normalised MarkingChecker::comparable(const QuestionEngine& engine, const std::string& entered) const
{
    return AnswerText::normalise(entered, engine.stripTrailingZeros(), engine.keepLeadingZeros(), separator());
}

void MarkingChecker::judge(QuestionEngine& engine, int d)
{
    Answer& a = at(d);
    // Each call decides this answer afresh, so every outcome line judges from the same entries.
    a.correct = false;
    a.unitWrong = false;
    const std::string& expected = engine.block().expectedAnswer(d);
    const std::string unit = AnswerText::expectedUnit(expected, separator());
    // Money is recognised by the expected unit, or by the pupil's unit marker with its first
    // character dropped.
    const bool money = judgedAsNumber(engine, a) && (isPounds(unit) || (!a.unit.empty() && isPounds(a.unit.substr(1))));
    // A pounds entry with exactly two digits after the separator never gives the decimal-point
    // note, however it is normalised.
    const bool pence = money && writtenWithPence(a.entered, separator());
    const auto normalised = comparable(engine, a.entered);
    // The entry is overwritten with its normalised form, which patternsMatch and later comparisons
    // then see.
    a.entered = normalised.text;
    if (normalised.pointDropped && !pence)
        adviceDecimalPoint_ = true;

    if (judgedAsNumber(engine, a)) {
        if (AnswerText::addLeadingZero(a.entered, separator()))
            adviceLeadingZero_ = true;
        a.correct = numberOf(expected, separator()) == a.entered;
        if (!unit.empty() && a.unit.empty() && !a.entered.empty()) {
            // Judged as if the pupil had given the unit, but told to write it next time.
            a.unit = (isPounds(unit) ? "<" : ">") + unit;
            adviceUnit_ = true;
        }
        // A unit counts as wrong only when both sides have one and they differ after the marker
        // character; it leaves correct as it is, but patternsMatch and markFields count it as
        // wrong.
        a.unitWrong = !unit.empty() && !a.unit.empty() && a.unit.substr(1) != unit;
    } else if (!a.entered.empty() || a.type == QuestionLayout::Letter) {
        a.correct = a.entered == expected;
    }
}

bool MarkingChecker::patternsMatch(QuestionEngine& engine, const ScriptWords& words, bool& applies)
{
    bool someJudgedWrong = false;
    bool judgedPresent = false;
    bool fixedMatched = false;
    for (int i = 1; i <= engine.block().answerCount; ++i) {
        // Argument 1 holds the marks, so the pattern for answer i is argument i + 1.
        const std::string& q = words.arg(i + 1);
        const Answer& a = answer(i);
        const std::string& expected = engine.block().expectedAnswer(i);
        const bool byNumber = judgedAsNumber(engine, a);
        // "?" judges this answer against its expected value; a wrong one clears the all-correct
        // verdict but does not stop the matching.
        if (q == "?") {
            judgedPresent = true;
            const bool wrong = byNumber ? numberOf(expected, separator()) != a.entered || a.unitWrong : a.entered != expected;
            if (wrong) {
                allCorrect_ = false;
                someJudgedWrong = true;
            }
            continue;
        }
        // A known wrong number is written with a point, as expected answers are; the pupil's entry
        // has the pupil's separator. Words and tiles are compared as they are written.
        const std::string known = AnswerText::expectedInLocale(q, separator());
        const bool matches = byNumber || a.type == QuestionLayout::Picture
                                 ? numberOf(known, separator()) == numberOf(a.entered, separator())
                                 : q == a.entered;
        // Any fixed pattern the entry does not meet rules out this outcome line.
        if (!matches)
            return false;
        fixedMatched = true;
    }
    // "?,7" applies when answer 1 is wrong and answer 2 is 7, but not when answer 1 is right;
    // "7,8" applies whenever both entries match, as no answer is judged.
    applies = someJudgedWrong || (fixedMatched && !judgedPresent);
    return true;
}

bool MarkingChecker::feedbackApplies(QuestionEngine& engine, const ScriptWords& words)
{
    AnswerBlock& block = engine.block();
    // Every outcome line judges all answers afresh, starting from a correct verdict.
    allCorrect_ = true;
    for (int d = 1; d <= block.answerCount; ++d)
        judge(engine, d);

    bool applies = false;
    const bool patterns = words.count > 1;
    if (!patterns) {
        // A line holding only marks is the all-correct outcome.
        applies = allCorrect_ && correctCount(block.answerCount) == block.answerCount;
    } else if (!patternsMatch(engine, words, applies)) {
        return false;
    }
    if (!applies)
        return false;

    const std::string& marks = words.arg(1);
    if (patterns && startsWithE(marks)) {
        // "e2" with 3 of 4 answers correct gives marks "6"; a total of 0 makes the line not apply.
        // A plain marks text is taken as it stands.
        const double each = scriptNumber(marks.substr(1)).value_or(0.0);
        const double worth = each * correctCount(block.answerCount);
        block.answerMarks = marksText(worth);
        return worth != 0;
    }
    block.answerMarks = marks;
    return true;
}

bool MarkingChecker::keyStepFeedbackApplies(QuestionEngine& engine, const ScriptWords& words)
{
    // A line holding only marks applies to the right key step.
    if (words.count <= 1) {
        if (keyStepResult_ != KeyStepCheck::Right)
            return false;
        allCorrect_ = true;
        return true;
    }
    // Arguments 2 and 3 are lower-cased and joined, so "WrongOption,SameGroup" and a missing third
    // argument ("wrongoption,") are both recognised; any other pair never applies.
    const std::string t = cp1252Lower(words.arg(2)) + "," + cp1252Lower(words.arg(3));
    const bool wrongStep = keyStepResult_ == KeyStepCheck::SameGroup || keyStepResult_ == KeyStepCheck::OtherGroup;
    // "samegroup" needs a step from the expected group, while "wronggroup" or no group accepts any
    // wrong step, same group included.
    const bool applies = (t == "wrongoption,samegroup" && keyStepResult_ == KeyStepCheck::SameGroup) ||
                         ((t == "wrongoption," || t == "wrongoption,wronggroup") && wrongStep);
    if (applies)
        engine.block().answerMarks = words.arg(1);
    return applies;
}

bool MarkingChecker::conditionalFeedbackApplies(QuestionEngine&, const ScriptWords& words)
{
    const std::string& which = words.arg(1);
    const auto bar = which.find('|');
    // "n|m" applies when answer n or answer m is wrong; a part that is not a whole number is
    // ignored.
    if (bar != std::string::npos) {
        const auto n = scriptWholeNumber(which.substr(0, bar));
        const auto m = scriptWholeNumber(which.substr(bar + 1));
        return (n && !answer(*n).correct) || (m && !answer(*m).correct);
    }
    const auto n = scriptWholeNumber(which);
    // A single number applies when that answer is wrong, and 0 always applies; text that is no
    // whole number never does.
    return n && (*n == 0 || !answer(*n).correct);
}

bool MarkingChecker::keyStepRight(QuestionEngine&) { return keyStepResult_ == KeyStepCheck::Right; }

void MarkingChecker::convert(QuestionEngine& engine, const std::string& from, const std::string& to)
{
    const AnswerBlock& block = engine.block();
    QuestionLayout& layout = engine.layout();
    // Every block field whose text without cursor equals from becomes to with the cursor space
    // restored, and the matching answer follows; field f is answer f - firstField + 1.
    for (int f = block.firstField; f <= layout.fieldCount(); ++f) {
        QuestionLayout::AnswerField& field = layout.field(f);
        if (withoutCursor(field.text) != from)
            continue;
        field.text = to + " ";
        at(f - block.firstField + 1).entered = to;
    }
}

// --- Closing the block ---

double MarkingChecker::closeBlock(QuestionEngine& engine)
{
    // Each close starts a fresh list of what was shown and lets the hot spots be marked once more.
    shown_.clear();
    hotSpotsMarked_ = false;
    // Measured before marking: marked hot spots no longer belong to the page.
    bottom_ = blockBottom(engine);
    // Notes come in a fixed order, unit, decimal point, leading zero, and before the result; each
    // flag is cleared once shown, so it cannot reach the next block.
    if (adviceUnit_) {
        show(engine, AdviceNotes::kUnit, true);
        adviceUnit_ = false;
    }
    if (adviceDecimalPoint_) {
        show(engine, AdviceNotes::kDecimalPoint, true);
        adviceDecimalPoint_ = false;
    }
    if (adviceLeadingZero_) {
        show(engine, AdviceNotes::kLeadingZero, true);
        adviceLeadingZero_ = false;
    }
    // The result is passed on even when feedbackText is empty; show then lists it without opening
    // a window.
    show(engine, engine.block().feedbackText, false);
    // The marks the applying outcome line wrote; text that is not a number gives 0.
    return scriptNumber(engine.block().answerMarks).value_or(0.0);
}

void MarkingChecker::show(QuestionEngine& engine, const std::string& rawText, bool note)
{
    engine.hideFieldMarker();
    const std::string text = AnswerText::localiseNumbers(rawText, separator());
    // Told at every show while the weight score is 0, notes included.
    if (engine.weightScore() == 0)
        engine.services().prompter->tell(QuestionEngine::kNoWeightScore);

    // A note leaves the verdict of the block as it is for the result that follows.
    const bool savedAllCorrect = allCorrect_;
    const AnswerBlock& block = engine.block();
    // Any wrong answer clears the verdict before the kind is chosen, so such a block shows Wrong;
    // key-step blocks keep the verdict prepareKeyStep set.
    if (!block.keyStepAnswering)
        for (int i = 1; i <= block.answerCount; ++i)
            if (!answer(i).correct)
                allCorrect_ = false;
    const auto kind = note ? FeedbackPresenter::Kind::Note
                           : allCorrect_ ? FeedbackPresenter::Kind::Correct : FeedbackPresenter::Kind::Wrong;

    // Hot spots are plotted once per close through hotSpotsMarked_; while the leading-zero flag is
    // still set, notes leave typed fields for the result to colour.
    if (engine.hotSpotFieldMode())
        markFields(engine);
    else if (engine.hotSpotMode())
        markHotSpots(engine);
    else if (block.keyStepAnswering)
        markKeyStepField(engine);
    else if (!adviceLeadingZero_ || !note)
        markFields(engine);

    shown_.push_back({kind, text});
    if (!text.empty())
        engine.feedback().showResult(kind, text, bottom_);
    // Only the result keeps a lowered verdict; a note restores the saved one.
    if (note)
        allCorrect_ = savedAllCorrect;
}

void MarkingChecker::markFields(QuestionEngine& engine)
{
    const AnswerBlock& block = engine.block();
    QuestionLayout& layout = engine.layout();
    for (int f = block.firstField; f <= layout.fieldCount(); ++f) {
        const int i = f - block.firstField + 1;
        const Answer& a = answer(i);
        QuestionLayout::AnswerField& field = layout.field(f);
        // A right answer with a wrong unit is still coloured wrong; fields past the block's
        // answers read the default answer and are coloured wrong.
        field.colour = a.correct && !a.unitWrong ? kRightColour : kWrongColour;
        // The pupil's entry is replaced by the expected answer and the cursor space.
        field.text = block.expectedAnswer(i) + " ";
        engine.drawField(f);
    }
}

void MarkingChecker::markKeyStepField(QuestionEngine& engine)
{
    QuestionLayout& layout = engine.layout();
    const int n = layout.keyStepFieldCount();
    if (n == 0)
        return;
    QuestionLayout::KeyStepField& field = layout.keyStepField(n);
    field.colour = kRightColour;
    // Only with feedback text and a wrong step does the field show the expected title in the wrong
    // colour; in every other case it keeps its text in the right colour.
    if (!engine.block().feedbackText.empty() && !allCorrect_) {
        field.text = keyStepCorrectTitle_;
        field.colour = kWrongColour;
    }
    engine.drawKeyStepField(n);
}

void MarkingChecker::markHotSpots(QuestionEngine& engine)
{
    // Marking retires the page's hot spots, so a second show in the same close must not mark them
    // again.
    if (hotSpotsMarked_)
        return;
    hotSpotsMarked_ = true;
    const int graphicX = engine.graphicX();
    const auto spots = hotSpotsOfPage(engine);
    const AnswerBlock& block = engine.block();
    // pictures[k] is drawn over the spot's picture when it names one; an empty name draws nothing.
    const auto plot = [&engine](const QuestionEngine::HotSpot* h, int picture) {
        const std::string& name = h->pictures[static_cast<size_t>(picture)];
        if (!name.empty())
            engine.hsPlot(h->picture, name);
    };
    const size_t size = static_cast<size_t>(std::max(engine.multModeSize(), 0));
    if (size > 0) {
        int i = 0;
        for (size_t start = 0; start < spots.size(); start += size) {
            // The expected answer of group i is the 1-based position that should be chosen, read
            // with '.' as it is written in the script.
            const int expected = scriptWholeNumber(numberOf(block.expectedAnswer(++i), '.')).value_or(0);
            for (size_t j = 0; j < size && start + j < spots.size(); ++j) {
                const auto* h = spots[start + j];
                const bool isExpected = static_cast<int>(j + 1) == expected;
                // In a group, a wrongly chosen spot gets picture 2 and each unchosen spot picture
                // 3, with picture 1 drawn over an unchosen expected spot; a rightly chosen spot is
                // left as it is.
                if (h->state != 0 && !isExpected)
                    plot(h, 2);
                else if (h->state == 0)
                    plot(h, 3);
                if (isExpected && h->state == 0)
                    plot(h, 1);
            }
        }
    } else {
        int i = 0;
        for (const auto* h : spots) {
            // Single spots are marked only where choice and expectation differ: a wrongly chosen
            // spot gets picture 2 if it has one, else 0, and a missed spot gets picture 1.
            const bool shouldBeSelected = scriptNumber(numberOf(block.expectedAnswer(++i), '.')).value_or(0) == 1;
            const bool selected = h->state != 0;
            if (selected == shouldBeSelected)
                continue;
            if (selected && !h->pictures[2].empty())
                plot(h, 2);
            else
                plot(h, shouldBeSelected ? 1 : 0);
        }
    }
    // Marked hot spots leave the page, and the graphic position returns to the saved x with y 0.
    engine.retireHotSpots(engine.pages().currentPage());
    engine.setGraphicPosition(graphicX, 0);
}

// The result window is placed from this bottom: the last key-step field's, the lowest picture
// under the page's hot spots, or the layout's last field's; 0 when there is none.
int MarkingChecker::blockBottom(QuestionEngine& engine) const
{
    const AnswerBlock& block = engine.block();
    QuestionLayout& layout = engine.layout();
    if (block.keyStepAnswering) {
        const int n = layout.keyStepFieldCount();
        return n > 0 ? layout.keyStepField(n).rect.bottom : 0;
    }
    if (engine.hotSpotMode() && !engine.hotSpotFieldMode()) {
        int bottom = 0;
        for (const auto* h : hotSpotsOfPage(engine))
            if (const auto* p = engine.pages().picture(h->picture))
                bottom = std::max(bottom, p->y + p->image.height());
        return bottom;
    }
    return layout.fieldCount() >= block.firstField ? layout.field(layout.fieldCount()).rect.bottom : 0;
}
