#pragma once
#include <QPoint>

class QWidget;

// A left click (or double-click) at a point of a widget, delivered as the mouse events a real
// click makes, for keyboard and assistive-technology commands that must do exactly what the
// click does.
void syntheticClick(QWidget* widget, QPoint at);
void syntheticDoubleClick(QWidget* widget, QPoint at);
