/*
 * Checks that AfterFirstPaint runs its work once, and only after a widget of the named class has
 * painted, or any widget when no class is given. The first test runs a real event loop that the
 * work itself ends with 0; a guard timer ends it with 7 after ten seconds, so a watcher that never
 * fires shows up as a wrong exit code rather than a hang.
 */
#include "app/AfterFirstPaint.h"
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

TEST(AfterFirstPaint, RunsOnceTheWatchedWindowHasBeenPainted)
{
    ensureQtApplication();
    int runs = 0;
    AfterFirstPaint watcher(QStringLiteral("QLabel"), [&] {
        ++runs;
        QCoreApplication::exit(0);
    });
    QPushButton other("another window");
    other.show();
    QApplication::processEvents();
    EXPECT_FALSE(watcher.painted()) << "another class painted";

    CountingLabel menu("menu");
    // The label is shown from inside exec, so its first paint happens in the loop that the work
    // then ends.
    QTimer::singleShot(0, &menu, [&] { menu.show(); });
    // Ends the loop with 7 should the watched window never paint.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guard.start(10000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(watcher.painted());
    EXPECT_GE(menu.paints, 1) << "the paint completed before the work ran";
    EXPECT_EQ(runs, 1);

    // Later paints run nothing more.
    menu.repaint();
    QApplication::processEvents();
    EXPECT_EQ(runs, 1);
}

TEST(AfterFirstPaint, WithoutAClassAnyWidgetsFirstPaintCounts)
{
    ensureQtApplication();
    int runs = 0;
    AfterFirstPaint watcher(QString(), [&] { ++runs; });
    QPushButton first("first window");
    first.show();
    // Up to 50 rounds of 20 ms each, about a second in all, stopping as soon as the work has run.
    for (int i = 0; i < 50 && runs == 0; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(watcher.painted());
    EXPECT_EQ(runs, 1);
}
