/*
 * Exposes one drawn part of an AccessibleSurface to Qt accessibility as a leaf interface that
 * holds only the widget, the surface, a life token and an index. Every query goes through current,
 * which asks the surface for its whole part list at that moment and copies out the entry at the
 * index. When the widget is gone, the life token has expired or the index is past the end, queries
 * give empty text, NoRole, an invisible state or no interface. Actions and focus requests go back
 * to the surface by index.
 */
#include "platform/accessibility/DrawnPartAccessible.h"
#include "platform/accessibility/AccessibleSurface.h"
#include <algorithm>

DrawnPartAccessible::DrawnPartAccessible(QWidget* widget, AccessibleSurface* surface, int index)
    : widget_(widget), surface_(surface), surfaceLife_(surface->lifeToken()), index_(index)
{
}

// surface_ is a raw pointer, so it is only dereferenced after the QPointer and the weak life token
// both pass. Example: the parts shrink from 5 to 3 while an interface for index 4 lives, and the
// range check returns false.
bool DrawnPartAccessible::current(AccessiblePart& part) const
{
    if (!widget_ || surfaceLife_.expired())
        return false;
    const std::vector<AccessiblePart> parts = surface_->accessibleParts();
    if (index_ < 0 || index_ >= static_cast<int>(parts.size()))
        return false;
    part = parts[static_cast<size_t>(index_)];
    return true;
}

bool DrawnPartAccessible::isValid() const
{
    AccessiblePart part;
    return current(part);
}

QWindow* DrawnPartAccessible::window() const
{
    return widget_ ? widget_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* DrawnPartAccessible::parent() const
{
    return widget_ ? QAccessible::queryAccessibleInterface(widget_) : nullptr;
}

QString DrawnPartAccessible::text(QAccessible::Text t) const
{
    AccessiblePart part;
    if (!current(part))
        return {};
    switch (t) {
    case QAccessible::Name:
        return part.name;
    case QAccessible::Description:
        return part.description;
    case QAccessible::Value:
        return part.role == QAccessible::EditableText ? part.text : QString();
    default:
        return {};
    }
}

QRect DrawnPartAccessible::rect() const
{
    AccessiblePart part;
    if (!current(part))
        return {};
    // part.rect is in widget coordinates; only its top-left corner is mapped to screen
    // coordinates, and the size is kept.
    return QRect(widget_->mapToGlobal(part.rect.topLeft()), part.rect.size());
}

QAccessible::Role DrawnPartAccessible::role() const
{
    AccessiblePart part;
    return current(part) ? part.role : QAccessible::NoRole;
}

QAccessible::State DrawnPartAccessible::state() const
{
    AccessiblePart part;
    // A part that no longer exists reports a state with only invisible set.
    if (!current(part)) {
        QAccessible::State gone;
        gone.invisible = true;
        return gone;
    }
    QAccessible::State s = part.state;
    if (!widget_->isVisible())
        s.invisible = true;
    // A part with any action or with editable text counts as focusable even when the surface did
    // not mark it so.
    s.focusable = s.focusable || !part.actions.isEmpty() || part.role == QAccessible::EditableText;
    // The surface's own focused flag is replaced: a part is focused only while the widget has
    // keyboard focus and the surface names this index as its focused part.
    s.focused = widget_->hasFocus() && surface_->focusedAccessiblePart() == index_;
    return s;
}

void* DrawnPartAccessible::interface_cast(QAccessible::InterfaceType type)
{
    AccessiblePart part;
    if (!current(part))
        return nullptr;
    // The action interface is offered for any live part, the text interface only when
    // part.hasText(), and the table cell interface only for parts whose row is 0 or more.
    switch (type) {
    case QAccessible::ActionInterface:
        return static_cast<QAccessibleActionInterface*>(this);
    case QAccessible::TextInterface:
        return part.hasText() ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    case QAccessible::TableCellInterface:
        return part.row >= 0 ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    default:
        return nullptr;
    }
}

QStringList DrawnPartAccessible::actionNames() const
{
    AccessiblePart part;
    if (!current(part))
        return {};
    QStringList names = part.actions;
    // Whatever the keyboard can reach, a screen reader can move the keyboard to.
    if (state().focusable && widget_->focusPolicy() != Qt::NoFocus)
        names << QAccessibleActionInterface::setFocusAction();
    return names;
}

void DrawnPartAccessible::doAction(const QString& actionName)
{
    // Only names that actionNames lists now are accepted, and that list is empty for a dead part,
    // so widget_ and surface_ are live below.
    if (!actionNames().contains(actionName))
        return;
    // For setFocus the window is activated and focus moved before the surface hears the action, so
    // the surface already sees its widget focused.
    if (actionName == QAccessibleActionInterface::setFocusAction()) {
        widget_->activateWindow();
        widget_->setFocus(Qt::OtherFocusReason);
    }
    surface_->doAccessibleAction(index_, actionName);
}

QString DrawnPartAccessible::fullText() const
{
    AccessiblePart part;
    return current(part) ? part.text : QString();
}

// The text is read-only, so the caret is reported at its end.
int DrawnPartAccessible::cursorPosition() const { return characterCount(); }

QString DrawnPartAccessible::text(int startOffset, int endOffset) const
{
    const QString all = fullText();
    // A negative or too large end means the end of the text. Example: with text "abc", text(-2,
    // 10) uses end 3 and start 0 and gives "abc"; text(5, 2) clamps start to 2 and gives "".
    if (endOffset < 0 || endOffset > all.size())
        endOffset = static_cast<int>(all.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return all.mid(startOffset, endOffset - startOffset);
}

int DrawnPartAccessible::characterCount() const { return static_cast<int>(fullText().size()); }

QString DrawnPartAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = std::max(offset, characterCount());
    return {};
}

int DrawnPartAccessible::columnIndex() const
{
    AccessiblePart part;
    return current(part) ? part.column : -1;
}

int DrawnPartAccessible::rowIndex() const
{
    AccessiblePart part;
    return current(part) ? part.row : -1;
}
