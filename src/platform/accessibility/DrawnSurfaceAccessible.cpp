/*
 * Presents a self-drawing widget to Qt accessibility with its real child widgets first, then one
 * child per part its AccessibleSurface reports. Part children are DrawnPartAccessible objects
 * registered in Qt's accessibility cache on first request; their ids sit in children_ by part
 * index and are deleted with this interface. Each lookup (count, hit test, focus, table cells)
 * re-reads the parts from the surface, and that list is empty once the surface's life token has
 * expired. While the surface's role is Table, the table interface maps rows and columns onto
 * parts.
 */
#include "platform/accessibility/DrawnSurfaceAccessible.h"
#include "platform/accessibility/AccessibleSurface.h"
#include "platform/accessibility/DrawnPartAccessible.h"

DrawnSurfaceAccessible::DrawnSurfaceAccessible(QWidget* widget, AccessibleSurface* surface)
    : QAccessibleWidget(widget, surface->accessibleSurfaceRole()), surface_(surface), surfaceLife_(surface->lifeToken())
{
}

std::vector<AccessiblePart> DrawnSurfaceAccessible::parts() const
{
    // surface_ is only dereferenced while the life token lives.
    return surfaceLife_.expired() ? std::vector<AccessiblePart>() : surface_->accessibleParts();
}

int DrawnSurfaceAccessible::focusedPart() const
{
    return surfaceLife_.expired() ? -1 : surface_->focusedAccessiblePart();
}

DrawnSurfaceAccessible::~DrawnSurfaceAccessible()
{
    for (const QAccessible::Id id : children_) {
        // The cache may already have let go of a child while it is being emptied at exit.
        if (QAccessible::accessibleInterface(id))
            QAccessible::deleteAccessibleInterface(id);
    }
}

QAccessible::Role DrawnSurfaceAccessible::role() const
{
    return surfaceLife_.expired() ? QAccessible::Client : surface_->accessibleSurfaceRole();
}

int DrawnSurfaceAccessible::childCount() const
{
    // Real child widgets (a docked window's own controls) come before the drawn parts.
    return QAccessibleWidget::childCount() + static_cast<int>(parts().size());
}

QAccessibleInterface* DrawnSurfaceAccessible::child(int index) const
{
    const int widgets = QAccessibleWidget::childCount();
    if (index < widgets)
        return QAccessibleWidget::child(index);
    // Example: with 2 child widgets, index 5 is part 3.
    const int part = index - widgets;
    if (part < 0 || part >= static_cast<int>(parts().size()))
        return nullptr;
    // children_ grows to cover the part, with 0 marking ids not yet made.
    if (part >= static_cast<int>(children_.size()))
        children_.resize(static_cast<size_t>(part) + 1, 0);
    QAccessible::Id& id = children_[static_cast<size_t>(part)];
    // A child is made again when its id was never set or the cache no longer holds it. A child
    // answers by index, so a slot always stands for whatever part is at that index now.
    if (id == 0 || !QAccessible::accessibleInterface(id))
        id = QAccessible::registerAccessibleInterface(new DrawnPartAccessible(widget(), surface_, part));
    return QAccessible::accessibleInterface(id);
}

int DrawnSurfaceAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (size_t i = 0; i < children_.size(); ++i) {
        // A part child maps back to its position after the widget children; anything not found
        // here is left to the base class.
        if (children_[i] != 0 && QAccessible::accessibleInterface(children_[i]) == child)
            return QAccessibleWidget::childCount() + static_cast<int>(i);
    }
    return QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface* DrawnSurfaceAccessible::childAt(int x, int y) const
{
    if (QAccessibleInterface* w = QAccessibleWidget::childAt(x, y))
        return w;
    // x and y are screen coordinates, while part rects are in widget coordinates.
    const QPoint at = widget()->mapFromGlobal(QPoint(x, y));
    const std::vector<AccessiblePart> shown = parts();
    // Later parts lie on top (a word inside the page's text).
    for (int i = static_cast<int>(shown.size()) - 1; i >= 0; --i) {
        if (shown[static_cast<size_t>(i)].rect.contains(at))
            return child(QAccessibleWidget::childCount() + i);
    }
    return nullptr;
}

QAccessibleInterface* DrawnSurfaceAccessible::focusChild() const
{
    const int part = focusedPart();
    // The drawn focus only counts while the widget itself has keyboard focus.
    if (widget()->hasFocus() && part >= 0)
        return child(QAccessibleWidget::childCount() + part);
    return QAccessibleWidget::focusChild();
}

void* DrawnSurfaceAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface && role() == QAccessible::Table)
        return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* DrawnSurfaceAccessible::cellAt(int row, int column) const
{
    const std::vector<AccessiblePart> shown = parts();
    // The first part matching both row and column wins.
    for (size_t i = 0; i < shown.size(); ++i) {
        if (shown[i].row == row && shown[i].column == column)
            return child(QAccessibleWidget::childCount() + static_cast<int>(i));
    }
    return nullptr;
}

int DrawnSurfaceAccessible::columnCount() const
{
    // The count is one past the largest index, and parts with -1 add nothing. Example: columns 0,
    // 2 and -1 give 3; rowCount works the same way.
    int columns = 0;
    for (const AccessiblePart& part : parts())
        columns = std::max(columns, part.column + 1);
    return columns;
}

int DrawnSurfaceAccessible::rowCount() const
{
    int rows = 0;
    for (const AccessiblePart& part : parts())
        rows = std::max(rows, part.row + 1);
    return rows;
}
