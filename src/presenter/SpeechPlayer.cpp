/*
 * Plays a window's speech files through the shared audio output and stores, per key point and
 * speaker, the sound names that replay cycles through. A static owner pointer names the player
 * that last started a sound; play takes ownership and installs its finished handler, and
 * playbackEnded matches the play id so only the current play clears playing_ and calls ended_.
 */
#include "presenter/SpeechPlayer.h"
#include "platform/MediaStore.h"
#include "platform/audio/WavSound.h"

namespace {
// The program has one audio output for both learning-point windows; the window that played last
// receives its notifications. Starting speech in one window cuts the other's short, and that
// window must still hear that its speech is over.
SpeechPlayer*& currentOwner()
{
    static SpeechPlayer* owner = nullptr;
    return owner;
}
} // namespace

SpeechPlayer::SpeechPlayer(AudioOutput* audio, MediaStore* media) : audio_(audio), media_(media) {}

SpeechPlayer::~SpeechPlayer()
{
    // Only the owner detaches the finished handler, which captures this, and stops its sound;
    // another window's playback is left alone.
    if (currentOwner() == this) {
        currentOwner() = nullptr;
        if (audio_) {
            audio_->setFinishedHandler({});
            if (playing_)
                audio_->stop();
        }
    }
}

void SpeechPlayer::reset()
{
    for (auto& keyPoint : stored_)
        for (auto& names : keyPoint)
            names.clear();
    resetReplayCounters();
}

void SpeechPlayer::store(int keyPoint, int speaker, const std::string& name)
{
    if (!validKeyPoint(keyPoint))
        return;
    auto& names = stored_[static_cast<size_t>(keyPoint)][static_cast<size_t>(speakerIndex(speaker))];
    // Names beyond kSoundsPerSpeaker are dropped without notice.
    if (static_cast<int>(names.size()) < kSoundsPerSpeaker)
        names.push_back(name);
}

int SpeechPlayer::storedCount(int keyPoint, int speaker) const
{
    if (!validKeyPoint(keyPoint))
        return 0;
    return static_cast<int>(stored_[static_cast<size_t>(keyPoint)][static_cast<size_t>(speakerIndex(speaker))].size());
}

const std::string& SpeechPlayer::stored(int keyPoint, int speaker, int index) const
{
    // Unlike storedCount this does not check the key point: at() throws on a bad index, and index
    // counts from 1.
    return stored_.at(static_cast<size_t>(keyPoint)).at(static_cast<size_t>(speakerIndex(speaker))).at(
        static_cast<size_t>(index - 1));
}

void SpeechPlayer::clearKeyPoint(int keyPoint)
{
    if (!validKeyPoint(keyPoint))
        return;
    for (auto& names : stored_[static_cast<size_t>(keyPoint)])
        names.clear();
}

bool SpeechPlayer::play(const std::string& name)
{
    if (!audio_ || !media_)
        return false;
    auto bytes = media_->readAll(std::string(kFolder) + name, wavFileLimit());
    if (!bytes)
        return false;
    SpeechPlayer* previous = currentOwner();
    currentOwner() = this;
    audio_->setFinishedHandler([this](const AudioOutput::PlaybackEnd& end) { playbackEnded(end); });
    // The previous owner's sound is stopped here and its ended_ called directly, because the
    // finished handler now leads to this player and would not reach it.
    if (previous && previous != this && previous->playing_) {
        audio_->stop();
        previous->playing_ = false;
        if (previous->ended_)
            previous->ended_();
    }
    // When playData fails, this player already owns the output while playing_ stays as it was.
    if (!audio_->playData(std::move(*bytes)))
        return false;
    playing_ = true;
    playId_ = audio_->lastPlayId();
    return true;
}

void SpeechPlayer::stop()
{
    if (playing_ && audio_ && currentOwner() == this)
        audio_->stop();
}

void SpeechPlayer::playbackEnded(const AudioOutput::PlaybackEnd& end)
{
    if (!playing_ || end.id != playId_)
        return; // a play this window has already given up on
    playing_ = false;
    if (ended_)
        ended_();
}

bool SpeechPlayer::replay(int keyPoint, int speaker)
{
    const int count = storedCount(keyPoint, speaker);
    if (count == 0 || playing_)
        return false;
    int& counter = replayCounter_[static_cast<size_t>(speakerIndex(speaker))];
    // The counter is shared by every key point of a speaker, so it can exceed a smaller stored
    // count and then restarts at 1. With count 3 it plays 1, 2, 3, then 1 again.
    if (counter > count)
        counter = 1;
    const std::string name = stored(keyPoint, speaker, counter);
    counter = counter >= count ? 1 : counter + 1;
    return play(name);
}
