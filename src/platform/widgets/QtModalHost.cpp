#include "platform/widgets/QtModalHost.h"
#include <QPointer>
#include <QTimer>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QWidget>
#include <iterator>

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

namespace {
// Keeps the window on the host's list of open windows while its runModal is on the stack.
class OpenWindowEntry {
public:
    OpenWindowEntry(std::vector<QPointer<QWidget>>& open, QWidget& window) : open_(open), window_(&window)
    {
        open_.emplace_back(&window);
    }
    ~OpenWindowEntry()
    {
        // Innermost last: a nested runModal has always returned before this one.
        for (auto it = open_.rbegin(); it != open_.rend(); ++it)
            if (*it == window_ || !*it) {
                open_.erase(std::next(it).base());
                break;
            }
    }
    OpenWindowEntry(const OpenWindowEntry&) = delete;
    OpenWindowEntry& operator=(const OpenWindowEntry&) = delete;

private:
    std::vector<QPointer<QWidget>>& open_;
    QPointer<QWidget> window_;
};
} // namespace

void QtModalHost::runModal(QWidget& window)
{
    OpenWindowEntry entry(open_, window);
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
    // Windows are closed, never deleted, under their own loop; should one be deleted all the
    // same, there is nothing left to restore on it.
    if (guard) {
        window.removeEventFilter(&watcher);
        window.setWindowModality(previous);
    }
    handBackTo(owner);
}

void QtModalHost::closeAll()
{
    const std::vector<QPointer<QWidget>> open = open_;
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (*it && (*it)->isVisible())
            (*it)->close();
}
