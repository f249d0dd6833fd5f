/*
 * Each timer is a QTimer owned by owner_ and filed under a growing id. stop unfiles the timer and
 * deletes it later, so isActive just asks whether the id is still filed.
 */
#include "platform/QtScheduler.h"
#include <QTimer>

QtScheduler::QtScheduler() { clock_.start(); }

QtScheduler::~QtScheduler() = default; // owner_ deletes the timers

Scheduler::TimerId QtScheduler::start(int intervalMs, bool repeating, std::function<void()> action)
{
    const TimerId id = nextId_++;
    auto* timer = new QTimer(&owner_);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(!repeating);
    timer->setInterval(intervalMs < 0 ? 0 : intervalMs);
    QObject::connect(timer, &QTimer::timeout, &owner_, [this, id, repeating, action = std::move(action)]() {
        // A one-shot timer is unfiled before its action runs, so the action sees it as finished
        // and may start another.
        if (!repeating)
            stop(id);
        action();
    });
    timers_[id] = timer;
    timer->start();
    return id;
}

void QtScheduler::stop(TimerId id)
{
    auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    it->second->stop();
    it->second->deleteLater();
    timers_.erase(it);
}

bool QtScheduler::isActive(TimerId id) const { return timers_.count(id) != 0; }

std::uint32_t QtScheduler::tick() const { return static_cast<std::uint32_t>(clock_.elapsed()); }
