#pragma once
#include "platform/widgets/QtModalHost.h"
#include "support/ScriptedModalHost.h"
#include <QPointer>
#include <QTimer>

// The program's real modal host, nested event loop and all, with the pupil's answers posted into
// that loop: each window shown gets the next queued action, run from inside its own loop once it
// is up. A window still open after its action is closed, as the scripted host hides it, so a test
// never hangs; meanwhile timers, other windows and the action itself may close it under the loop.
class NestedLoopModalHost : public ScriptedModalHost {
public:
    void runModal(QWidget& window) override
    {
        shownCount++;
        lastShown = &window;
        QPointer<QWidget> shown(&window);
        QTimer::singleShot(0, &window, [shown, action = takeAction()] {
            if (action && shown)
                action(*shown);
            if (shown && shown->isVisible())
                shown->close();
        });
        host_.runModal(window);
    }
    void closeAll() override { host_.closeAll(); }
    bool anyOpen() const override { return host_.anyOpen(); }

private:
    QtModalHost host_;
};
