#pragma once
#include "support/QStringPrinter.h"
#include "core/ContextMenuService.h"
#include "support/QtTestApp.h"
#include "support/TestEnvironment.h"
#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// What a real key press goes through before it reaches the focus widget: the window's shortcuts,
// access keys included. Qt's own test library drives keys the same way.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text = QString(), bool autorep = false,
                                               ushort count = 1);

// Remembers which help topics the dialogs' right clicks asked for.
class RecordingContextMenu : public ContextMenuService {
public:
    void showContextMenu(const std::string& helpTopic, const std::string&, bool withCopy, bool) override
    {
        topics.push_back(helpTopic);
        copyOffered = copyOffered || withCopy;
    }
    std::vector<std::string> topics;
    bool copyOffered = false;
};

// A session with the shipped program texts, service doubles and the shared context menu.
class DialogFixture : public ::testing::Test {
protected:
    DialogFixture()
    {
        ensureQtApplication();
        env.useShippedProgramTexts();
        env.services.contextMenu = &menu;
    }

    // A key pressed while `target` has the focus.
    static void press(QWidget& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QString text = key < 0x80 ? QString(QChar(key)).toLower() : QString();
        if (qt_sendShortcutOverrideEvent(&target, 0, key, modifiers, text))
            return;
        QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(&target, &down);
        QKeyEvent up(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(&target, &up);
    }

    // An access key "animates" its button: pressed now, clicked when the press has been seen.
    // Runs the event loop until the click arrives (the deadline only stops a broken test hanging).
    static bool waitForClick(QAbstractButton& button)
    {
        QEventLoop loop;
        bool clicked = false;
        QObject::connect(&button, &QAbstractButton::clicked, &loop, [&] {
            clicked = true;
            loop.quit();
        });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        if (button.isDown())
            loop.exec();
        return clicked;
    }

    static void rightClick(QWidget& control)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), control.mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(&control, &event);
    }

    TestEnvironment env;
    RecordingContextMenu menu;
};
