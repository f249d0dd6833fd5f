#pragma once
#include <QImage>
#include <functional>

// What the topic menu asks of the windows around it. The menu does not know the main window or
// the run-mode dialog; the program connects these when it creates the menu.
struct TopicMenuHooks {
    // Tells the run-mode dialog which run patterns to offer: running everything ticked, and
    // running only the selection (frmRunWhatMode::setOptions).
    std::function<void(bool runAllPossible, bool runSelectedPossible)> setOptions;
    // Shows the run-mode dialog and starts the run it chose (the main window's showRunMode).
    std::function<void()> showRunMode;
    // Draws the staff-room picture (or the bare desk that replaces it) on the main window's work
    // area; the picture is already see-through where it should be.
    std::function<void(const QImage& picture)> showStaffRoom;
    // Opens the main window's check-box menu. Without it the menu opens its own copy.
    std::function<void()> showCheckBoxMenu;
    // Opens the main window's context menu with "View score by ...." and "What's this?". Without
    // it the menu opens its own copy.
    std::function<void()> showScoreViewMenu;
};
