/*
 * Turns the --audio text into a GuardedAudioOutput, opening the SDL device unless the mode is
 * timed. An unknown mode falls back to auto with a message. A device that fails to open is
 * reported only in real mode, since auto then quietly uses timed speech.
 */
#include "platform/audio/AudioOutputFactory.h"
#include "platform/audio/SdlAudioOutput.h"

AudioSetup makeAudioOutput(const std::string& mode, Scheduler& scheduler)
{
    AudioSetup setup;
    std::optional<GuardedAudioOutput::Mode> chosen = GuardedAudioOutput::parseMode(mode);
    if (!chosen) {
        setup.error = "unknown audio mode \"" + mode + "\"; using auto";
        chosen = GuardedAudioOutput::Mode::Auto;
    }
    std::unique_ptr<AudioOutput> device;
    if (*chosen != GuardedAudioOutput::Mode::Timed) {
        std::string deviceError;
        device = SdlAudioOutput::open(scheduler, &deviceError);
        if (!device && *chosen == GuardedAudioOutput::Mode::Real)
            setup.error = "no sound device: " + deviceError;
    }
    // The output is made even without a device, so AudioSetup's output is never null.
    setup.output = std::make_unique<GuardedAudioOutput>(scheduler, *chosen, std::move(device));
    return setup;
}
