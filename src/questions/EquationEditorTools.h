#pragma once
#include "questions/QuestionTools.h"

class FormulaEditor;

// The question page's formula work done by the equation editor: formulas drawn from their raw
// data, formula fields prepared, the grid set and cleared by the script.
class EquationEditorTools : public QuestionTools {
public:
    explicit EquationEditorTools(FormulaEditor& editor) : editor_(editor) {}

    int drawFormula(Surface& surface, int x, int y, const std::string& formula) override;
    void prepareFormulaField(const std::string& formulaText) override;
    void wipeOut() override;
    void setCellCount(int count, int relation, bool relationGiven) override;
    FormulaEditor* equationEditor() override { return &editor_; }

protected:
    FormulaEditor& editor_;
};
