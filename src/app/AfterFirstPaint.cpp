/*
 * Filters every event of the application until the first paint of a matching widget, then unhooks
 * itself and queues the work on a zero timer tied to this object, so destroying it before the
 * timer fires drops the work.
 */
#include "app/AfterFirstPaint.h"
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

AfterFirstPaint::AfterFirstPaint(QString windowClass, std::function<void()> work)
    : windowClass_(std::move(windowClass)), work_(std::move(work))
{
    QCoreApplication::instance()->installEventFilter(this);
}

AfterFirstPaint::~AfterFirstPaint()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event)
{
    // An empty class name matches any widget, and painted_ stops a second match before the filter
    // is gone.
    if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        (windowClass_.isEmpty() || watched->inherits(windowClass_.toLatin1().constData()))) {
        painted_ = true;
        QCoreApplication::instance()->removeEventFilter(this);
        // Queued, so that this paint completes before the work starts.
        QTimer::singleShot(0, this, [this] {
            if (work_)
                work_();
        });
    }
    return false;
}
