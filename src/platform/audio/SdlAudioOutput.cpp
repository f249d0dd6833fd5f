/*
 * Plays a WAV by converting it whole to the device format, queueing it and unpausing the device; a
 * repeating poll watches the queue, and once it is empty a one-shot timer of one buffer length
 * ends the play. Stopping, a lost device and a finished drain all go through finish(), which
 * cancels both timers and posts the end with the current play id through the PlaybackEndQueue.
 */
#include "platform/audio/SdlAudioOutput.h"
#include "platform/audio/PcmConversion.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/audio/WavSound.h"

SdlAudioOutput::SdlAudioOutput(Scheduler& scheduler, std::unique_ptr<AudioQueueDevice> device)
    : scheduler_(scheduler), device_(std::move(device)),
      ends_(scheduler, [this](const PlaybackEnd& end) { notifyFinished(end); })
{
}

SdlAudioOutput::~SdlAudioOutput()
{
    stopTimers();
    if (playing_)
        device_->clear();
}

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::open(Scheduler& scheduler, std::string* error)
{
    std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::open(error);
    if (!device)
        return nullptr;
    return std::make_unique<SdlAudioOutput>(scheduler, std::move(device));
}

// Example: 1024 frames at 44100 Hz gives (1024000 + 44099) / 44100 = 24 ms; a rate of zero or less
// gives 0.
int SdlAudioOutput::bufferMs() const
{
    const AudioQueueDevice::Format format = device_->format();
    if (format.sampleRate <= 0)
        return 0;
    // Rounded up: ending a little late is harmless, cutting the last syllable is not.
    return static_cast<int>((static_cast<std::int64_t>(format.bufferFrames) * 1000 + format.sampleRate - 1) /
                            format.sampleRate);
}

bool SdlAudioOutput::playData(std::string wavBytes)
{
    const std::optional<WavSound> sound = parseWav(wavBytes);
    if (!sound || device_->lost())
        return false;
    const std::optional<std::string> samples = convertToDevice(*sound, wavBytes, device_->format());
    if (!samples)
        return false;
    // Parsing and conversion come first, so a file that fails them leaves the current sound
    // playing.
    stop();
    device_->clear();
    if (!device_->queue(*samples)) {
        device_->clear();
        return false;
    }
    device_->setPaused(false);
    // Bumped only after queueing succeeds, so a failed play takes no id.
    ++lastId_;
    playing_ = true;
    pollTimer_ = scheduler_.start(pollIntervalMs, true, [this] { poll(); });
    return true;
}

void SdlAudioOutput::poll()
{
    if (device_->lost()) {
        finish(EndReason::Failed);
        return;
    }
    if (device_->queuedBytes() != 0)
        return;
    // The queue is dry but the device buffer still sounds, so polling stops and the end waits one
    // buffer length.
    scheduler_.stop(pollTimer_);
    pollTimer_ = 0;
    drainTimer_ = scheduler_.start(bufferMs(), false, [this] {
        drainTimer_ = 0;
        finish(EndReason::Ended);
    });
}

void SdlAudioOutput::stop()
{
    if (!playing_)
        return;
    device_->clear();
    // Pausing silences what the device has already pulled from the queue.
    device_->setPaused(true);
    finish(EndReason::Stopped);
}

void SdlAudioOutput::finish(EndReason reason)
{
    stopTimers();
    playing_ = false;
    ends_.post({lastId_, reason});
}

void SdlAudioOutput::stopTimers()
{
    if (pollTimer_ != 0)
        scheduler_.stop(pollTimer_);
    if (drainTimer_ != 0)
        scheduler_.stop(drainTimer_);
    pollTimer_ = 0;
    drainTimer_ = 0;
}
