#pragma once
#include "platform/Scheduler.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/PlaybackEndQueue.h"

// Silent playback that keeps the timing of real speech: the end comes when the file's duration
// (frames / rate, from our own WAV reader) has passed on the scheduler's clock. Used when no sound
// device opens, after the device misbehaves, with --audio=timed, and by every test that needs
// speech to take time.
class TimedAudioOutput : public AudioOutput {
public:
    explicit TimedAudioOutput(Scheduler& scheduler);
    ~TimedAudioOutput() override;

    bool playData(std::string wavBytes) override;
    void stop() override;
    bool isPlaying() const override { return timer_ != 0; }
    PlayId lastPlayId() const override { return lastId_; }

private:
    Scheduler& scheduler_;
    PlaybackEndQueue ends_;
    Scheduler::TimerId timer_ = 0;
    PlayId lastId_ = 0;
};
