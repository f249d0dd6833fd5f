#include "app/frmFloatingWindow.h"
#include "app/Docking.h"
#include "core/ProgramText.h"
#include "core/RunWindows.h"
#include "platform/Cp1252.h"
#include <QCloseEvent>

frmFloatingWindow::frmFloatingWindow(QWidget* owner) : QWidget(owner, Qt::Window)
{
    setWindowTitle(cp1252ToUnicode(getText(58)));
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
    setWindowTitle(what == Holds::Question ? QStringLiteral("Question") : cp1252ToUnicode(getText(58)));
    setAccessibleName(windowTitle());
    w.show();
}

void frmFloatingWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    holds_ = Holds::Nothing;
    emit closed();
}
