/*
 * Takes every answer block as answered right. The entries are snapshotted from the block's fields,
 * only an outcome of at most one word applies and it supplies the marks, and closing the block
 * returns those marks and shows any collected feedback as correct below the lowest field.
 */
#include "questions/AcceptingAnswerChecker.h"
#include "course/ScriptNumbers.h"
#include "course/ScriptWords.h"
#include "questions/AnswerText.h"
#include "questions/FeedbackPresenter.h"
#include "questions/QuestionEngine.h"

using AnswerText::withoutCursor;

void AcceptingAnswerChecker::prepareEntries(QuestionEngine& engine)
{
    // Fields run from the block's first field to the layout's last field, so entered_[0] holds
    // field firstField.
    entered_.clear();
    const AnswerBlock& block = engine.block();
    for (int n = block.firstField; n <= engine.layout().fieldCount(); ++n)
        entered_.push_back(withoutCursor(engine.layout().field(n).text));
}

bool AcceptingAnswerChecker::feedbackApplies(QuestionEngine& engine, const ScriptWords& words)
{
    // An outcome of more than one word never applies here; otherwise word 1 becomes the block's
    // marks.
    if (words.count > 1)
        return false;
    engine.block().answerMarks = words.arg(1);
    return true;
}

bool AcceptingAnswerChecker::keyStepFeedbackApplies(QuestionEngine&, const ScriptWords& words)
{
    return words.count <= 1;
}

bool AcceptingAnswerChecker::conditionalFeedbackApplies(QuestionEngine&, const ScriptWords&) { return false; }

bool AcceptingAnswerChecker::keyStepRight(QuestionEngine&) { return true; }

void AcceptingAnswerChecker::convert(QuestionEngine& engine, const std::string& from, const std::string& to)
{
    const AnswerBlock& block = engine.block();
    for (int n = block.firstField; n <= engine.layout().fieldCount(); ++n) {
        QuestionLayout::AnswerField& field = engine.layout().field(n);
        // A field whose text, without its cursor space, equals from is rewritten as to plus a
        // cursor space. The matching entry changes only if it has already been prepared.
        if (withoutCursor(field.text) != from)
            continue;
        field.text = to + " ";
        const auto i = static_cast<size_t>(n - block.firstField);
        if (i < entered_.size())
            entered_[i] = to;
    }
}

double AcceptingAnswerChecker::closeBlock(QuestionEngine& engine)
{
    const AnswerBlock& block = engine.block();
    int bottom = 0;
    for (int n = block.firstField; n <= engine.layout().fieldCount(); ++n)
        bottom = std::max(bottom, engine.layout().field(n).rect.bottom);
    if (!block.feedbackText.empty())
        engine.feedback().showResult(FeedbackPresenter::Kind::Correct, block.feedbackText, bottom);
    // When scriptNumber yields no value, the block adds 0.
    return scriptNumber(block.answerMarks).value_or(0.0);
}
