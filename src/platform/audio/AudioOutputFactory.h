#pragma once
#include "platform/Scheduler.h"
#include "platform/audio/GuardedAudioOutput.h"
#include <memory>
#include <string>

struct AudioSetup {
    std::unique_ptr<GuardedAudioOutput> output; // never null
    // Set when the request could not be honoured: an unknown mode (auto is used instead), or
    // "real" without a sound device (the output then plays nothing). Empty otherwise; in auto mode
    // falling back to timed speech is normal and says nothing.
    std::string error;
};

// The program's speech output for the --audio choice: "auto" (the sound device when one opens,
// else timed), "real" (the sound device only) or "timed" (silent, exact timing).
AudioSetup makeAudioOutput(const std::string& mode, Scheduler& scheduler);
