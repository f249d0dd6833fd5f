/*
 * Paints a ready-made image at its own fixed size, with an optional floating picture drawn over
 * it. It passes mouse presses, moves and releases to callbacks supplied by the owner, and answers
 * accessibility queries through the owner's description callbacks.
 */
#include "tools/FormulaCanvas.h"
#include <QMouseEvent>
#include <QPainter>

FormulaCanvas::FormulaCanvas(QWidget* parent, Handlers handlers) : QWidget(parent), handlers_(std::move(handlers))
{
    // No background erase is needed, because setImage fixes the widget to the image's size and
    // paintEvent then covers it completely.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void FormulaCanvas::setImage(const QImage& image)
{
    image_ = image;
    setFixedSize(image_.size());
    update();
}

void FormulaCanvas::setFloatingPicture(const QImage& picture, QPoint at)
{
    floating_ = picture;
    floatingAt_ = at;
    update();
}

void FormulaCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
    // The floating picture is drawn after the image, so it lies on top of it.
    if (!floating_.isNull())
        painter.drawImage(floatingAt_, floating_);
}

void FormulaCanvas::mousePressEvent(QMouseEvent* event)
{
    // Without a handler, the event is simply dropped here.
    if (handlers_.press)
        handlers_.press(event);
}

void FormulaCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (handlers_.move)
        handlers_.move(event);
}

void FormulaCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (handlers_.release)
        handlers_.release(event);
}

std::vector<AccessiblePart> FormulaCanvas::accessibleParts() const
{
    return description_.parts ? description_.parts() : std::vector<AccessiblePart>();
}
