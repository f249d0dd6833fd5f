#pragma once
#include "platform/ModalHost.h"
#include <QPointer>
#include <vector>

// Shows a window modally with its own event loop; returns when the window is hidden or closed.
class QtModalHost : public ModalHost {
public:
    void runModal(QWidget& window) override;
    void closeAll() override;
    bool anyOpen() const override { return !open_.empty(); }

private:
    // The windows whose runModal is on the stack, innermost last.
    std::vector<QPointer<QWidget>> open_;
};
