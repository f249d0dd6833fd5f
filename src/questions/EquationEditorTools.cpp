/*
 * Passes the question page's formula work straight to the shared formula editor it holds by
 * reference.
 */
#include "questions/EquationEditorTools.h"
#include "platform/graphics/Surface.h"
#include "tools/FormulaEditor.h"

int EquationEditorTools::drawFormula(Surface& surface, int x, int y, const std::string& formula)
{
    // The pen moves first because the editor draws at the surface's current position.
    surface.moveTo(x, y);
    return editor_.setOutput(surface, formula);
}

void EquationEditorTools::prepareFormulaField(const std::string& formulaText)
{
    // The order matters: the old formula is removed, the new text loaded, then focus goes to the
    // first cell.
    editor_.removeE();
    editor_.setExternalData(formulaText, false, false, true);
    editor_.setFocusToFirst();
}

void EquationEditorTools::wipeOut() { editor_.wipeOut(); }

void EquationEditorTools::setCellCount(int count, int relation, bool relationGiven)
{
    editor_.setCellCount(count, relation, relationGiven);
}
