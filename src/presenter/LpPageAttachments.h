#pragma once
#include "core/Services.h"
#include "presenter/LpPagePointer.h"

class LearningPointEngine;
class QWidget;
class frmkeyStepMenu;

// What a learning-point window gets beside its engine: the pointer on its words and the Key
// Steps pop-up. Both belong to the window and go with it.
struct LpPageAttachments {
    LpPagePointer* pointer = nullptr;
    frmkeyStepMenu* keyStepMenu = nullptr;

    // Makes both for the window and hands them to its engine. The menu is placed against the
    // widget the window is docked in (the main window's work area, or the floating frame).
    static LpPageAttachments attach(QWidget& window, LearningPointEngine& engine, Services& services,
                                    LpPagePointer::Links links);
};
