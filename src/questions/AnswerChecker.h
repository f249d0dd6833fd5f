#pragma once
#include <string>

class QuestionEngine;
struct ScriptWords;

// Judges answer blocks. The engine reads the script and keeps the block (AnswerBlock); the checker
// turns the pupil's entries into answers, decides which outcome applies and shows the result when
// the block closes.
class AnswerChecker {
public:
    virtual ~AnswerChecker() = default;
    // The pupil submitted the block: prepare the entries and apply what an empty submission costs.
    virtual void submitted(QuestionEngine& engine) { prepareEntries(engine); }
    // The pupil submitted the block, or an "@answer"/"@keypointanswer" inside the block's outcome
    // part declared another set of expected answers: prepare the entries for comparison.
    virtual void prepareEntries(QuestionEngine& engine) = 0;
    // "@feedback" and "@keypointfeedback": whether the outcome applies. When it does, the checker
    // sets the block's answerMarks and the engine collects the text lines that follow.
    virtual bool feedbackApplies(QuestionEngine& engine, const ScriptWords& words) = 0;
    virtual bool keyStepFeedbackApplies(QuestionEngine& engine, const ScriptWords& words) = 0;
    // "@feedbackc": whether its text joins the feedback being collected.
    virtual bool conditionalFeedbackApplies(QuestionEngine& engine, const ScriptWords& words) = 0;
    // "@fbmgoto" in a key-step block: whether the key step given was the expected one.
    virtual bool keyStepRight(QuestionEngine& engine) = 0;
    // "@convert a, b".
    virtual void convert(QuestionEngine& engine, const std::string& from, const std::string& to) = 0;
    // The block closes ("@newpage", "@question", end of script): notes, marked fields and the
    // result window. Gives the marks the block adds to the question's score.
    virtual double closeBlock(QuestionEngine& engine) = 0;
};
