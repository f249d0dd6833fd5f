#pragma once
#include "platform/Scheduler.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/PlaybackEndQueue.h"
#include "platform/audio/TimedAudioOutput.h"
#include <memory>
#include <optional>
#include <string>

// The speech output the program uses. A sound device is used when one opened; its ends are kept
// honest by the file's own duration D (frames / rate):
// - an end that comes before D is held until D, so the engine never runs ahead of the speech;
// - when no end has come by D + 500 ms the play is stopped and ended there ("a late end");
// - in Auto mode, an error from the device or a second late end moves playback to the timed
//   backend for the rest of the run, silently.
// In Timed mode, or in Auto mode when no device opened, every play is timed from the start. In
// Real mode the device is never given up for the timed backend; without a device nothing plays
// and `play` returns false.
// Ends reach the handler as Ended (whatever the device did, D has passed) or Stopped.
class GuardedAudioOutput : public AudioOutput {
public:
    enum class Mode { Auto, Real, Timed };
    static constexpr int lateLimitMs = 500;
    static constexpr int lateEndsBeforeFallback = 2;

    // "auto", "real" or "timed", as on the command line.
    static std::optional<Mode> parseMode(const std::string& text);

    // `device` is the real backend, or null when no sound device opened.
    GuardedAudioOutput(Scheduler& scheduler, Mode mode, std::unique_ptr<AudioOutput> device);
    ~GuardedAudioOutput() override;

    bool playData(std::string wavBytes) override;
    void stop() override;
    bool isPlaying() const override { return playing_; }
    PlayId lastPlayId() const override { return lastId_; }

    Mode mode() const { return mode_; }
    // True while plays go to the sound device, false once they are timed.
    bool usingDevice() const { return active_ != nullptr && active_ == device_.get(); }
    int lateEnds() const { return lateEnds_; }

private:
    Scheduler& scheduler_;
    Mode mode_;
    std::unique_ptr<AudioOutput> device_;
    TimedAudioOutput timed_;
    AudioOutput* active_ = nullptr; // where new plays go; null in Real mode without a device
    PlaybackEndQueue ends_;

    bool playing_ = false;
    PlayId lastId_ = 0;
    AudioOutput* playingOn_ = nullptr; // the backend of the current play
    PlayId innerId_ = 0;               // the current play's id on that backend
    bool innerEnded_ = false;
    bool durationPassed_ = false;
    Scheduler::TimerId durationTimer_ = 0;
    Scheduler::TimerId deadlineTimer_ = 0;
    int lateEnds_ = 0;

    void onInnerEnd(const AudioOutput* from, const PlaybackEnd& end);
    void onDurationPassed();
    void onDeadline();
    void finish(EndReason reason);
    void fallBackToTimed();
};
