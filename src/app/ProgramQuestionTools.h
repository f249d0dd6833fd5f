#pragma once
#include "questions/QuestionTools.h"

class FormulaEditor;
class OfferedKeySteps;
class frmBackground;

// The question page's tools: formulas through the program's one equation editor, and the key
// steps a question offers, kept for the key-steps viewer.
class ProgramQuestionTools : public QuestionTools {
public:
    ProgramQuestionTools(FormulaEditor& editor, OfferedKeySteps& offered) : editor_(editor), offered_(offered) {}
    void setMainWindow(frmBackground* window) { window_ = window; }

    int drawFormula(Surface& surface, int x, int y, const std::string& formula) override;
    void prepareFormulaField(const std::string& formulaText) override;
    void wipeOut() override;
    void setCellCount(int count, int relation, bool relationGiven) override;
    void clearKeySteps() override;
    void addKeyStep(const std::string& title) override;
    void drawKeySteps() override;

private:
    FormulaEditor& editor_;
    OfferedKeySteps& offered_;
    frmBackground* window_ = nullptr;
};
