/*
 * Drives the real topic menu with mouse and key events sent straight to the widget, and records
 * every hook the menu calls in counters and lists the tests read. The constructor puts a plain 8x8
 * bitmap under each kPictures name on the volume, sends context-menu requests to a
 * RecordingContextMenu, and then builds and shows the menu. captionOf, checkOf and scoreOf find a
 * line's rectangles through the menu's layout, so tests click by line number rather than by pixel.
 */
#pragma once
#include "MenuFixture.h"
#include "TestBitmap.h"
#include "core/ContextMenuService.h"
#include "menu/frmOptionControl.h"
#include "support/QtTestApp.h"
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <memory>
#include <utility>
#include <vector>

// Remembers the help topics the menu asked the main window's context menu for.
class RecordingContextMenu : public ContextMenuService {
public:
    // Only the help topic is kept; the other arguments are dropped.
    void showContextMenu(const std::string& helpTopic, const std::string&, bool, bool) override
    {
        topics.push_back(helpTopic);
    }
    std::vector<std::string> topics;
};

// The real topic menu, shown offscreen over the menu course, with its hooks recorded and every
// interface picture it needs on the volume.
class MenuWindowFixture : public MenuFixture {
protected:
    // Each name is stored on the volume as "mathint\" followed by the name.
    static constexpr const char* kPictures[] = {"plnbgd.bmp",  "geneback.bmp", "babback.bmp", "fibback.bmp",
                                                "gibback.bmp", "pasback.bmp",  "stafcol.bmp", "stafbab.bmp",
                                                "staffib.bmp", "stafgib.bmp",  "stafpas.bmp", "stafwipe.bmp"};

    MenuWindowFixture()
    {
        // The application object must exist before any widget is made.
        ensureQtApplication();
        for (const char* name : kPictures)
            env.addMediaFile(std::string("mathint\\") + name, testBitmap(8, 8, 10));
        // This is set before the menu is built, so the services the menu receives already point at
        // the recorder.
        env.services.contextMenu = &contextMenu;
        TopicMenuHooks hooks;
        hooks.setOptions = [this](bool all, bool selected) { offers.emplace_back(all, selected); };
        // The call is counted first, then onRunMode runs if a test set it, so a test can act at
        // the moment the run mode is shown.
        hooks.showRunMode = [this] {
            ++runModeShown;
            if (onRunMode)
                onRunMode();
        };
        hooks.showStaffRoom = [this](const QImage& picture) { staffRooms.push_back(picture); };
        hooks.showCheckBoxMenu = [this] { ++checkBoxMenus; };
        hooks.showScoreViewMenu = [this] { ++scoreViewMenus; };
        menu = std::make_unique<frmOptionControl>(nullptr, env.services, *db, std::move(hooks));
        // What the run control does each time the menu comes back.
        menu->reset();
        menu->drawBackGround();
        menu->updateScoreBoard();
        menu->show();
    }

    // The point is 8 right and 6 down from the caption's top-left corner, inside the caption and
    // clear of its edge.
    QPoint captionOf(int line) const { return menu->layout().find(line)->caption.topLeft() + QPoint(8, 6); }
    QPoint checkOf(int line) const { return menu->layout().find(line)->check.center(); }
    QPoint scoreOf(int line) const { return menu->layout().find(line)->score.center(); }

    void mouse(QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        // A release carries no held buttons, while a press or double-click holds the button
        // itself, as Qt reports them.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent event(type, QPointF(at), QPointF(menu->mapToGlobal(at)), button, held, Qt::NoModifier);
        // sendEvent delivers the event at once, so the menu's handler has finished when this
        // returns.
        QApplication::sendEvent(menu.get(), &event);
    }
    void click(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonPress, at, button);
        mouse(QEvent::MouseButtonRelease, at, button);
    }
    // Press, release, double-click, release: the order Qt delivers for a real double click.
    void doubleClick(QPoint at)
    {
        click(at);
        mouse(QEvent::MouseButtonDblClick, at);
        mouse(QEvent::MouseButtonRelease, at);
    }
    void key(int k)
    {
        QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(menu.get(), &down);
        QKeyEvent up(QEvent::KeyRelease, k, Qt::NoModifier);
        QApplication::sendEvent(menu.get(), &up);
    }

    RecordingContextMenu contextMenu;
    std::vector<std::pair<bool, bool>> offers;
    int runModeShown = 0;
    // Empty unless a test sets it.
    std::function<void()> onRunMode;
    std::vector<QImage> staffRooms;
    int checkBoxMenus = 0;
    int scoreViewMenus = 0;
    // Declared last, so it is destroyed first, while the recorder and the hook state it captured
    // still exist.
    std::unique_ptr<frmOptionControl> menu;
};
