#pragma once
#include "platform/accessibility/AccessibleSurface.h"
#include <QWidget>
#include <functional>
#include <string>

// The calculator's display: a transparent, right-aligned line in the display font over the face's
// green panel. It shows the engine's text (number codes drawn as raised digits and the exponent
// gap) and passes the pointer, double-clicks and drops on to the window. Screen readers read it
// as a text.
class CalculatorDisplay : public QWidget, public AccessibleSurface {
    Q_OBJECT
public:
    explicit CalculatorDisplay(QWidget* parent);

    void setDisplayText(const std::string& bytes);
    const std::string& displayText() const { return text_; }

    // AccessibleSurface
    std::vector<AccessiblePart> accessibleParts() const override;
    void doAccessibleAction(int, const QString&) override {}

    std::function<void(Qt::MouseButton)> pressed;
    std::function<void()> draggedWithLeft;
    std::function<void()> leftReleased;
    std::function<void()> doubleClicked;
    std::function<void()> dropped;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::string text_;
};
