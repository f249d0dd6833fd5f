#include "platform/audio/SdlAudioDevice.h"
#include "platform/audio/QuietStderr.h"
#include <SDL.h>
#include <climits>

namespace {
// Speech is recorded at 22050 or 11025 Hz; asking for 44100 lets SDL resample by whole factors.
constexpr int preferredRate = 44100;
constexpr Uint16 preferredBufferFrames = 1024;
} // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(std::string* error)
{
    // Without this hint SDL installs its own SIGINT/SIGTERM handlers over the program's.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error)
            *error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = preferredRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = preferredBufferFrames;
    wanted.callback = nullptr; // the queue interface
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained,
                                                     SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (id == 0) {
        if (error)
            *error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Format format;
    format.sampleRate = obtained.freq;
    format.channels = obtained.channels;
    format.bufferFrames = obtained.samples;
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(id, format));
}

SdlAudioDevice::SdlAudioDevice(std::uint32_t id, Format format) : id_(id), format_(format) {}

SdlAudioDevice::~SdlAudioDevice()
{
    SDL_CloseAudioDevice(id_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::queue(std::string_view samples)
{
    // SDL takes the length as a 32-bit count.
    if (samples.size() > UINT32_MAX)
        return false;
    if (samples.empty())
        return true;
    return SDL_QueueAudio(id_, samples.data(), static_cast<Uint32>(samples.size())) == 0;
}

std::size_t SdlAudioDevice::queuedBytes() const { return SDL_GetQueuedAudioSize(id_); }

void SdlAudioDevice::clear() { SDL_ClearQueuedAudio(id_); }

void SdlAudioDevice::setPaused(bool paused) { SDL_PauseAudioDevice(id_, paused ? 1 : 0); }

bool SdlAudioDevice::lost() const { return SDL_GetAudioDeviceStatus(id_) == SDL_AUDIO_STOPPED; }
