#pragma once
#include "platform/Scheduler.h"
#include <QElapsedTimer>
#include <QObject>
#include <map>

class QTimer;

// The program's scheduler: precise QTimers on the event loop, and a monotonic millisecond clock.
class QtScheduler : public Scheduler {
public:
    QtScheduler();
    ~QtScheduler() override;
    TimerId start(int intervalMs, bool repeating, std::function<void()> action) override;
    void stop(TimerId id) override;
    bool isActive(TimerId id) const override;
    std::uint32_t tick() const override;

private:
    QObject owner_;
    std::map<TimerId, QTimer*> timers_;
    TimerId nextId_ = 1;
    QElapsedTimer clock_;
};
