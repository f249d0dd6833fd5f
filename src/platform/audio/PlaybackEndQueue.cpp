/*
 * post() appends an end and arms a zero-delay one-shot timer unless one is already armed; each
 * shot hands over the oldest end, re-arming first while more are waiting.
 */
#include "platform/audio/PlaybackEndQueue.h"

PlaybackEndQueue::PlaybackEndQueue(Scheduler& scheduler, Deliver deliver)
    : scheduler_(scheduler), deliver_(std::move(deliver))
{
}

PlaybackEndQueue::~PlaybackEndQueue()
{
    if (timer_ != 0)
        scheduler_.stop(timer_);
}

void PlaybackEndQueue::post(const AudioOutput::PlaybackEnd& end)
{
    pending_.push_back(end);
    if (timer_ == 0)
        timer_ = scheduler_.start(0, false, [this] { deliverNext(); });
}

void PlaybackEndQueue::deliverNext()
{
    timer_ = 0;
    if (pending_.empty())
        return;
    const AudioOutput::PlaybackEnd end = pending_.front();
    pending_.pop_front();
    if (!pending_.empty())
        timer_ = scheduler_.start(0, false, [this] { deliverNext(); });
    // Last: the receiver may destroy this queue.
    const Deliver deliver = deliver_;
    // Called through the local copy, which outlives this queue if the receiver destroys it.
    deliver(end);
}
