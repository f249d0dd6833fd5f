#pragma once
#include <functional>

class QAction;

// What a utility window needs from the main window that owns it. Every member may be left empty
// (tests, or a window used on its own); the window then simply skips that step.
struct ToolWindowHost {
    // Closing by the learner: remember the window's left and top (screen pixels) for the layout in
    // use, in the learner record's utilityPlacement (see UtilityPlacement::remember in core/UtilityPlacement.h).
    std::function<void(int utility, int left, int top)> rememberPlacement;
    // The main window's utility toggle (imgUtility_dblclick) for this utility.
    std::function<void(int utility)> utilityToggle;
    // Entry `index` of the shared context menu (0 Cut, 1 Copy, 2 Paste, 3 Clear, 10 the separator
    // before "What's this?"), for windows that choose their own entries in createFormMenu.
    std::function<QAction*(int index)> contextEntry;
};
