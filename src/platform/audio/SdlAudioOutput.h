#pragma once
#include "platform/Scheduler.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioQueueDevice.h"
#include "platform/audio/PlaybackEndQueue.h"
#include <memory>
#include <string>

// Speech through a queued sound device (SDL). The whole file is converted and queued at once; a
// short poll notices when the queue has run dry, and the end comes one device buffer later, when
// the last queued samples have left the speaker. Measured within a few tens of milliseconds of
// the true end, with nothing cut off.
class SdlAudioOutput : public AudioOutput {
public:
    static constexpr int pollIntervalMs = 10;

    SdlAudioOutput(Scheduler& scheduler, std::unique_ptr<AudioQueueDevice> device);
    ~SdlAudioOutput() override;

    // Opens the default sound device through SDL. Nothing when none opens; `error` says why.
    static std::unique_ptr<SdlAudioOutput> open(Scheduler& scheduler, std::string* error);

    bool playData(std::string wavBytes) override;
    void stop() override;
    bool isPlaying() const override { return playing_; }
    PlayId lastPlayId() const override { return lastId_; }

    // How long the device still sounds once its queue is empty.
    int bufferMs() const;

private:
    Scheduler& scheduler_;
    std::unique_ptr<AudioQueueDevice> device_;
    PlaybackEndQueue ends_;
    bool playing_ = false;
    PlayId lastId_ = 0;
    Scheduler::TimerId pollTimer_ = 0;
    Scheduler::TimerId drainTimer_ = 0;

    void poll();
    void finish(EndReason reason);
    void stopTimers();
};
