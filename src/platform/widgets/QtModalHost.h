#pragma once
#include "platform/ModalHost.h"

// Shows a window modally with its own event loop; returns when the window is hidden or closed.
class QtModalHost : public ModalHost {
public:
    void runModal(QWidget& window) override;
};
