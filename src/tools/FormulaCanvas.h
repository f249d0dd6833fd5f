#pragma once
#include <QImage>
#include <QPoint>
#include "platform/accessibility/AccessibleSurface.h"
#include <QWidget>
#include <functional>

// Shows the equation editor's drawing pixel for pixel and hands the pointer to its owner in
// drawing coordinates. While the relation sign is dragged its picture follows the pointer. What
// the drawing holds, for screen readers, comes from its owner (a table of the editor's cells).
class FormulaCanvas : public QWidget, public AccessibleSurface {
    Q_OBJECT
public:
    struct Handlers {
        std::function<void(QMouseEvent*)> press;
        std::function<void(QMouseEvent*)> move;
        std::function<void(QMouseEvent*)> release;
    };

    explicit FormulaCanvas(QWidget* parent, Handlers handlers = {});
    void setHandlers(Handlers handlers) { handlers_ = std::move(handlers); }
    void setImage(const QImage& image);
    // A picture drawn over the image at `at` (the dragged relation sign); a null image hides it.
    void setFloatingPicture(const QImage& picture, QPoint at);

    struct Description {
        QAccessible::Role role = QAccessible::Client;
        std::function<std::vector<AccessiblePart>()> parts;
        std::function<int()> focused;
    };
    void setDescription(Description description) { description_ = std::move(description); }

    // AccessibleSurface
    std::vector<AccessiblePart> accessibleParts() const override;
    void doAccessibleAction(int, const QString&) override {}
    int focusedAccessiblePart() const override { return description_.focused ? description_.focused() : -1; }
    QAccessible::Role accessibleSurfaceRole() const override { return description_.role; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Handlers handlers_;
    Description description_;
    QImage image_;
    QImage floating_;
    QPoint floatingAt_;
};
