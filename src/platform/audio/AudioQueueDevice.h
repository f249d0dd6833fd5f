#pragma once
#include <cstddef>
#include <string_view>

// An open sound device fed through a queue: the device pulls samples from the queue at its own
// pace and plays silence when the queue is empty. Samples are signed 16-bit in the machine's byte
// order, channels interleaved, at the device's rate.
class AudioQueueDevice {
public:
    struct Format {
        int sampleRate = 0;
        int channels = 0;
        int bufferFrames = 0; // the device's own buffer: what is still to be heard once the queue is empty
    };

    virtual ~AudioQueueDevice() = default;
    virtual Format format() const = 0;
    // Appends samples to the queue. False when the device refuses them.
    virtual bool queue(std::string_view samples) = 0;
    virtual std::size_t queuedBytes() const = 0;
    virtual void clear() = 0;
    virtual void setPaused(bool paused) = 0;
    // The device has gone away (unplugged, sound server ended): nothing queued will be heard.
    virtual bool lost() const = 0;
};
