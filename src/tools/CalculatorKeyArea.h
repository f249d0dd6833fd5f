#pragma once
#include "tools/CalculatorKeyGrid.h"
#include <QWidget>
#include <functional>
#include <optional>

// A transparent hit area over one block of keys on the calculator face.
class CalculatorKeyArea : public QWidget {
    Q_OBJECT
public:
    CalculatorKeyArea(int area, QWidget* parent);

    int area() const { return area_; }

    std::function<void(const CalculatorKeyHit&)> leftPressed;
    // The press ended; the hit is the key under the last pointer position, or none when the
    // pointer left the area.
    std::function<void(const std::optional<CalculatorKeyHit>&)> leftReleased;
    std::function<void(const CalculatorKeyHit&)> rightPressed;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int area_;
    QPoint lastPosition_;
    bool leftDown_ = false;
};
