#pragma once

class QWidget;

// Shows a window modally and returns when it closes. The test double runs a scripted action on
// the window instead of a nested event loop.
class ModalHost {
public:
    virtual ~ModalHost() = default;
    virtual void runModal(QWidget& window) = 0;
    // Closes every window it is showing, the most recently shown first, as the pupil closing them
    // would: each runModal then returns once control is back in its loop. Nothing is deleted.
    virtual void closeAll() {}
    // True while a runModal has not returned yet (its window may already be closed).
    virtual bool anyOpen() const { return false; }
};
