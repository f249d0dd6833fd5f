#pragma once
#include "platform/Scheduler.h"
#include "platform/audio/AudioOutput.h"
#include <deque>
#include <functional>

// Hands end-of-playback notifications over to the event loop: posted ends are delivered later,
// from a zero-delay scheduler timer, in the order posted, one per timer shot. So no notification
// is ever delivered inside play() or stop(), and the receiver may destroy the owner while handling
// one (ends still pending then are dropped).
class PlaybackEndQueue {
public:
    using Deliver = std::function<void(const AudioOutput::PlaybackEnd&)>;

    PlaybackEndQueue(Scheduler& scheduler, Deliver deliver);
    ~PlaybackEndQueue();
    PlaybackEndQueue(const PlaybackEndQueue&) = delete;
    PlaybackEndQueue& operator=(const PlaybackEndQueue&) = delete;

    void post(const AudioOutput::PlaybackEnd& end);
    std::size_t pending() const { return pending_.size(); }

private:
    Scheduler& scheduler_;
    Deliver deliver_;
    std::deque<AudioOutput::PlaybackEnd> pending_;
    Scheduler::TimerId timer_ = 0;

    void deliverNext();
};
