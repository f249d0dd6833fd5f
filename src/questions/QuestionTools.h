#pragma once
#include <string>

class FormulaEditor;
class Surface;

// The learner tools as the question page drives them: the equation editor draws formulas and takes
// formula fields, the key-steps viewer lists the key steps a question asks for. The defaults stand
// in until those tools exist: a formula is written as its plain text, and the rest does nothing.
class QuestionTools {
public:
    virtual ~QuestionTools() = default;
    // Draws a formula with its top-left at (x, y) and gives its width in pixels.
    virtual int drawFormula(Surface& surface, int x, int y, const std::string& formula);
    // A formula field was made: clear the editor's expression, hand it the question's formula text
    // (not drawn) and put its cursor in the first cell.
    virtual void prepareFormulaField(const std::string& formulaText) { (void)formulaText; }
    // Clears the equation editor (end of a block that used a formula field).
    virtual void wipeOut() {}
    // The editor's grid: cell count and relation position; `relationGiven` when the command named
    // one.
    virtual void setCellCount(int count, int relation, bool relationGiven) { (void)count, (void)relation, (void)relationGiven; }
    // The equation editor that builds the answer of a formula field, if there is one, and whether
    // its window is showing (keys typed on the page reach it only then).
    virtual FormulaEditor* equationEditor() { return nullptr; }
    virtual bool equationEditorShowing() const { return false; }
    virtual void clearKeySteps() {}
    virtual void addKeyStep(const std::string& title) { (void)title; }
    virtual void drawKeySteps() {}
};
