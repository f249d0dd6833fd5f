#include "support/QtTestApp.h"
#include "platform/accessibility/DrawnSurfaceFactory.h"
#include <QApplication>
#include <gtest/gtest.h>

namespace {
QApplication* application = nullptr;

// The application goes before the program's static objects do: ended any later, Qt's own
// thread-local font cache is already gone and the end of the test program crashes.
class ApplicationCloser : public ::testing::Environment {
public:
    void TearDown() override
    {
        delete application;
        application = nullptr;
    }
};
} // namespace

void ensureQtApplication()
{
    if (QApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "qv-tests";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(argc, argv);
    installDrawnSurfaceAccessibility();
    ::testing::AddGlobalTestEnvironment(new ApplicationCloser);
}
