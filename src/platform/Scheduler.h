#pragma once
#include <cstdint>
#include <functional>

// Timers and the millisecond clock. Engines never touch QTimer directly: the manual scheduler
// lets tests move time by hand and fire due timers in order.
class Scheduler {
public:
    using TimerId = int;
    virtual ~Scheduler() = default;
    // Starts a timer; a repeating one fires every intervalMs until stopped. Returns a positive id.
    virtual TimerId start(int intervalMs, bool repeating, std::function<void()> action) = 0;
    virtual void stop(TimerId id) = 0;
    virtual bool isActive(TimerId id) const = 0;
    // Milliseconds since an arbitrary start, wrapping like a 32-bit tick count.
    virtual std::uint32_t tick() const = 0;
};
