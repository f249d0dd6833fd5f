#include "platform/widgets/QtModalHost.h"
#include "support/QtTestApp.h"
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Notes, in order, each window that hides.
class HideLog : public QObject {
public:
    std::vector<std::string> hidden;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            hidden.push_back(watched->objectName().toStdString());
        return false;
    }
};

std::unique_ptr<QWidget> window(const char* name, HideLog& log)
{
    auto w = std::make_unique<QWidget>(nullptr, Qt::Dialog);
    w->setObjectName(QString::fromLatin1(name));
    w->installEventFilter(&log);
    return w;
}

// Runs `action` from inside the loop of the window shown next.
void inItsLoop(QWidget& w, std::function<void()> action) { QTimer::singleShot(0, &w, std::move(action)); }

// The time-out of an exam closes every window open at that moment, each under its own loop: the
// innermost first, all of them closed and none deleted, and each runModal returns in turn.
TEST(QtModalHostTest, CloseAllClosesNestedWindowsInnermostFirstWithoutDeletingThem)
{
    ensureQtApplication();
    QtModalHost host;
    HideLog log;
    auto outer = window("outer", log);
    auto inner = window("inner", log);
    QDialog dialog;
    dialog.setObjectName(QStringLiteral("dialog"));
    dialog.installEventFilter(&log);
    bool openInside = false;
    bool innerReturned = false;
    bool dialogReturned = false;

    inItsLoop(*outer, [&] {
        inItsLoop(*inner, [&] {
            inItsLoop(dialog, [&] {
                openInside = host.anyOpen();
                host.closeAll();
            });
            host.runModal(dialog);
            dialogReturned = true;
        });
        host.runModal(*inner);
        innerReturned = true;
    });
    host.runModal(*outer);

    EXPECT_TRUE(openInside);
    EXPECT_TRUE(dialogReturned);
    EXPECT_TRUE(innerReturned);
    EXPECT_FALSE(host.anyOpen());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(log.hidden, (std::vector<std::string>{"dialog", "inner", "outer"}));
    EXPECT_FALSE(outer->isVisible());
    EXPECT_FALSE(inner->isVisible());
}

TEST(QtModalHostTest, NothingIsOpenOnceAWindowHasReturned)
{
    ensureQtApplication();
    QtModalHost host;
    HideLog log;
    auto w = window("w", log);
    bool openInside = false;
    inItsLoop(*w, [&] {
        openInside = host.anyOpen();
        w->close();
    });
    host.runModal(*w);
    EXPECT_TRUE(openInside);
    EXPECT_FALSE(host.anyOpen());
    host.closeAll(); // nothing open: nothing happens
    EXPECT_EQ(log.hidden, (std::vector<std::string>{"w"}));
}

// Should a window go under its own loop all the same, the host does not touch it afterwards.
TEST(QtModalHostTest, AWindowDeletedUnderItsLoopIsNotTouchedAfterwards)
{
    ensureQtApplication();
    QtModalHost host;
    auto* w = new QWidget(nullptr, Qt::Dialog);
    QPointer<QWidget> gone(w);
    QTimer::singleShot(0, [w] {
        w->hide();
        delete w;
    });
    host.runModal(*w);
    EXPECT_TRUE(gone.isNull());
    EXPECT_FALSE(host.anyOpen());
}

} // namespace
