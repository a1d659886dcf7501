// The browser build's PNG writer: SDL_image, which the browser build links for its
// pictures anyway. The desktop build compiles PngWriter.cpp instead.
#include <SDL.h>
#include <SDL_image.h>

#include "engine/backend/png/PngWriter.h"

namespace engine {

namespace {

uint32_t formatOf(PngPixels layout) {
    switch (layout) {
        case PngPixels::Rgb:
            return SDL_PIXELFORMAT_RGB24;
        case PngPixels::Rgba:
            return SDL_PIXELFORMAT_RGBA32;
        case PngPixels::Bgra:
            return SDL_PIXELFORMAT_BGRA32;
        case PngPixels::Bgrx:
            return SDL_BYTEORDER == SDL_LIL_ENDIAN ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_BGRX8888;
    }
    return SDL_PIXELFORMAT_RGBA32;
}

}  // namespace

bool writePng(std::FILE* file, int width, int height, const uint8_t* pixels, size_t pitch, PngPixels layout,
              std::string& error, PngFilters) {
    if (width <= 0 || height <= 0 || !pixels) {
        error = "no pixels to write";
        return false;
    }
    const int bits = layout == PngPixels::Rgb ? 24 : 32;
    // SDL_image only reads the pixels; the cast merely satisfies the signature.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels), width, height, bits,
                                                              static_cast<int>(pitch), formatOf(layout));
    SDL_RWops* stream = surface ? SDL_RWFromFP(file, SDL_FALSE) : nullptr;
    const bool ok = stream && IMG_SavePNG_RW(surface, stream, 1) == 0;
    if (!ok) error = surface && stream ? IMG_GetError() : SDL_GetError();
    if (surface) SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
