#include "support/QtTestApp.h"
#include <QApplication>

void ensureQtApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "qv-tests";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
}
