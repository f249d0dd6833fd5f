/*
 * Builds left-button press and release events at a point of a widget and sends them synchronously,
 * in the order a real click makes. A double-click is a full click followed by a double-click event
 * and a second release. Each event passes through a QPointer, so the remaining events are skipped
 * once an earlier one has destroyed the widget.
 */
#include "platform/accessibility/SyntheticClick.h"
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace {
// The widget may go while its click is handled (a button that closes its window).
void send(QPointer<QWidget> widget, QEvent::Type type, QPoint at, Qt::MouseButtons held)
{
    if (!widget)
        return;
    const QPointF local(at);
    // The button is always LeftButton; held is the set still down after the event, so a press
    // carries LeftButton and a release none.
    QMouseEvent event(type, local, widget->mapToGlobal(local), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}
} // namespace

void syntheticClick(QWidget* widget, QPoint at)
{
    const QPointer<QWidget> target(widget);
    send(target, QEvent::MouseButtonPress, at, Qt::LeftButton);
    send(target, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

void syntheticDoubleClick(QWidget* widget, QPoint at)
{
    const QPointer<QWidget> target(widget);
    // target is taken before the first click so the events after it still see the widget going
    // away.
    syntheticClick(widget, at);
    send(target, QEvent::MouseButtonDblClick, at, Qt::LeftButton);
    send(target, QEvent::MouseButtonRelease, at, Qt::NoButton);
}
