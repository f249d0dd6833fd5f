#include "app/frmFloatingWindow.h"
#include "app/Docking.h"
#include "core/ProgramText.h"
#include "core/RunWindows.h"
#include "platform/Cp1252.h"
#include <QCloseEvent>

namespace {
constexpr int kLearningPointCaption = 58;
constexpr int kQuestionCaption = 285;
} // namespace

frmFloatingWindow::frmFloatingWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setWindowTitle(cp1252ToUnicode(getText(kLearningPointCaption)));
    setAccessibleName(windowTitle());
}

void frmFloatingWindow::hold(PresenterPort& presenter, Holds what)
{
    QWidget& w = *presenter.window();
    dockWindow(w, *this, 0, 0);
    // The frame of old took 4 pixels across and 24 down for its borders and caption; here the
    // system draws the frame, so the presenter gets the window to itself.
    setFixedSize(w.size());
    holds_ = what;
    // The caption says what the window holds.
    setWindowTitle(cp1252ToUnicode(getText(what == Holds::Question ? kQuestionCaption : kLearningPointCaption)));
    setAccessibleName(windowTitle());
    w.show();
}

void frmFloatingWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    holds_ = Holds::Nothing;
    emit closed();
}
