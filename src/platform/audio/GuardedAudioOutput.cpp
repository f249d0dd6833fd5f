/*
 * Wraps an optional sound device and a timed backend, sends each play to active_, and decides
 * itself when each play ends. A play's length comes from its WAV header: the play ends at the
 * later of that duration and the backend's own end, or lateLimitMs after the duration if the
 * backend has not ended. Backend ends are matched by backend and inner id, and each end goes out
 * through ends_ with this output's own id. In auto mode a device failure, refusal or repeated late
 * end moves later plays to the timed backend.
 */
#include "platform/audio/GuardedAudioOutput.h"
#include "platform/audio/WavSound.h"
#include <algorithm>
#include <limits>

std::optional<GuardedAudioOutput::Mode> GuardedAudioOutput::parseMode(const std::string& text)
{
    if (text == "auto")
        return Mode::Auto;
    if (text == "real")
        return Mode::Real;
    if (text == "timed")
        return Mode::Timed;
    return std::nullopt;
}

GuardedAudioOutput::GuardedAudioOutput(Scheduler& scheduler, Mode mode, std::unique_ptr<AudioOutput> device)
    : scheduler_(scheduler), mode_(mode), device_(std::move(device)), timed_(scheduler),
      ends_(scheduler, [this](const PlaybackEnd& end) { notifyFinished(end); })
{
    // Timed mode drops any device given, leaving only the timed backend.
    if (mode_ == Mode::Timed)
        device_.reset();
    if (device_) {
        AudioOutput* const device = device_.get();
        device_->setFinishedHandler([this, device](const PlaybackEnd& end) { onInnerEnd(device, end); });
        active_ = device;
    } else if (mode_ != Mode::Real) {
        active_ = &timed_;
    }
    // The timed backend always reports here, even while the device is active, because auto mode
    // may switch to it later.
    timed_.setFinishedHandler([this](const PlaybackEnd& end) { onInnerEnd(&timed_, end); });
}

GuardedAudioOutput::~GuardedAudioOutput()
{
    if (durationTimer_ != 0)
        scheduler_.stop(durationTimer_);
    if (deadlineTimer_ != 0)
        scheduler_.stop(deadlineTimer_);
    // The backends go before this object is gone; their ends must not reach it.
    if (device_)
        device_->setFinishedHandler(nullptr);
    timed_.setFinishedHandler(nullptr);
}

bool GuardedAudioOutput::playData(std::string wavBytes)
{
    const std::optional<WavSound> sound = parseWav(wavBytes);
    // The WAV is parsed first to learn its duration; a file that fails to parse is refused before
    // any backend sees it.
    if (!sound || active_ == nullptr)
        return false;
    // A current play is ended as Stopped first, so its end is posted before this play's.
    stop();
    AudioOutput* target = active_;
    // The device gets a copy: the timed backend may still need the bytes if the device refuses.
    bool started = target == device_.get() ? target->playData(wavBytes) : target->playData(std::move(wavBytes));
    // In auto mode a device refusal moves this and later plays to the timed backend; the copy
    // given to the device makes this second attempt possible.
    if (!started && target == device_.get() && mode_ == Mode::Auto) {
        // The file is fine (we parsed it), so the device is at fault.
        fallBackToTimed();
        target = &timed_;
        started = timed_.playData(std::move(wavBytes));
    }
    if (!started)
        return false;
    ++lastId_;
    playing_ = true;
    playingOn_ = target;
    // Kept so onInnerEnd can tell this play's end from late ends of earlier plays on the same
    // backend.
    innerId_ = target->lastPlayId();
    innerEnded_ = false;
    durationPassed_ = false;
    // The duration is clamped to leave lateLimitMs of room below the largest int.
    const auto durationMs = static_cast<int>(
        std::min<std::int64_t>(sound->durationMs(), std::numeric_limits<int>::max() - lateLimitMs));
    durationTimer_ = scheduler_.start(durationMs, false, [this] {
        durationTimer_ = 0;
        onDurationPassed();
    });
    return true;
}

void GuardedAudioOutput::onInnerEnd(const AudioOutput* from, const PlaybackEnd& end)
{
    // Ends of plays this guard has already finished (stopped, or cut at the deadline) are stale.
    if (!playing_ || from != playingOn_ || end.id != innerId_)
        return;
    // A device failure in auto mode moves later plays to timed, but this play still ends at its
    // duration.
    if (end.reason == EndReason::Failed && from == device_.get() && mode_ == Mode::Auto)
        fallBackToTimed();
    innerEnded_ = true;
    // An end that comes before the duration is held; onDurationPassed then finishes the play.
    if (durationPassed_)
        finish(EndReason::Ended);
}

void GuardedAudioOutput::onDurationPassed()
{
    durationPassed_ = true;
    if (innerEnded_) {
        finish(EndReason::Ended);
        return;
    }
    // The backend gets lateLimitMs more. Example: a 2000 ms file with no end from the device is
    // ended at 2500 ms.
    deadlineTimer_ = scheduler_.start(lateLimitMs, false, [this] {
        deadlineTimer_ = 0;
        onDeadline();
    });
}

void GuardedAudioOutput::onDeadline()
{
    AudioOutput* const late = playingOn_;
    // finish runs before the backend's stop, so the backend's own end for this play finds playing_
    // false and is dropped.
    finish(EndReason::Ended);
    late->stop();
    if (late == device_.get()) {
        ++lateEnds_;
        // Only late ends on the device count, and the count never resets; in auto mode the second
        // one moves plays to timed.
        if (lateEnds_ >= lateEndsBeforeFallback && mode_ == Mode::Auto)
            fallBackToTimed();
    }
}

void GuardedAudioOutput::stop()
{
    if (!playing_)
        return;
    AudioOutput* const current = playingOn_;
    // As in onDeadline, this guard's end is posted first and the backend's own end is then
    // ignored.
    finish(EndReason::Stopped);
    current->stop();
}

void GuardedAudioOutput::finish(EndReason reason)
{
    if (durationTimer_ != 0)
        scheduler_.stop(durationTimer_);
    if (deadlineTimer_ != 0)
        scheduler_.stop(deadlineTimer_);
    durationTimer_ = 0;
    deadlineTimer_ = 0;
    playing_ = false;
    playingOn_ = nullptr;
    innerId_ = 0;
    // The end is handed to ends_, which holds the scheduler, instead of calling notifyFinished
    // directly.
    ends_.post({lastId_, reason});
}

void GuardedAudioOutput::fallBackToTimed()
{
    // The device stays open but idle: closing it here could happen inside its own notification.
    active_ = &timed_;
}
