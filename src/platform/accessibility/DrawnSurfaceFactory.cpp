/*
 * Registers a Qt accessibility factory, at most once per process, that builds a
 * DrawnSurfaceAccessible for an object that is both a QWidget and an AccessibleSurface. For
 * anything else it returns null, leaving the object to Qt's other factories.
 */
#include "platform/accessibility/DrawnSurfaceFactory.h"
#include "platform/accessibility/AccessibleSurface.h"
#include "platform/accessibility/DrawnSurfaceAccessible.h"
#include <QWidget>

namespace {
QAccessibleInterface* drawnSurfaceFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (auto* surface = dynamic_cast<AccessibleSurface*>(object); widget && surface)
        return new DrawnSurfaceAccessible(widget, surface);
    return nullptr;
}
} // namespace

void installDrawnSurfaceAccessibility()
{
    static bool installed = false;
    // The static flag keeps repeated calls from installing the factory twice.
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(drawnSurfaceFactory);
}
