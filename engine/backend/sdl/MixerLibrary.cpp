/*
 * Supplies a table of SDL_mixer function pointers, so callers reach the library only through
 * MixerLibrary::get. In a browser build the table is filled from linked functions; elsewhere the
 * library is opened at run time and findCalls looks up each function by name. Either way the table
 * is built on the first call to get and shared by later ones.
 */
#include "engine/backend/sdl/MixerLibrary.h"

#include <SDL.h>

#include "engine/backend/sdl/RuntimeLibrary.h"

namespace engine {

namespace {

#ifdef __EMSCRIPTEN__

MixerLibrary linked() {
    // The values are matched to the struct's fields by position, so this list must keep the order
    // of the declarations. Swapping two calls of the same type, such as Mix_Pause and Mix_Resume,
    // would still compile.
    return {Mix_Init,       Mix_Quit,        Mix_OpenAudio, Mix_CloseAudio, Mix_AllocateChannels, Mix_QuerySpec,
            Mix_SetPostMix, Mix_LoadMUS_RW,  Mix_FreeMusic, Mix_PlayMusic,  Mix_HaltMusic,        Mix_VolumeMusic,
            Mix_PauseMusic, Mix_ResumeMusic, Mix_LoadWAV,   Mix_FreeChunk,  Mix_PlayChannel,      Mix_HaltChannel,
            Mix_Volume,     Mix_SetPanning,  Mix_Pause,     Mix_Resume};
}

#else

constexpr const char* kLibraryFile = "libSDL2_mixer-2.0.so.0";

// Nothing at compile time ties a name string to its field, so each pair has to be kept matching by
// hand.
void findCalls(void* library, MixerLibrary& c, std::string& missing) {
    using runtime_library::find;
    find(library, "Mix_Init", c.Init, missing);
    find(library, "Mix_Quit", c.Quit, missing);
    find(library, "Mix_OpenAudio", c.OpenAudio, missing);
    find(library, "Mix_CloseAudio", c.CloseAudio, missing);
    find(library, "Mix_AllocateChannels", c.AllocateChannels, missing);
    find(library, "Mix_QuerySpec", c.QuerySpec, missing);
    find(library, "Mix_SetPostMix", c.SetPostMix, missing);
    find(library, "Mix_LoadMUS_RW", c.LoadMUS_RW, missing);
    find(library, "Mix_FreeMusic", c.FreeMusic, missing);
    find(library, "Mix_PlayMusic", c.PlayMusic, missing);
    find(library, "Mix_HaltMusic", c.HaltMusic, missing);
    find(library, "Mix_VolumeMusic", c.VolumeMusic, missing);
    find(library, "Mix_PauseMusic", c.PauseMusic, missing);
    find(library, "Mix_ResumeMusic", c.ResumeMusic, missing);
    find(library, "Mix_LoadWAV", c.LoadWAV, missing);
    find(library, "Mix_FreeChunk", c.FreeChunk, missing);
    find(library, "Mix_PlayChannel", c.PlayChannel, missing);
    find(library, "Mix_HaltChannel", c.HaltChannel, missing);
    find(library, "Mix_Volume", c.Volume, missing);
    find(library, "Mix_SetPanning", c.SetPanning, missing);
    find(library, "Mix_Pause", c.Pause, missing);
    find(library, "Mix_Resume", c.Resume, missing);
}

#endif

}  // namespace

const MixerLibrary* MixerLibrary::get(std::string& error) {
#ifdef __EMSCRIPTEN__
    (void)error;
    static const MixerLibrary calls = linked();
    return &calls;
#else
    // A function's static is initialised once, even with several threads calling, so a failed load
    // is remembered and not tried again during the run.
    static const runtime_library::Loaded<MixerLibrary> loaded =
        runtime_library::load<MixerLibrary>(kLibraryFile, "SDL_mixer 2.6 or later", findCalls);
    return runtime_library::answer(loaded, error);
#endif
}

}  // namespace engine
