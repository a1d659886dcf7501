#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>

namespace engine {

// Whether any pixel of a 32-bit `surface` satisfies `match(pixel)`; stops at the first.
template <class Match>
bool anyPixel(SDL_Surface* surface, Match match) {
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    bool found = false;
    for (int y = 0; y < surface->h && !found; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                                            static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w && !found; ++x)
            found = match(row[x]);
    }
    if (locked) SDL_UnlockSurface(surface);
    return found;
}

}  // namespace engine
