#pragma once
#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <string>

// A left click in the middle of a dialog's button, delivered as the mouse events a pupil makes.
inline void clickButton(QAbstractButton& button)
{
    const QPointF local(button.width() / 2.0, button.height() / 2.0);
    const QPointF global = button.mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &release);
}

// Saves what the window shows under /tmp when QV_SNAPSHOTS is set, for a person to look at.
inline void snapshotIfAsked(QWidget& window, const std::string& name)
{
    if (qEnvironmentVariableIsSet("QV_SNAPSHOTS"))
        window.grab().save(QString::fromStdString("/tmp/" + name + ".png"));
}
