#include "platform/audio/AudioOutput.h"
#include "platform/audio/WavSound.h"

bool AudioOutput::play(const std::filesystem::path& wavFile)
{
    FileReadResult read = readRegularFile(wavFile, wavFileLimit());
    if (!read.ok())
        return false;
    return playData(std::move(read.bytes));
}

void AudioOutput::notifyFinished(const PlaybackEnd& end)
{
    // Called last by every caller: the handler may destroy this output.
    if (finishedHandler_) {
        const FinishedHandler handler = finishedHandler_;
        handler(end);
    }
}
