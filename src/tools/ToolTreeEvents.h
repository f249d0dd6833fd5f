#pragma once
#include <QObject>
#include <QPoint>
#include <functional>

class QKeyEvent;
class QMouseEvent;
class QTreeWidget;

// The mouse and key events of a tool window's tree (units palette, key-steps viewer), handed to
// the window's own handlers: press, move, double-click (with its position), release, key press.
class ToolTreeEvents : public QObject {
public:
    struct Handlers {
        std::function<void(QMouseEvent*)> press;
        std::function<void(QMouseEvent*)> move;
        std::function<void(QPoint)> doubleClick;
        std::function<void()> release;
        std::function<bool(QKeyEvent*)> keyPress; // true when the key was used
    };
    // Watches the tree and its viewport for as long as the tree lives.
    ToolTreeEvents(QTreeWidget& tree, Handlers handlers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTreeWidget& tree_;
    QObject* const viewport_;   // the tree's viewport, kept from the start
    Handlers handlers_;
};
