/*
 * Checks that ExitAfterFirstPaint ends a running event loop with 0 once a QLabel has painted, and
 * that a QPushButton's paint does not count. The label is shown by a zero-delay timer so its first
 * paint falls inside exec; the guard timer's exit code 7 marks a run in which that paint never
 * came.
 */
#include "app/ExitAfterFirstPaint.h"
#include "support/QtTestApp.h"
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// A label that counts its paints.
class CountingLabel : public QLabel {
public:
    using QLabel::QLabel;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        QLabel::paintEvent(event);
    }
};
} // namespace

TEST(ExitAfterFirstPaint, EndsTheEventLoopOnceTheWatchedWindowHasBeenPainted)
{
    ensureQtApplication();
    ExitAfterFirstPaint watcher(QStringLiteral("QLabel"));
    QPushButton other("another window");
    other.show();
    QApplication::processEvents();
    EXPECT_FALSE(watcher.painted()) << "another class painted";

    CountingLabel menu("menu");
    QTimer::singleShot(0, &menu, [&] { menu.show(); });
    // Ends the loop with 7 should the watched window never paint.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guard.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(watcher.painted());
    EXPECT_GE(menu.paints, 1) << "the paint completed before the loop ended";
}
