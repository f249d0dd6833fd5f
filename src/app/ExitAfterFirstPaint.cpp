/*
 * Installs an application-wide event filter at construction and removes it at destruction. The
 * first paint of a widget inheriting the named class queues QCoreApplication::exit(0) on a zero
 * timer.
 */
#include "app/ExitAfterFirstPaint.h"
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

ExitAfterFirstPaint::ExitAfterFirstPaint(QString windowClass) : windowClass_(std::move(windowClass))
{
    QCoreApplication::instance()->installEventFilter(this);
}

ExitAfterFirstPaint::~ExitAfterFirstPaint()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool ExitAfterFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        watched->inherits(windowClass_.toLatin1().constData())) {
        painted_ = true;
        // Queued, so that this paint completes (and reaches the screen) before the loop ends.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    }
    // Returning false lets every paint, including the matching one, go through unchanged.
    return false;
}
