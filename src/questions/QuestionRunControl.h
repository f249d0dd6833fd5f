#pragma once
#include <string>

// What the question page asks of the main window: moving the run on, the learning point behind
// the question and the utility windows (0 calculator, 2 equation editor, 3 key-steps viewer). The
// main window implements it; the defaults do nothing, which is what a question shown on its own
// (the course tool, tests) needs.
class QuestionRunControl {
public:
    static constexpr int kCalculator = 0;
    static constexpr int kEquationEditor = 2;
    static constexpr int kKeyStepsViewer = 3;

    virtual ~QuestionRunControl() = default;
    // The run control's step; the question page calls it with "Q" when the pupil asks for what
    // follows a finished question.
    virtual void executeProgram(const std::string& from) { (void)from; }
    virtual void closeGeneralUtils() {}
    virtual void showLPForQ() {}
    // Whether a learning point is showing beside the question.
    virtual bool learningPointShowing() const { return false; }
    virtual bool utilityOpen(int utility) const { (void)utility; return false; }
    // The utilities bar's toggle: opens the utility window.
    virtual void openUtility(int utility) { (void)utility; }
    // Gives an open utility window the focus, which brings it to the front; with takeBack the
    // window that had the focus gets it back at once, so the pupil's typing still reaches the page.
    virtual void focusUtility(int utility, bool takeBack) { (void)utility; (void)takeBack; }
};
