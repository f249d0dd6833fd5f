#include "platform/widgets/QtModalHost.h"
#include <QPointer>
#include <QTimer>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QWidget>

namespace {
// Ends the nested loop when the window hides (closing hides it too).
class HideWatcher : public QObject {
public:
    explicit HideWatcher(QEventLoop& loop) : loop_(loop) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide || e->type() == QEvent::Close)
            loop_.quit();
        return false;
    }

private:
    QEventLoop& loop_;
};
} // namespace

namespace {
// When a modal window closes, the window it belongs to takes the keyboard back (its menus' keys
// work at once), as a window manager would arrange; without one nothing would have it.
void handBackTo(QPointer<QWidget> owner)
{
    if (owner && owner->isVisible() && !QApplication::activeModalWidget())
        owner->activateWindow();
}
} // namespace

void QtModalHost::runModal(QWidget& window)
{
    QPointer<QWidget> owner = window.parentWidget() ? window.parentWidget()->window() : nullptr;
    if (auto* dialog = qobject_cast<QDialog*>(&window)) {
        dialog->exec();
        handBackTo(owner);
        return;
    }
    QEventLoop loop;
    HideWatcher watcher(loop);
    const Qt::WindowModality previous = window.windowModality();
    window.setWindowModality(Qt::ApplicationModal);
    window.installEventFilter(&watcher);
    window.show();
    window.raise();
    window.activateWindow();
    // The window that a modal window closed just before hands the focus back a moment later;
    // asking again once that has happened keeps the keyboard on this window.
    QPointer<QWidget> guard(&window);
    QTimer::singleShot(0, &window, [guard] {
        if (guard && guard->isVisible() && !guard->isActiveWindow())
            guard->activateWindow();
    });
    if (window.isVisible())
        loop.exec();
    window.removeEventFilter(&watcher);
    window.setWindowModality(previous);
    handBackTo(owner);
}
