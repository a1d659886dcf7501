#include "engine/backend/sdl/SdlLibrary.h"

#include <SDL.h>

#include "engine/backend/sdl/FontLibrary.h"

namespace engine {

namespace {

struct LibraryState {
    int users = 0;
    bool fontsTried = false;
    const FontLibrary* fonts = nullptr;  // set once SDL_ttf is loaded and started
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
}

SdlLibrary::~SdlLibrary() {
    auto& s = state();
    if (--s.users > 0) return;
    if (s.fonts) s.fonts->Quit();
    s.fonts = nullptr;
    s.fontsTried = false;
    s.fontError.clear();
    SDL_Quit();
}

const FontLibrary* SdlLibrary::fonts() const {
    auto& s = state();
    if (!s.fontsTried) {
        s.fontsTried = true;
        std::string error;
        const FontLibrary* calls = FontLibrary::get(error);
        if (!calls) {
            s.fontError = "SDL_ttf failed to start: " + error;
        } else if (calls->Init() != 0) {
            s.fontError = std::string("SDL_ttf failed to start: ") + SDL_GetError();
        } else {
            s.fonts = calls;
        }
    }
    return s.fonts;
}

const std::string& SdlLibrary::fontError() const {
    return state().fontError;
}

}  // namespace engine
