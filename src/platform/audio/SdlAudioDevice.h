#pragma once
#include "platform/audio/AudioQueueDevice.h"
#include <cstdint>
#include <memory>
#include <string>

struct SdlLibrary;

// The default sound output opened through SDL's queue interface. SDL's audio subsystem stays
// initialised while a device is open.
class SdlAudioDevice : public AudioQueueDevice {
public:
    // Opens the default output device. Nothing when none opens (on a machine without sound this
    // takes a few milliseconds), or when the SDL library cannot be loaded; `error` then says why.
    static std::unique_ptr<SdlAudioDevice> open(std::string* error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    Format format() const override { return format_; }
    bool queue(std::string_view samples) override;
    std::size_t queuedBytes() const override;
    void clear() override;
    void setPaused(bool paused) override;
    bool lost() const override;

private:
    SdlAudioDevice(const SdlLibrary& sdl, std::uint32_t id, Format format);
    const SdlLibrary& sdl_;
    std::uint32_t id_;
    Format format_;
};
