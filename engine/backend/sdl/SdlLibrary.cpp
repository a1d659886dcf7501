#include "engine/backend/sdl/SdlLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace engine {

namespace {

struct LibraryState {
    int users = 0;
    bool fontsReady = false;
    std::string fontError;
};

LibraryState& state() {
    static LibraryState s;
    return s;
}

}  // namespace

SdlLibrary::SdlLibrary() {
    auto& s = state();
    if (s.users++ > 0) return;
    // Must be set before any renderer exists: SDL turns batching off for a renderer chosen
    // by name (the software renderer among them) unless asked, and unbatched geometry
    // costs a flush per draw call.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_Init(0);
    s.fontsReady = TTF_Init() == 0;
    s.fontError = s.fontsReady ? "" : std::string("SDL_ttf failed to start: ") + TTF_GetError();
}

SdlLibrary::~SdlLibrary() {
    auto& s = state();
    if (--s.users > 0) return;
    if (s.fontsReady) TTF_Quit();
    s.fontsReady = false;
    SDL_Quit();
}

bool SdlLibrary::fontsReady() const {
    return state().fontsReady;
}

const std::string& SdlLibrary::fontError() const {
    return state().fontError;
}

}  // namespace engine
