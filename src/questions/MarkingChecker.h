#pragma once
#include "questions/AnswerChecker.h"
#include "questions/AnswerText.h"
#include "questions/FeedbackPresenter.h"
#include <cstdint>
#include <string>
#include <vector>

class KeyStepTable;
class QuestionEngine;

// Marks answer blocks: turns the entries into comparable answers, decides which outcome of the
// script applies and, when the block closes, shows the advice notes and the result, colours the
// fields and gives the block's marks. It keeps verdicts only; the feedback windows choose how a
// verdict looks.
class MarkingChecker : public AnswerChecker {
public:
    static constexpr std::uint32_t kRightColour = 0xBBEFBB;
    static constexpr std::uint32_t kWrongColour = 0xAFAFFF;

    // One answer of the block as last prepared and judged.
    struct Answer {
        std::string entered;   // enteredAnswers: the comparable form of the entry
        std::string unit;      // enteredUnits: "<" or ">" and the symbol, or empty
        int type = 0;          // the field type it is judged as
        bool correct = false;
        bool unitWrong = false;
    };
    // What the pupil was shown when a block closed, in order: notes, then the result (a result
    // with an empty text shows no window, but is listed so the verdict can be read).
    struct Shown {
        FeedbackPresenter::Kind kind;
        std::string text;
    };

    // `keySteps` is the table key-step blocks are judged against; by default the program's.
    MarkingChecker();
    explicit MarkingChecker(const KeyStepTable& keySteps);

    void submitted(QuestionEngine& engine) override;
    void prepareEntries(QuestionEngine& engine) override;
    bool feedbackApplies(QuestionEngine& engine, const ScriptWords& words) override;
    bool keyStepFeedbackApplies(QuestionEngine& engine, const ScriptWords& words) override;
    bool conditionalFeedbackApplies(QuestionEngine& engine, const ScriptWords& words) override;
    bool keyStepRight(QuestionEngine& engine) override;
    void convert(QuestionEngine& engine, const std::string& from, const std::string& to) override;
    double closeBlock(QuestionEngine& engine) override;

    // --- Verdicts, for the course tool and tests ---
    const std::vector<Answer>& answers() const { return answers_; }
    // Answer i (1-based); an empty answer outside the block.
    const Answer& answer(int i) const;
    bool allCorrect() const { return allCorrect_; }
    int keyStepResult() const { return keyStepResult_; }
    const std::string& keyStepCorrectTitle() const { return keyStepCorrectTitle_; }
    bool adviceUnit() const { return adviceUnit_; }
    bool adviceDecimalPoint() const { return adviceDecimalPoint_; }
    bool adviceLeadingZero() const { return adviceLeadingZero_; }
    // What the last closed block showed.
    const std::vector<Shown>& lastShown() const { return shown_; }

private:
    const KeyStepTable& keySteps_;
    std::vector<Answer> answers_;
    bool allCorrect_ = true;
    int keyStepResult_ = 0;
    std::string keyStepCorrectTitle_;
    bool adviceUnit_ = false;
    bool adviceDecimalPoint_ = false;
    bool adviceLeadingZero_ = false;
    bool hotSpotsMarked_ = false;
    int bottom_ = 0;
    std::vector<Shown> shown_;

    Answer& at(int i);
    bool judgedAsNumber(const QuestionEngine& engine, const Answer& a) const;
    void prepareTyped(QuestionEngine& engine);
    void prepareHotSpots(QuestionEngine& engine);
    void prepareKeyStep(QuestionEngine& engine);
    void resolveAnswerGroups(QuestionEngine& engine);
    // An entry in the form it is compared in: trailing zeros, "0." and leading zeros as the
    // question's options say. Single answers and answer groups compare the same form.
    AnswerText::Normalised comparable(const QuestionEngine& engine, const std::string& entered) const;
    void judge(QuestionEngine& engine, int d);
    bool patternsMatch(QuestionEngine& engine, const ScriptWords& words, bool& applies);
    int correctCount(int answerCount) const;

    void show(QuestionEngine& engine, const std::string& text, bool note);
    void markFields(QuestionEngine& engine);
    void markKeyStepField(QuestionEngine& engine);
    void markHotSpots(QuestionEngine& engine);
    int blockBottom(QuestionEngine& engine) const;
};
