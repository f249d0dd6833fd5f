#pragma once
#include "platform/audio/AudioOutput.h"
#include <array>
#include <functional>
#include <string>
#include <vector>

class MediaStore;

// The tutor's speech in one learning-point window: plays the course's WAV files through the
// program's audio output, remembers what was said per key point and speaker so that it can be
// repeated, and reports the end of every play it started.
class SpeechPlayer {
public:
    static constexpr int kKeyPoints = 19;       // 0 (before the first key point) to 18
    static constexpr int kSoundsPerSpeaker = 9;
    static constexpr const char* kFolder = "mathdemo\\wav\\";

    SpeechPlayer(AudioOutput* audio, MediaStore* media);
    ~SpeechPlayer();

    // Called after a play of this window ended (played out, stopped or failed).
    void setEndedHandler(std::function<void()> handler) { ended_ = std::move(handler); }

    void reset();
    bool playing() const { return playing_; }

    // Keeps the name for the key point and speaker; a tenth name for the same pair is not kept.
    void store(int keyPoint, int speaker, const std::string& name);
    int storedCount(int keyPoint, int speaker) const;
    const std::string& stored(int keyPoint, int speaker, int index) const;
    void clearKeyPoint(int keyPoint);

    // Starts a file below kFolder. False when there is no audio or the file cannot be played; the
    // caller then goes on at once.
    bool play(const std::string& name);
    // Stops the current file; its end still arrives through the ended handler.
    void stop();

    // The next stored name of the speaker in the key point, in turn, starting again after the last.
    bool replay(int keyPoint, int speaker);
    void resetReplayCounters() { replayCounter_ = {1, 1}; }

private:
    AudioOutput* audio_;
    MediaStore* media_;
    std::function<void()> ended_;
    bool playing_ = false;
    AudioOutput::PlayId playId_ = 0;
    std::array<std::array<std::vector<std::string>, 2>, kKeyPoints> stored_{};
    std::array<int, 2> replayCounter_{1, 1};

    void playbackEnded(const AudioOutput::PlaybackEnd& end);
    static int speakerIndex(int speaker) { return speaker == 2 ? 1 : 0; }
    static bool validKeyPoint(int keyPoint) { return keyPoint >= 0 && keyPoint < kKeyPoints; }
};
