/*
 * Forwards question-page requests to the main window given by setMainWindow. While no window is
 * set, each call does nothing or reports false, except learningPointShowing, which reads the
 * session.
 */
#include "app/MainWindowQuestionLinks.h"
#include "app/frmBackground.h"
#include "core/SessionState.h"
#include <QApplication>
#include <QPointer>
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

// Open means the window reports the utility unavailable (kFalse) while its window exists and is
// visible.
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

void MainWindowQuestionLinks::focusUtility(int utility, bool takeBack)
{
    if (!window_)
        return;
    QWidget* w = window_->utilityWindow(utility);
    if (!w)
        return;
    // Guarded pointers read as null if the focus widget or window is deleted while the utility is
    // raised.
    QPointer<QWidget> hadFocus = QApplication::focusWidget();
    QPointer<QWidget> activeBefore = QApplication::activeWindow();
    w->raise();
    w->activateWindow();
    if (!takeBack)
        return;
    // Goes back to the previously active window, or to the main window when that was none or the
    // utility itself; focus returns only to a widget inside it.
    QWidget* back = activeBefore && activeBefore != w ? activeBefore.data() : window_;
    back->activateWindow();
    if (hadFocus && hadFocus->window() == back)
        hadFocus->setFocus();
}

