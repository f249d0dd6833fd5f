/*
 * Shows one topic's HTML in a frameless pop-up that sizes itself to the text, sits beside a point
 * on the screen and closes on any key or click. The QTextDocument is laid out once in the
 * constructor and painted directly, shifted by the margin. On a release, the position is mapped
 * back into the document to find a link under it; that link's topic goes out through linkActivated
 * after the pop-up has closed.
 */
#include "platform/widgets/HelpViewerPopup.h"
#include "platform/widgets/HelpViewerHtml.h"
#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>
#include <cmath>

HelpViewerPopup::HelpViewerPopup(const QString& html, QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint)
{
    // Closing deletes the widget, so anything holding the pop-up must track it with a guarded
    // pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    document_.setDefaultFont(font());
    document_.setDocumentMargin(0);
    document_.setHtml(html);
    // Fixing the width first lets the document work out its wrapped height. The widget is the text
    // plus a margin on each side, for example 300 + 2*8 = 316 pixels wide.
    document_.setTextWidth(kTextWidth);
    const QSizeF size = document_.size();
    setFixedSize(kTextWidth + 2 * kMargin, static_cast<int>(std::ceil(size.height())) + 2 * kMargin);
    setAccessibleName(tr("Help"));
    setAccessibleDescription(document_.toPlainText());
    setFocusPolicy(Qt::StrongFocus);
}

void HelpViewerPopup::popUpAt(const QPoint& point)
{
    QPoint topLeft = point + QPoint(12, 16);
    if (const QScreen* screen = QGuiApplication::screenAt(point) ? QGuiApplication::screenAt(point)
                                                                  : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Keeps the right edge on the screen; the max keeps the bounds in order when the pop-up is
        // wider than the available area.
        topLeft.setX(std::clamp(topLeft.x(), area.left(), std::max(area.left(), area.right() - width())));
        // When there is no room below, the pop-up flips above the point and is then kept below the
        // top of the screen.
        if (topLeft.y() + height() > area.bottom())
            topLeft.setY(point.y() - height() - 4);
        topLeft.setY(std::max(topLeft.y(), area.top()));
    }
    move(topLeft);
    show();
    activateWindow();
    setFocus();
}

void HelpViewerPopup::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 255, 225));
    painter.setPen(QColor(90, 90, 90));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.translate(kMargin, kMargin);
    document_.drawContents(&painter);
}

void HelpViewerPopup::mousePressEvent(QMouseEvent* event)
{
    // Qt closes a pop-up itself on a press outside it; a press inside waits for the release so
    // that a cross-reference can be followed.
    pressedInside_ = rect().contains(event->position().toPoint());
    if (!pressedInside_)
        close();
}

void HelpViewerPopup::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressedInside_)
        return;
    // Anchors are looked up in document coordinates, which start after the margin, matching the
    // translate in paintEvent.
    const QPointF inDocument = event->position() - QPointF(kMargin, kMargin);
    const int topic = HelpViewerHtml::topicFromLink(document_.documentLayout()->anchorAt(inDocument));
    // The topic is read before closing; the signal still goes out after the close.
    close();
    if (topic != 0)
        emit linkActivated(topic);
}

// Any key closes the pop-up, Escape included; keys never follow a link.
void HelpViewerPopup::keyPressEvent(QKeyEvent*)
{
    close();
}
