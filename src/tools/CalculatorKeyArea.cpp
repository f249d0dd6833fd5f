/*
 * Turns mouse presses and releases on one key block into key hits through CalculatorKeyGrid::keyAt
 * and hands them to the callbacks the owner sets; a callback left empty is skipped.
 */
#include "tools/CalculatorKeyArea.h"
#include <QMouseEvent>

CalculatorKeyArea::CalculatorKeyArea(int area, QWidget* parent) : QWidget(parent), area_(area)
{
    const CalculatorArea& a = CalculatorKeyGrid::areas()[static_cast<std::size_t>(area)];
    setObjectName(QString::fromLatin1(a.controlName.data(), static_cast<qsizetype>(a.controlName.size())));
    setGeometry(a.rect());
    // No background is painted, so the face beneath shows through.
    setAttribute(Qt::WA_NoSystemBackground);
}

void CalculatorKeyArea::mousePressEvent(QMouseEvent* event)
{
    lastPosition_ = event->position().toPoint();
    const CalculatorKeyHit hit = CalculatorKeyGrid::keyAt(area_, lastPosition_.x(), lastPosition_.y());
    if (event->button() == Qt::LeftButton) {
        leftDown_ = true;
        if (leftPressed)
            leftPressed(hit);
    } else if (event->button() == Qt::RightButton && rightPressed) {
        rightPressed(hit);
    }
}

void CalculatorKeyArea::mouseMoveEvent(QMouseEvent* event) { lastPosition_ = event->position().toPoint(); }

void CalculatorKeyArea::mouseReleaseEvent(QMouseEvent* event)
{
    // Only a left release that follows a left press here is reported, and only once.
    if (event->button() != Qt::LeftButton || !leftDown_)
        return;
    leftDown_ = false;
    lastPosition_ = event->position().toPoint();
    std::optional<CalculatorKeyHit> hit;
    // A release outside the area gives no hit, so a press can be abandoned by dragging off the
    // area.
    if (rect().contains(lastPosition_))
        hit = CalculatorKeyGrid::keyAt(area_, lastPosition_.x(), lastPosition_.y());
    if (leftReleased)
        leftReleased(hit);
}
