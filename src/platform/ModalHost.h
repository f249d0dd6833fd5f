#pragma once

class QWidget;

// Shows a window modally and returns when it closes. The test double runs a scripted action on
// the window instead of a nested event loop.
class ModalHost {
public:
    virtual ~ModalHost() = default;
    virtual void runModal(QWidget& window) = 0;
};
