/*
 * Forwards mouse events from a tree's viewport and key presses from the tree itself to optional
 * handlers. Because the tree is its parent, Qt deletes this filter with the tree. Mouse events are
 * always passed on; a key press stops only when its handler returns true.
 */
#include "tools/ToolTreeEvents.h"
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>

ToolTreeEvents::ToolTreeEvents(QTreeWidget& tree, Handlers handlers)
    : QObject(&tree), tree_(tree), viewport_(tree.viewport()), handlers_(std::move(handlers))
{
    // Mouse events arrive at the viewport, not at the tree widget, so the viewport needs its own
    // filter.
    viewport_->installEventFilter(this);
    tree_.installEventFilter(this);
}

bool ToolTreeEvents::eventFilter(QObject* watched, QEvent* event)
{
    // Only addresses are compared: while the tree is being destroyed it is no tree any more, and
    // its events still come here.
    if (watched == viewport_) {
        switch (event->type()) {
        // Each handler is optional; an empty one simply lets the event through.
        case QEvent::MouseButtonPress:
            if (handlers_.press)
                handlers_.press(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseMove:
            if (handlers_.move)
                handlers_.move(static_cast<QMouseEvent*>(event));
            break;
        case QEvent::MouseButtonDblClick:
            if (handlers_.doubleClick)
                handlers_.doubleClick(static_cast<QMouseEvent*>(event)->position().toPoint());
            break;
        case QEvent::MouseButtonRelease:
            if (handlers_.release)
                handlers_.release();
            break;
        default:
            break;
        }
    } else if (watched == &tree_ && event->type() == QEvent::KeyPress && handlers_.keyPress) {
        // The handler's answer is returned directly: true swallows the key, false lets the tree
        // handle it.
        return handlers_.keyPress(static_cast<QKeyEvent*>(event));
    }
    return QObject::eventFilter(watched, event);
}
