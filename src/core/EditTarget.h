#pragma once

class QMenu;

// A window whose fields the Edit entries of the shared context menu act on (question window,
// learning-point window, calculator, units, key steps, key-step menu).
class EditTarget {
public:
    virtual ~EditTarget() = default;
    virtual void cutField() {}
    virtual void copyField() {}
    virtual void pasteField() {}
    virtual void clearField() {}
    // Shows the context-menu entries that apply to the control under the pointer.
    virtual void createFormMenu() {}
    virtual void replaySound() {}
};
