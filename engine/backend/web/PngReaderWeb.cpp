// The browser build's picture reader. Its package carries the pictures as lossless WebP
// under their usual names (scripts/pack-web-assets.sh), so they are decoded by SDL_image,
// which tells the formats apart by their content, then laid out as the desktop's reader
// lays them out. The desktop build compiles PngReader.cpp instead.
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/backend/png/PngReader.h"

namespace engine {

bool readPng(const std::string& path, const PngRowsFor& rowsFor, bool& opaque, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    SDL_Surface* argb = loaded->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? loaded
                            : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) {
        error = std::string("cannot convert the pixels: ") + SDL_GetError();
        SDL_FreeSurface(loaded);
        return false;
    }
    const PngRows rows = rowsFor(PngSize{argb->w, argb->h}, error);
    bool ok = rows.pixels != nullptr;
    opaque = true;
    for (int y = 0; ok && y < argb->h; ++y) {
        const auto* from = static_cast<const uint8_t*>(argb->pixels) + static_cast<size_t>(y) * argb->pitch;
        uint8_t* to = rows.pixels + static_cast<size_t>(y) * rows.pitch;
        std::memcpy(to, from, static_cast<size_t>(argb->w) * 4);
        for (int x = 0; opaque && x < argb->w; ++x) {
            uint32_t word = 0;
            std::memcpy(&word, from + static_cast<size_t>(x) * 4, 4);
            opaque = (word >> 24) == 0xff;
        }
    }
    if (argb != loaded) SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
    return ok;
}

}  // namespace engine
