/*
 * Opens SDL's default output through its queue interface and forwards each device operation to the
 * function table loaded by SdlLibrary. open() loads the library, initialises the audio subsystem
 * with stderr silenced, and asks for 44100 Hz stereo signed 16-bit, letting SDL change the rate
 * and channel count; format() then reports what was obtained. The destructor closes the device and
 * quits the subsystem that open() initialised.
 */
#include "platform/audio/SdlAudioDevice.h"
#include "platform/audio/QuietStderr.h"
#include "platform/audio/SdlLibrary.h"
#include <climits>

namespace {
// Speech is recorded at 22050 or 11025 Hz; asking for 44100 lets SDL resample by whole factors.
constexpr int preferredRate = 44100;
// A request only: the buffer size SDL grants is what format().bufferFrames reports.
constexpr Uint16 preferredBufferFrames = 1024;
} // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(std::string* error)
{
    const SdlLibrary* sdl = SdlLibrary::get(error);
    if (!sdl)
        return nullptr;
    // Without this hint SDL installs its own SIGINT/SIGTERM handlers over the program's.
    sdl->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Lives until open() returns, covering subsystem start-up and device opening.
    const QuietStderr quiet;
    if (sdl->initSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error)
            *error = sdl->getError();
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = preferredRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = preferredBufferFrames;
    wanted.callback = nullptr; // the queue interface
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID id = sdl->openAudioDevice(nullptr, 0, &wanted, &obtained,
                                                     SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (id == 0) {
        if (error)
            *error = sdl->getError();
        // Balances the initSubSystem call above before failing.
        sdl->quitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Format format;
    format.sampleRate = obtained.freq;
    format.channels = obtained.channels;
    format.bufferFrames = obtained.samples;
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(*sdl, id, format));
}

SdlAudioDevice::SdlAudioDevice(const SdlLibrary& sdl, std::uint32_t id, Format format) : sdl_(sdl), id_(id), format_(format) {}

SdlAudioDevice::~SdlAudioDevice()
{
    sdl_.closeAudioDevice(id_);
    sdl_.quitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::queue(std::string_view samples)
{
    // SDL takes the length as a 32-bit count.
    if (samples.size() > UINT32_MAX)
        return false;
    // Nothing to queue counts as success without a call into SDL.
    if (samples.empty())
        return true;
    return sdl_.queueAudio(id_, samples.data(), static_cast<Uint32>(samples.size())) == 0;
}

std::size_t SdlAudioDevice::queuedBytes() const { return sdl_.getQueuedAudioSize(id_); }

void SdlAudioDevice::clear() { sdl_.clearQueuedAudio(id_); }

void SdlAudioDevice::setPaused(bool paused) { sdl_.pauseAudioDevice(id_, paused ? 1 : 0); }

// A paused device reports SDL_AUDIO_PAUSED, so pausing alone never reads as lost.
bool SdlAudioDevice::lost() const { return sdl_.getAudioDeviceStatus(id_) == SDL_AUDIO_STOPPED; }
