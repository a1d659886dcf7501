#include "engine/backend/sdl/SdlTextureSource.h"

#include <SDL_image.h>

#include <filesystem>
#include <system_error>

#include "engine/backend/sdl/SdlPixels.h"
#include "engine/backend/sdl/SdlTexture.h"

namespace engine {

namespace {

// Whether every pixel of `surface` is fully opaque. Formats without alpha always are.
bool allOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface->format;
    if (f->Amask == 0 && !f->palette) return true;
    if (f->BytesPerPixel != 4) {
        // Palettes and odd formats: look at the pixels converted once.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!argb) return false;
        const bool opaque = allOpaque(argb);
        SDL_FreeSurface(argb);
        return opaque;
    }
    const uint32_t alpha = f->Amask;
    return !anyPixel(surface, [alpha](uint32_t pixel) { return (pixel & alpha) != alpha; });
}

}  // namespace

Ref<Texture> SdlTextureSource::loadTexture(const std::string& fullPath, const std::string& assetPath,
                                           std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fullPath, ec)) {
        error = "file not found (looked at '" + fullPath + "')";
        return nullptr;
    }
    SDL_Surface* surface = IMG_Load(fullPath.c_str());
    if (!surface) {
        error = std::string("cannot decode image: ") + IMG_GetError();
        return nullptr;
    }
    Ref<Texture> texture = textureFromSurface(surface, assetPath, error);
    SDL_FreeSurface(surface);
    return texture;
}

Ref<Texture> SdlTextureSource::createTexture(int width, int height, const void* rgbaPixels, const std::string& name) {
    if (width <= 0 || height <= 0 || !rgbaPixels) return nullptr;
    // SDL only reads from the buffer here, the cast merely satisfies its signature.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(rgbaPixels), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    std::string error;
    Ref<Texture> texture = textureFromSurface(surface, name, error);
    SDL_FreeSurface(surface);
    return texture;
}

Ref<Texture> SdlTextureSource::textureFromSurface(SDL_Surface* surface, const std::string& name, std::string& error) {
    SDL_Renderer* renderer = context_.renderer();
    if (!renderer) {
        error = "the renderer is gone";
        return nullptr;
    }
    // The software renderer blends fastest between surfaces of one format, and its
    // frame surface is ARGB8888; converting once here saves a conversion per draw.
    SDL_Surface* converted = nullptr;
    if (context_.isSoftware() && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!converted) {
            error = std::string("cannot convert pixels: ") + SDL_GetError();
            return nullptr;
        }
        surface = converted;
    }
    const bool opaque = allOpaque(surface);
    SDL_Texture* handle = SDL_CreateTextureFromSurface(renderer, surface);
    if (converted) SDL_FreeSurface(converted);
    if (!handle) {
        error = std::string("cannot create texture: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    // Turned and scaled sprites are sampled smoothly on every renderer (nearest sampling
    // makes a turning outline fizz); a copy at the picture's own size is the same either way.
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    int w = 0, h = 0;
    SDL_QueryTexture(handle, nullptr, nullptr, &w, &h);
    return Ref<Texture>(new SdlTexture(handle, w, h, name, context_.liveness(), opaque));
}

}  // namespace engine
