#pragma once
#include "questions/AnswerChecker.h"
#include <string>
#include <vector>

// The checker a question runs with until answers are marked: every block is taken as entered.
// An outcome with marks only (the all-right outcome) applies, outcomes that describe wrong answers
// never do, and closing a block adds its marks and shows its feedback text, if any, as a correct
// result through the question's FeedbackPresenter.
class AcceptingAnswerChecker : public AnswerChecker {
public:
    void prepareEntries(QuestionEngine& engine) override;
    bool feedbackApplies(QuestionEngine& engine, const ScriptWords& words) override;
    bool keyStepFeedbackApplies(QuestionEngine& engine, const ScriptWords& words) override;
    bool conditionalFeedbackApplies(QuestionEngine& engine, const ScriptWords& words) override;
    bool keyStepRight(QuestionEngine& engine) override;
    void convert(QuestionEngine& engine, const std::string& from, const std::string& to) override;
    double closeBlock(QuestionEngine& engine) override;

    // The entries of the block as last prepared: each field's text without its cursor space.
    const std::vector<std::string>& entered() const { return entered_; }

private:
    std::vector<std::string> entered_;
};
