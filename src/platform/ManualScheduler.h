#pragma once
#include "platform/Scheduler.h"
#include <map>

// A scheduler whose clock moves only when told: advance(ms) fires every due timer in time order.
// Used by tests and by the course tool's headless runs.
class ManualScheduler : public Scheduler {
public:
    TimerId start(int intervalMs, bool repeating, std::function<void()> action) override;
    void stop(TimerId id) override;
    bool isActive(TimerId id) const override;
    std::uint32_t tick() const override { return static_cast<std::uint32_t>(now_); }

    // Moves the clock forward, firing timers as their times come. Returns the number fired.
    int advance(std::int64_t ms);
    // Fires the earliest pending timer (moving the clock to it). False when none is pending.
    bool fireNext();
    int pendingCount() const { return static_cast<int>(timers_.size()); }
    void setNow(std::int64_t ms) { now_ = ms; }

private:
    struct Timer {
        std::int64_t due;
        int interval;
        bool repeating;
        std::function<void()> action;
    };
    std::map<TimerId, Timer> timers_;
    TimerId nextId_ = 1;
    std::int64_t now_ = 0;
    TimerId earliest() const;
};
