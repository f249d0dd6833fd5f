/*
 * Draws the calculator's text on a transparent widget and hands pointer and drop events to
 * callbacks that the owning window sets. setDisplayText is the only way the text changes, and it
 * also updates the accessible name and notifies screen readers. Any callback left unset is
 * skipped.
 */
#include "tools/CalculatorDisplay.h"
#include "platform/graphics/DisplayText.h"
#include "platform/graphics/ProgramFonts.h"
#include "tools/ToolDrag.h"
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>
#include <QPainter>

CalculatorDisplay::CalculatorDisplay(QWidget* parent) : QWidget(parent)
{
    setObjectName("display");
    setAttribute(Qt::WA_TranslucentBackground);
    setAcceptDrops(true);
    setFont(ProgramFonts::font(FontChoice{}));
}

void CalculatorDisplay::setDisplayText(const std::string& bytes)
{
    // An unchanged text returns here, so repeated updates neither repaint nor announce again to
    // screen readers.
    if (bytes == text_)
        return;
    text_ = bytes;
    setAccessibleName(DisplayText::toUnicode(text_));
    // Part 0 is the only part that accessibleParts reports.
    AccessibleSurface::announceChanged(this, 0);
    update();
}

std::vector<AccessiblePart> CalculatorDisplay::accessibleParts() const
{
    const QString shown = DisplayText::toUnicode(text_).trimmed();
    // One read-only static text covers the whole widget, and the spaces around it are trimmed from
    // what is read.
    AccessiblePart text{QAccessible::StaticText, shown, {}, shown, rect()};
    text.state.readOnly = true;
    return {text};
}

void CalculatorDisplay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(Qt::black);
    painter.drawText(rect(), Qt::AlignRight | Qt::AlignVCenter, DisplayText::toUnicode(text_));
}

void CalculatorDisplay::mousePressEvent(QMouseEvent* event)
{
    if (pressed)
        pressed(event->button());
}

void CalculatorDisplay::mouseMoveEvent(QMouseEvent* event)
{
    // A drag is reported only while the left button is held.
    if ((event->buttons() & Qt::LeftButton) && draggedWithLeft)
        draggedWithLeft();
}

void CalculatorDisplay::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && leftReleased)
        leftReleased();
}

void CalculatorDisplay::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && doubleClicked)
        doubleClicked();
}

void CalculatorDisplay::dragEnterEvent(QDragEnterEvent* event)
{
    if (ToolDrag::carriesToolValue(event->mimeData()))
        event->acceptProposedAction();
}

void CalculatorDisplay::dragMoveEvent(QDragMoveEvent* event)
{
    if (ToolDrag::carriesToolValue(event->mimeData()))
        event->acceptProposedAction();
}

void CalculatorDisplay::dropEvent(QDropEvent* event)
{
    event->acceptProposedAction();
    ToolDrag::adoptDroppedPayload(event->mimeData());
    if (dropped)
        dropped();
}
