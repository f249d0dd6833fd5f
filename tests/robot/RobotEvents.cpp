/*
 * Turns a point in a window, or a key, into Qt mouse and key events sent at once to the widget a
 * window system would choose: the child under the point, or the widget with the focus. Each click
 * is a press then a release, and a double click is a full click followed by a double-click event
 * and a second release. Before each later event a QPointer guard checks the window, so no event
 * goes to a window that an earlier event destroyed or hid.
 */
#include "robot/RobotEvents.h"
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace robot {

EventTarget targetAt(QWidget& window, QPoint at)
{
    // childAt finds the deepest visible child under the point, and mapFrom turns window
    // coordinates into that child's; a child at (5,5) in the window gets (10,20) as (5,15).
    QWidget* child = window.childAt(at);
    if (!child)
        return {&window, at};
    return {child, child->mapFrom(&window, at)};
}

namespace {
void sendMouse(QWidget& window, QPoint at, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held)
{
    const EventTarget t = targetAt(window, at);
    // The global position comes from the widget that takes the event. A press carries its button
    // both as the cause and as held; a release holds none.
    QMouseEvent event(type, QPointF(t.at), QPointF(t.widget->mapToGlobal(t.at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(t.widget, &event);
}
} // namespace

void mouseClick(QWidget& window, QPoint at, Qt::MouseButton button)
{
    // The press may close the window (or open a modal one whose loop ends only later): the
    // release goes only to a window that is still there.
    QPointer<QWidget> guard(&window);
    sendMouse(window, at, QEvent::MouseButtonPress, button, button);
    if (guard && guard->isVisible())
        sendMouse(*guard, at, QEvent::MouseButtonRelease, button, Qt::NoButton);
}

void mouseDoubleClick(QWidget& window, QPoint at)
{
    QPointer<QWidget> guard(&window);
    mouseClick(window, at);
    // Each further event is sent only if the window survived the click and every event before it.
    if (guard && guard->isVisible())
        sendMouse(*guard, at, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton);
    if (guard && guard->isVisible())
        sendMouse(*guard, at, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}

void mouseMove(QWidget& window, QPoint at)
{
    sendMouse(window, at, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
}

QWidget& keyTarget(QWidget& window)
{
    QWidget* focus = window.focusWidget();
    // A focus widget that has been hidden falls back to the window.
    return focus && focus->isVisible() ? *focus : window;
}

void keyClick(QWidget& target, int key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    QPointer<QWidget> guard(&target);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(&target, &press);
    // Unlike the mouse, the release is held back only when the press deleted the target, not when
    // it merely hid it.
    if (!guard)
        return;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(guard, &release);
}

} // namespace robot
