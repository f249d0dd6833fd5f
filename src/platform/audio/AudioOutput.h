#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

// Speech playback: one WAV file at a time, and one end-of-playback notification for every play
// that started.
//
// The contract every implementation keeps:
// - `play` returns false when the file cannot be read, is not a playable WAV or cannot be started;
//   nothing is then notified, and the caller should go on at once instead of waiting.
// - Every successful play gets exactly one notification, delivered later from the scheduler (the
//   event loop), never from inside `play` or `stop`.
// - `stop` ends the current play at once and that play's notification still comes, later, marked
//   Stopped: the engines leave their "sound playing" state only in the notification, whatever
//   ended the sound. Stopping when nothing plays does nothing.
// - `play` while a file plays stops that one first (its Stopped notification comes first).
// - Notifications arrive in the order the plays ended. Each carries the id of its play, so a
//   caller that starts a new file before the old one's Stopped notification arrives can tell them
//   apart (`lastPlayId` after a successful `play`).
class AudioOutput {
public:
    using PlayId = std::uint64_t;
    enum class EndReason {
        Ended,   // played to the end
        Stopped, // cut short by stop() or by the next play()
        Failed,  // the device gave up part way through
    };
    struct PlaybackEnd {
        PlayId id = 0;
        EndReason reason = EndReason::Ended;
    };
    using FinishedHandler = std::function<void(const PlaybackEnd&)>;

    virtual ~AudioOutput() = default;

    // Plays a WAV file from disk (the caller has already resolved the media path).
    bool play(const std::filesystem::path& wavFile);
    // Plays a WAV file held in memory.
    virtual bool playData(std::string wavBytes) = 0;
    virtual void stop() = 0;
    // True from a successful play until it ends or is stopped.
    virtual bool isPlaying() const = 0;
    // The id of the most recent successful play; 0 before the first.
    virtual PlayId lastPlayId() const = 0;

    // The one receiver of end notifications. It may call play or stop, or destroy this output.
    void setFinishedHandler(FinishedHandler handler) { finishedHandler_ = std::move(handler); }

protected:
    void notifyFinished(const PlaybackEnd& end);

private:
    FinishedHandler finishedHandler_;
};
