#pragma once
#include "platform/accessibility/AccessiblePart.h"
#include <QAccessible>
#include <memory>
#include <vector>

class QWidget;

// A widget that draws its content itself says here what it shows, so that screen readers see
// the same lines, buttons and fields as the pupil. The accessible factory gives every such widget
// a DrawnSurfaceAccessible whose children are these parts, in the order given: keep the order
// stable (fixed parts first) so that a part keeps its place while the content grows.
class AccessibleSurface {
public:
    virtual ~AccessibleSurface() = default;

    virtual std::vector<AccessiblePart> accessibleParts() const = 0;
    // Carries out a part's action (one of the names in its `actions`).
    virtual void doAccessibleAction(int part, const QString& action) = 0;
    // The part that has the keyboard within the widget; -1 for none.
    virtual int focusedAccessiblePart() const { return -1; }
    // The widget's own role: a client area unless it is a list, a table and the like.
    virtual QAccessible::Role accessibleSurfaceRole() const { return QAccessible::Client; }

    // Tells assistive technology that a part now has the keyboard (it is read out).
    static void announceFocus(QWidget* widget, int part);
    // Tells assistive technology that a part's name, state or text changed.
    static void announceChanged(QWidget* widget, int part);
    // The parts came and went (a new page, a new level).
    static void announceRebuilt(QWidget* widget);

    // Expires when this object goes, before the widget's own destruction is over: the accessible
    // interfaces ask it before they call back.
    std::weak_ptr<const int> lifeToken() const { return life_; }

private:
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};
