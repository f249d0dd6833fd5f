#pragma once
#include "questions/EquationEditorTools.h"

class OfferedKeySteps;
class frmBackground;

// The question page's tools: formulas through the program's one equation editor, and the key
// steps a question offers, kept for the key-steps viewer.
class ProgramQuestionTools : public EquationEditorTools {
public:
    ProgramQuestionTools(FormulaEditor& editor, OfferedKeySteps& offered) : EquationEditorTools(editor), offered_(offered) {}
    void setMainWindow(frmBackground* window) { window_ = window; }

    bool equationEditorShowing() const override;
    void clearKeySteps() override;
    void addKeyStep(const std::string& title) override;
    void drawKeySteps() override;

private:
    OfferedKeySteps& offered_;
    frmBackground* window_ = nullptr;
};
