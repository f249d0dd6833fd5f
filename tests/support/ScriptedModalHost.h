#pragma once
#include "platform/ModalHost.h"
#include <QWidget>
#include <deque>
#include <functional>

// Runs a scripted action on each window shown modally, with no nested event loop.
class ScriptedModalHost : public ModalHost {
public:
    using Action = std::function<void(QWidget&)>;
    void runModal(QWidget& window) override
    {
        shownCount++;
        lastShown = &window;
        if (Action a = takeAction())
            a(window);
        window.hide();
    }
    void queue(Action action) { actions_.push_back(std::move(action)); }
    int shownCount = 0;
    QWidget* lastShown = nullptr;

protected:
    // The next queued action; empty when none is left.
    Action takeAction()
    {
        if (actions_.empty())
            return {};
        Action a = std::move(actions_.front());
        actions_.pop_front();
        return a;
    }

private:
    std::deque<Action> actions_;
};
