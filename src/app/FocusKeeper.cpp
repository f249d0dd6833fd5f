#include "app/FocusKeeper.h"
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <algorithm>

FocusKeeper::FocusKeeper(QWidget& mainWindow, std::function<std::vector<QWidget*>()> docked)
    : QObject(&mainWindow), main_(mainWindow), docked_(std::move(docked))
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget*) { checkSoon(); });
    main_.installEventFilter(this);
    for (const bool forward : {true, false}) {
        auto* action = new QAction(&main_);
        action->setShortcut(forward ? QKeySequence(Qt::Key_F8) : QKeySequence(Qt::SHIFT | Qt::Key_F8));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, forward] { nextDockedWindow(forward); });
        main_.addAction(action);
    }
}

bool FocusKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &main_ && event->type() == QEvent::WindowActivate)
        checkSoon();
    return false;
}

void FocusKeeper::checkSoon()
{
    // Focus changes come in bursts while windows are shown and hidden, and a menu opened from the
    // keyboard passes through a moment with the keyboard nowhere: look once they are over.
    if (checkDue_)
        return;
    checkDue_ = true;
    QTimer::singleShot(kSettleMs, this, [this] {
        checkDue_ = false;
        keepFocus();
    });
}

bool FocusKeeper::usable(const QWidget* widget) const
{
    // Whatever took the keyboard itself (the menu bar while Alt is held, too) is left to it.
    return widget && widget != &main_ && widget->isVisible() && widget->isEnabled() && widget->window() == &main_;
}

void FocusKeeper::keepFocus()
{
    // Dialogs, message boxes, menus and tool windows look after their own keyboard.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget() || !main_.isVisible())
        return;
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<const QMenu*>(w))
            return;
    if (QApplication::activeWindow() && QApplication::activeWindow() != &main_)
        return;
    if (usable(QApplication::focusWidget()))
        return;
    for (QWidget* w : docked_()) {
        if (usable(w) && w->focusPolicy() != Qt::NoFocus) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void FocusKeeper::nextDockedWindow(bool forward)
{
    std::vector<QWidget*> shown = docked_();
    std::erase_if(shown, [this](QWidget* w) { return !usable(w) || w->focusPolicy() == Qt::NoFocus; });
    if (shown.empty())
        return;
    const auto at = std::find(shown.begin(), shown.end(), QApplication::focusWidget());
    const int count = static_cast<int>(shown.size());
    const int position = at == shown.end() ? 0 : (static_cast<int>(at - shown.begin()) + (forward ? 1 : count - 1)) % count;
    shown[static_cast<size_t>(position)]->setFocus(Qt::ShortcutFocusReason);
}
