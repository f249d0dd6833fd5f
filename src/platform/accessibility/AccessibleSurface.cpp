/*
 * Sends Qt accessibility events for a widget that draws its own content. Each announcement does
 * nothing without a widget or while no assistive client is active.
 */
#include "platform/accessibility/AccessibleSurface.h"
#include <QAccessibleEvent>
#include <QWidget>

void AccessibleSurface::announceFocus(QWidget* widget, int part)
{
    if (!widget || !QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, QAccessible::Focus);
    // A negative part announces focus on the widget itself.
    if (part >= 0)
        event.setChild(part);
    QAccessible::updateAccessibility(&event);
}

void AccessibleSurface::announceChanged(QWidget* widget, int part)
{
    if (!widget || !QAccessible::isActive() || part < 0)
        return;
    QAccessibleEvent name(widget, QAccessible::NameChanged);
    name.setChild(part);
    QAccessible::updateAccessibility(&name);
    QAccessible::State changed;
    // Checked, mixed and disabled are all flagged as changed, so a client rereads each of them for
    // that part.
    changed.checked = changed.checkStateMixed = changed.disabled = true;
    QAccessibleStateChangeEvent state(widget, changed);
    state.setChild(part);
    QAccessible::updateAccessibility(&state);
}

void AccessibleSurface::announceRebuilt(QWidget* widget)
{
    if (!widget || !QAccessible::isActive())
        return;
    QAccessibleEvent event(widget, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}
