#include "platform/audio/AudioOutput.h"
#include "platform/MediaStore.h"

bool AudioOutput::play(const std::filesystem::path& wavFile)
{
    std::optional<std::string> bytes = readWholeFile(wavFile);
    if (!bytes)
        return false;
    return playData(std::move(*bytes));
}

void AudioOutput::notifyFinished(const PlaybackEnd& end)
{
    // Called last by every caller: the handler may destroy this output.
    if (finishedHandler_) {
        const FinishedHandler handler = finishedHandler_;
        handler(end);
    }
}
