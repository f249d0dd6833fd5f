/*
 * Answers the question page's tool requests against the main window: whether the equation editor's
 * utility window is visible, and keeping the list of offered key steps in step with the key-steps
 * viewer when that window exists.
 */
#include "app/ProgramQuestionTools.h"
#include "app/frmBackground.h"
#include "tools/OfferedKeySteps.h"
#include "tools/frmFormulae.h"
#include "tools/frmKeyPoints.h"

bool ProgramQuestionTools::equationEditorShowing() const
{
    const QWidget* editor = window_ ? window_->utilityWindow(frmFormulae::kUtility) : nullptr;
    return editor && editor->isVisible();
}

void ProgramQuestionTools::clearKeySteps()
{
    offered_.clear();
    // Utility 3 is the key-steps viewer the factory creates. With no main window or no viewer,
    // only the list is cleared.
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
