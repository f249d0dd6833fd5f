/*
 * Loads the SDL 2 shared library on the first call to SdlLibrary::get() and fills the function
 * table by looking each symbol up by name. The outcome, loaded or not, is kept in a function-local
 * static, so every later call returns the same table or the same error without trying again.
 */
#include "platform/audio/SdlLibrary.h"
#include <dlfcn.h>

namespace {
// SDL 2's run-time name; any SDL 2 keeps these functions with these signatures.
constexpr const char* sdlFileName = "libSDL2-2.0.so.0";

struct LoadedSdl {
    SdlLibrary functions;
    bool loaded = false;
    std::string error;
};

// Looks one symbol up; only the first missing name becomes the error, later misses keep it.
template <typename Function>
bool take(void* library, const char* name, Function& function, std::string& error)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function && error.empty())
        error = std::string(sdlFileName) + " has no " + name;
    return function != nullptr;
}

LoadedSdl load()
{
    LoadedSdl sdl;
    // Kept loaded for the rest of the run: SDL's threads and handlers must not lose their code.
    void* library = dlopen(sdlFileName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = dlerror();
        // dlerror() may give null, and a fixed message naming the file is used then.
        sdl.error = reason ? reason : std::string("cannot load ") + sdlFileName;
        return sdl;
    }
    SdlLibrary& f = sdl.functions;
    std::string& e = sdl.error;
    // Each lookup runs even after an earlier miss, because `all` is tested only after the call.
    bool all = take(library, "SDL_SetHint", f.setHint, e);
    all = take(library, "SDL_InitSubSystem", f.initSubSystem, e) && all;
    all = take(library, "SDL_QuitSubSystem", f.quitSubSystem, e) && all;
    all = take(library, "SDL_GetError", f.getError, e) && all;
    all = take(library, "SDL_OpenAudioDevice", f.openAudioDevice, e) && all;
    all = take(library, "SDL_CloseAudioDevice", f.closeAudioDevice, e) && all;
    all = take(library, "SDL_QueueAudio", f.queueAudio, e) && all;
    all = take(library, "SDL_GetQueuedAudioSize", f.getQueuedAudioSize, e) && all;
    all = take(library, "SDL_ClearQueuedAudio", f.clearQueuedAudio, e) && all;
    all = take(library, "SDL_PauseAudioDevice", f.pauseAudioDevice, e) && all;
    all = take(library, "SDL_GetAudioDeviceStatus", f.getAudioDeviceStatus, e) && all;
    all = take(library, "SDL_BuildAudioCVT", f.buildAudioCVT, e) && all;
    all = take(library, "SDL_ConvertAudio", f.convertAudio, e) && all;
    // Loaded only when all thirteen symbols were found.
    sdl.loaded = all;
    return sdl;
}
} // namespace

const SdlLibrary* SdlLibrary::get(std::string* error)
{
    static const LoadedSdl sdl = load();
    if (!sdl.loaded) {
        if (error)
            *error = sdl.error;
        return nullptr;
    }
    return &sdl.functions;
}
