/*
 * Simulated timers. start stores each timer with its due time in a map keyed by increasing id.
 * fireNext and advance pick the earliest due timer, move the clock to it and run its action.
 */
#include "platform/ManualScheduler.h"
#include <algorithm>

Scheduler::TimerId ManualScheduler::start(int intervalMs, bool repeating, std::function<void()> action)
{
    const TimerId id = nextId_++;
    // A negative interval is due at once. The interval kept is at least 1, so re-arming a
    // repeating timer always moves its due time forward.
    timers_[id] = Timer{now_ + (intervalMs < 0 ? 0 : intervalMs), intervalMs < 1 ? 1 : intervalMs, repeating,
                        std::move(action)};
    return id;
}

void ManualScheduler::stop(TimerId id) { timers_.erase(id); }

bool ManualScheduler::isActive(TimerId id) const { return timers_.count(id) != 0; }

Scheduler::TimerId ManualScheduler::earliest() const
{
    // Ids start at 1, so 0 means no timer. On equal due times the smallest id wins, because only a
    // strictly earlier time replaces the best so far.
    TimerId best = 0;
    std::int64_t bestDue = 0;
    for (const auto& [id, t] : timers_) {
        if (best == 0 || t.due < bestDue) {
            best = id;
            bestDue = t.due;
        }
    }
    return best;
}

bool ManualScheduler::fireNext()
{
    const TimerId id = earliest();
    if (id == 0)
        return false;
    Timer& t = timers_[id];
    // The clock never moves back for a timer that was due in the past.
    if (t.due > now_)
        now_ = t.due;
    // Copied before erase, which would destroy t and its action.
    auto action = t.action; // the action may stop or restart its own timer
    if (t.repeating)
        t.due += t.interval;
    else
        timers_.erase(id);
    action();
    return true;
}

int ManualScheduler::advance(std::int64_t ms)
{
    const std::int64_t end = now_ + ms;
    int fired = 0;
    for (;;) {
        const TimerId id = earliest();
        // Timers due exactly at end still fire.
        if (id == 0 || timers_[id].due > end)
            break;
        fireNext();
        ++fired;
    }
    // A timer's action may have moved the clock further itself (a nested loop that advanced it).
    now_ = std::max(now_, end);
    return fired;
}
