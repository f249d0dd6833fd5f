#include "app/ProgramQuestionTools.h"
#include "app/frmBackground.h"
#include "platform/graphics/Surface.h"
#include "tools/FormulaEditor.h"
#include "tools/OfferedKeySteps.h"
#include "tools/frmKeyPoints.h"

int ProgramQuestionTools::drawFormula(Surface& surface, int x, int y, const std::string& formula)
{
    surface.moveTo(x, y);
    return editor_.setOutput(surface, formula);
}

void ProgramQuestionTools::prepareFormulaField(const std::string& formulaText)
{
    editor_.removeE();
    editor_.setExternalData(formulaText, false, false, true);
    editor_.setFocusToFirst();
}

void ProgramQuestionTools::wipeOut() { editor_.wipeOut(); }

void ProgramQuestionTools::setCellCount(int count, int relation, bool relationGiven)
{
    editor_.setCellCount(count, relation, relationGiven);
}

void ProgramQuestionTools::clearKeySteps()
{
    offered_.clear();
    if (auto* viewer = window_ ? dynamic_cast<frmKeyPoints*>(window_->utilityWindow(3)) : nullptr)
        viewer->clearTree();
}

// The viewer lists the same offered key steps, open or not.
void ProgramQuestionTools::addKeyStep(const std::string& title) { offered_.add(title); }

void ProgramQuestionTools::drawKeySteps()
{
    if (auto* viewer = window_ ? dynamic_cast<frmKeyPoints*>(window_->utilityWindow(3)) : nullptr)
        viewer->drawTheTree(true);
}
