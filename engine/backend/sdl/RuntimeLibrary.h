#pragma once

// A library the game loads only when it first needs it (SDL_LoadObject), its calls looked
// up into a table by name. Kept loaded for the rest of the run: what was made with it (a
// device thread, textures, fonts) may use it until exit.
#include <SDL.h>

#include <string>

namespace engine::runtime_library {

// The table of calls, or why there is none.
template <class Calls>
struct Loaded {
    Calls calls{};
    bool ok = false;
    std::string error;
};

// Looks `name` up into `out`; the first name that is missing is kept in `missing`.
template <class F>
void find(void* library, const char* name, F& out, std::string& missing) {
    out = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    if (!out && missing.empty()) missing = name;
}

// Opens `file` and fills the table with `fill(library, calls, missing)`; `needs` names the
// version that has every call, for the message when one is missing.
template <class Calls, class Fill>
Loaded<Calls> load(const char* file, const char* needs, Fill fill) {
    Loaded<Calls> l;
    void* library = SDL_LoadObject(file);
    if (!library) {
        l.error = std::string("cannot load ") + file + ": " + SDL_GetError();
        return l;
    }
    std::string missing;
    fill(library, l.calls, missing);
    if (!missing.empty()) {
        l.error = std::string(file) + " has no " + missing + " (" + needs + " is needed)";
        return l;
    }
    l.ok = true;
    return l;
}

// The table when it loaded; null with `error` set when it did not.
template <class Calls>
const Calls* answer(const Loaded<Calls>& loaded, std::string& error) {
    if (!loaded.ok) error = loaded.error;
    return loaded.ok ? &loaded.calls : nullptr;
}

}  // namespace engine::runtime_library
