/*
 * Replaces the toolbar extension arrow with two chevrons painted in code, in the widget's text
 * colour. Every other standard icon comes from the wrapped style.
 */
#include "app/ProgramStyle.h"
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

namespace {
// ">>" in the text colour, at `side` pixels.
QPixmap moreMenusArrow(int side, const QColor& colour)
{
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, side / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The drawing uses a 16-unit grid. At side 16, each chevron starts at x 3 or x 8, reaches 4
    // pixels right at mid-height, spans y 4 to 12, and is stroked with a 2-pixel pen.
    const double unit = side / 16.0;
    for (double left : {3.0, 8.0}) {
        QPainterPath chevron;
        chevron.moveTo(left * unit, 4 * unit);
        chevron.lineTo((left + 4) * unit, 8 * unit);
        chevron.lineTo(left * unit, 12 * unit);
        painter.drawPath(chevron);
    }
    return pixmap;
}
} // namespace

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // The widget's own palette is used when one is passed, else the style's standard palette. Two
    // sizes let QIcon choose the closer one when it scales.
    const QColor colour = (widget ? widget->palette() : standardPalette()).color(QPalette::WindowText);
    QIcon arrow;
    for (int side : {16, 32})
        arrow.addPixmap(moreMenusArrow(side, colour));
    return arrow;
}
