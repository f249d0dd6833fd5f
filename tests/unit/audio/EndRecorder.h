#pragma once
#include "platform/audio/AudioOutput.h"
#include <vector>

// Collects the end notifications an output delivers, in order.
struct EndRecorder {
    std::vector<AudioOutput::PlaybackEnd> ends;

    void attach(AudioOutput& output)
    {
        output.setFinishedHandler([this](const AudioOutput::PlaybackEnd& end) { ends.push_back(end); });
    }
    std::size_t count() const { return ends.size(); }
    AudioOutput::EndReason lastReason() const { return ends.back().reason; }
};
