/*
 * Fakes playback with one scheduler timer: playData() reads the WAV only for its duration and arms
 * a one-shot timer that posts Ended, stop() cancels it and posts Stopped, and a nonzero timer_ is
 * what isPlaying() reports.
 */
#include "platform/audio/TimedAudioOutput.h"
#include "platform/audio/WavSound.h"
#include <algorithm>
#include <limits>

TimedAudioOutput::TimedAudioOutput(Scheduler& scheduler)
    : scheduler_(scheduler), ends_(scheduler, [this](const PlaybackEnd& end) { notifyFinished(end); })
{
}

TimedAudioOutput::~TimedAudioOutput()
{
    if (timer_ != 0)
        scheduler_.stop(timer_);
}

bool TimedAudioOutput::playData(std::string wavBytes)
{
    const std::optional<WavSound> sound = parseWav(wavBytes);
    if (!sound)
        return false;
    stop();
    ++lastId_;
    // Clamped so a huge duration cannot overflow int milliseconds.
    const auto durationMs = static_cast<int>(
        std::min<std::int64_t>(sound->durationMs(), std::numeric_limits<int>::max()));
    timer_ = scheduler_.start(durationMs, false, [this] {
        timer_ = 0;
        ends_.post({lastId_, EndReason::Ended});
    });
    return true;
}

void TimedAudioOutput::stop()
{
    if (timer_ == 0)
        return;
    scheduler_.stop(timer_);
    timer_ = 0;
    ends_.post({lastId_, EndReason::Stopped});
}
