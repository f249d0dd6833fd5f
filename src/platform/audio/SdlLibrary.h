#pragma once
#include <SDL.h>
#include <string>

// The SDL functions the sound output uses, taken from the SDL library the first time sound is
// wanted. The program is not linked against SDL: SDL and the many sound, display and codec
// libraries it needs would otherwise be mapped and relocated on every start, with or without
// sound.
struct SdlLibrary {
    decltype(&SDL_SetHint) setHint = nullptr;
    decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&SDL_GetError) getError = nullptr;
    decltype(&SDL_OpenAudioDevice) openAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) closeAudioDevice = nullptr;
    decltype(&SDL_QueueAudio) queueAudio = nullptr;
    decltype(&SDL_GetQueuedAudioSize) getQueuedAudioSize = nullptr;
    decltype(&SDL_ClearQueuedAudio) clearQueuedAudio = nullptr;
    decltype(&SDL_PauseAudioDevice) pauseAudioDevice = nullptr;
    decltype(&SDL_GetAudioDeviceStatus) getAudioDeviceStatus = nullptr;
    decltype(&SDL_BuildAudioCVT) buildAudioCVT = nullptr;
    decltype(&SDL_ConvertAudio) convertAudio = nullptr;

    // The loaded library, the same every time; nothing when it is missing or lacks one of the
    // functions, and `error` then says which.
    static const SdlLibrary* get(std::string* error = nullptr);
};
