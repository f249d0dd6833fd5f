/*
 * Builds real Qt mouse and key events and delivers them at once with QApplication::sendEvent.
 * receiverAt picks the deepest child under a window point and rewrites the point into that child's
 * coordinates, so each mouse helper hits what a real pointer would. press, release, click and
 * doubleClick build on one another in the order a real button produces, and key sends a press and
 * then a release.
 */
#pragma once
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <string_view>

// Real input events for the tool windows, delivered to the child a pointer at that spot would hit.
namespace ToolWindowEvents {

inline QWidget* receiverAt(QWidget* window, QPoint& pos)
{
    QWidget* child = window->childAt(pos);
    if (!child)
        return window;
    // The point is rewritten in place, so after this call it is local to the returned child, not
    // to the window.
    pos = child->mapFrom(window, pos);
    return child;
}

inline void mouse(QWidget* target, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held)
{
    // The event carries the local point and its screen position; sendEvent returns only after the
    // widget has handled it.
    QMouseEvent event(type, QPointF(pos), QPointF(target->mapToGlobal(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

inline void press(QWidget* window, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget* target = receiverAt(window, at);
    mouse(target, QEvent::MouseButtonPress, at, button, button);
}

inline void release(QWidget* window, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    QWidget* target = receiverAt(window, at);
    // A release reports no buttons still held, as a real release does.
    mouse(target, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

inline void click(QWidget* window, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    press(window, at, button);
    release(window, at, button);
}

inline void doubleClick(QWidget* window, QPoint at)
{
    click(window, at);
    // click took its own copy of the point, so this call maps the window point again for the
    // double-click events.
    QWidget* target = receiverAt(window, at);
    mouse(target, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    mouse(target, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

inline void key(QWidget* target, int qtKey, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The text is what the widget sees as typed; callers may pass key code 0 and rely on the text
    // alone.
    QKeyEvent pressEvent(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(target, &pressEvent);
    QKeyEvent releaseEvent(QEvent::KeyRelease, qtKey, modifiers, text);
    QApplication::sendEvent(target, &releaseEvent);
}

}
