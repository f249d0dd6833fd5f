#include "app/MainWindowQuestionLinks.h"
#include "app/frmBackground.h"
#include "core/SessionState.h"
#include <QWidget>

void MainWindowQuestionLinks::executeProgram(const std::string& from)
{
    if (window_)
        window_->executeProgram(from);
}

void MainWindowQuestionLinks::closeGeneralUtils()
{
    if (window_)
        window_->closeGeneralUtils();
}

void MainWindowQuestionLinks::showLPForQ()
{
    if (window_)
        window_->showLPForQ();
}

bool MainWindowQuestionLinks::learningPointShowing() const { return session().lpShown == kTrue; }

bool MainWindowQuestionLinks::utilityOpen(int utility) const
{
    return window_ && window_->utilityAvailable(utility) == kFalse && window_->utilityWindow(utility) &&
           window_->utilityWindow(utility)->isVisible();
}

void MainWindowQuestionLinks::openUtility(int utility)
{
    if (window_ && window_->utilityAvailable(utility) == kTrue)
        window_->utilityToggle(utility);
}

void MainWindowQuestionLinks::focusUtility(int utility)
{
    if (!window_)
        return;
    if (QWidget* w = window_->utilityWindow(utility)) {
        w->raise();
        w->activateWindow();
    }
}

