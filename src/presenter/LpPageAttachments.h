#pragma once
#include "core/Services.h"
#include "presenter/LearningPointEngine.h"
#include "presenter/LpPagePointer.h"

class QWidget;
class frmkeyStepMenu;

// What a learning-point window gets beside its engine: the pointer on its words and the Key
// Steps pop-up. They are made before the window (its engine takes them among its hooks) and then
// joined to it; both go with the window.
struct LpPageAttachments {
    LpPagePointer* pointer = nullptr;
    frmkeyStepMenu* keyStepMenu = nullptr;

    static LpPageAttachments make(Services& services, LpPagePointer::Links links);
    void addTo(LearningPointEngine::Hooks& hooks) const;
    // The menu is placed against the widget the window is docked in (the main window's work area,
    // or the floating frame).
    void attach(QWidget& window, LearningPointEngine& engine) const;
};
