/*
 * Keeps the tutors' timing without drawing. Each queued animation becomes a duration in ms, and
 * startQueued runs them one at a time on one-shot scheduler timers. When a timer fires, finished
 * starts the next duration or, after the last, calls animationEnded. Instant mode queues nothing
 * and drops what waits.
 */
#include "presenter/TimedTutorStage.h"
#include "presenter/TutorAnimationTable.h"
#include <algorithm>

TimedTutorStage::TimedTutorStage(Scheduler& scheduler) : scheduler_(scheduler) {}

TimedTutorStage::~TimedTutorStage() { stopTimer(); }

void TimedTutorStage::stopTimer()
{
    if (timer_ != 0)
        scheduler_.stop(timer_);
    timer_ = 0;
}

void TimedTutorStage::reset(int subjectArea)
{
    stopTimer();
    subjectArea_ = subjectArea;
    running_ = false;
    queue_.clear();
    started_ = 0;
    speaker_ = 1;
}

void TimedTutorStage::setInstant(bool instant)
{
    instant_ = instant;
    if (instant_)
        stopAnimation();
}

bool TimedTutorStage::queueAnimation(const std::string& name)
{
    const TutorAnimationDef* animation = findTutorAnimation(subjectArea_, name);
    if (!animation)
        return false;
    if (animation->speaker > 0)
        speaker_ = animation->speaker;
    // An instant animation is over as soon as it is asked for: the tutor simply ends in its pose.
    if (!instant_)
        queue_.push_back(animation->frames * std::max(1, animation->speed));
    return true;
}

void TimedTutorStage::startQueued()
{
    // A call while running is ignored; the running animation's end starts the next.
    if (running_ || queue_.empty())
        return;
    const int duration = queue_.front();
    queue_.pop_front();
    running_ = true;
    ++started_;
    timer_ = scheduler_.start(duration, false, [this] {
        // The fired one-shot timer is spent, so its id is cleared before anything else can stop
        // it.
        timer_ = 0;
        finished();
    });
}

void TimedTutorStage::finished()
{
    running_ = false;
    if (!queue_.empty()) {
        startQueued();
        return;
    }
    animationEnded();
}

void TimedTutorStage::stopAnimation()
{
    stopTimer();
    running_ = false;
    // No animationEnded is reported for a stopped queue.
    queue_.clear();
}
