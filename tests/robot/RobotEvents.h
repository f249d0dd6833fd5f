#pragma once
// Real mouse and key events as the window system would deliver them: a point in a window goes to
// the widget under it, keys go to the widget with the keyboard focus.
#include <QPoint>
#include <QString>
#include <Qt>

class QWidget;

namespace robot {

// The widget under the point (the window itself when no child is there) and the point in it.
struct EventTarget {
    QWidget* widget;
    QPoint at;
};
EventTarget targetAt(QWidget& window, QPoint at);

void mouseClick(QWidget& window, QPoint at, Qt::MouseButton button = Qt::LeftButton);
void mouseDoubleClick(QWidget& window, QPoint at);
void mouseMove(QWidget& window, QPoint at);
// The widget with the keyboard focus in that window, else the window.
QWidget& keyTarget(QWidget& window);
void keyClick(QWidget& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {});

} // namespace robot
