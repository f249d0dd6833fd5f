#include "platform/QtProgramExit.h"
#include <QCoreApplication>
#include <QMetaObject>

// Records the request, then queues QCoreApplication::exit so the loop ends only after the current
// handler returns.
void QtProgramExit::requestExit(int code)
{
    RecordingProgramExit::requestExit(code);
    if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [code]() { QCoreApplication::exit(code); }, Qt::QueuedConnection);
}
