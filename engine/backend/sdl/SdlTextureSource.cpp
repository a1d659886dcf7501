#include "engine/backend/sdl/SdlTextureSource.h"

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <memory>
#include <new>
#include <system_error>

#include "engine/backend/png/PngReader.h"
#include "engine/backend/sdl/SdlPixels.h"
#include "engine/backend/sdl/SdlTexture.h"

namespace engine {

namespace {

// Whether every pixel of `surface` is fully opaque. Formats without alpha always are.
bool allOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface->format;
    // A palette format has no alpha mask, yet its colours can carry alpha, so it goes on to the
    // conversion.
    if (f->Amask == 0 && !f->palette) return true;
    if (f->BytesPerPixel != 4) {
        // Palettes and odd formats: look at the pixels converted once.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        // Unknown counts as not opaque: blending an opaque picture still looks right, copying a
        // transparent one does not. The recursion below ends after one step, as ARGB8888 has four
        // bytes and an alpha mask.
        if (!argb) return false;
        const bool opaque = allOpaque(argb);
        SDL_FreeSurface(argb);
        return opaque;
    }
    const uint32_t alpha = f->Amask;
    // With mask 0xFF000000, pixel 0x80FFFFFF leaves 0x80000000, which differs from the mask, so
    // the surface is not opaque.
    return !anyPixel(surface, [alpha](uint32_t pixel) { return (pixel & alpha) != alpha; });
}

// A streaming texture holding `surface`'s ARGB8888 pixels: on the software renderer its
// pixels stay where the renderer's run copies read them in place (a static texture's
// pixels cannot be reached, and would have to be read back).
SDL_Texture* streamingCopy(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* handle =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    if (!handle) return nullptr;
    void* pixels = nullptr;
    int pitch = 0;
    const bool mustLock = SDL_MUSTLOCK(surface);
    if ((mustLock && SDL_LockSurface(surface) != 0) || SDL_LockTexture(handle, nullptr, &pixels, &pitch) != 0) {
        if (mustLock) SDL_UnlockSurface(surface);
        SDL_DestroyTexture(handle);
        return nullptr;
    }
    const auto rowBytes = static_cast<size_t>(surface->w) * 4;
    for (int y = 0; y < surface->h; ++y) {
        std::memcpy(static_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * pitch,
                    static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
                    rowBytes);
    }
    if (mustLock) SDL_UnlockSurface(surface);
    SDL_UnlockTexture(handle);
    return handle;
}

}  // namespace

Ref<Texture> SdlTextureSource::loadTexture(const std::string& fullPath, const std::string& assetPath,
                                           std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fullPath, ec)) {
        error = "file not found (looked at '" + fullPath + "')";
        return nullptr;
    }
    SDL_Renderer* renderer = context_.renderer();
    if (!renderer) {
        error = "the renderer is gone";
        return nullptr;
    }
    // The pixels are decoded once, into the texture's own format: ARGB8888 is the software
    // renderer's frame format (blending between equal formats is its fast path) and one
    // every renderer takes. The software renderer's texture is a surface in memory, so the
    // rows go straight into it; a GPU renderer's take one buffer, uploaded and freed.
    const bool direct = context_.isSoftware();
    SDL_Texture* handle = nullptr;
    std::unique_ptr<uint8_t[]> buffer;
    int width = 0, height = 0;
    const auto rowsFor = [&](const PngSize& size, std::string& reason) -> PngRows {
        width = size.width;
        height = size.height;
        handle = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                   direct ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width, height);
        if (!handle) {
            reason = std::string("cannot create texture: ") + SDL_GetError();
            return {};
        }
        if (!direct) {
            buffer.reset(new (std::nothrow) uint8_t[static_cast<size_t>(width) * static_cast<size_t>(height) * 4]);
            if (!buffer) reason = "cannot create texture: out of memory";
            return {buffer.get(), static_cast<size_t>(width) * 4};
        }
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(handle, nullptr, &pixels, &pitch) != 0) {
            reason = std::string("cannot create texture: ") + SDL_GetError();
            return {};
        }
        return {static_cast<uint8_t*>(pixels), static_cast<size_t>(pitch)};
    };
    bool opaque = false;
    std::string reason;
    const bool decoded = readPng(fullPath, rowsFor, opaque, reason);
    if (handle && direct) SDL_UnlockTexture(handle);
    if (decoded && !direct && SDL_UpdateTexture(handle, nullptr, buffer.get(), width * 4) != 0) {
        reason = std::string("cannot create texture: ") + SDL_GetError();
        SDL_DestroyTexture(handle);
        return nullptr;
    }
    if (!decoded) {
        if (handle) SDL_DestroyTexture(handle);
        error = reason.starts_with("cannot create texture") ? reason : "cannot decode image: " + reason;
        return nullptr;
    }
    return finishTexture(handle, assetPath, opaque);
}

Ref<Texture> SdlTextureSource::createTexture(int width, int height, const void* rgbaPixels, const std::string& name) {
    if (width <= 0 || height <= 0 || !rgbaPixels) return nullptr;
    // SDL only reads from the buffer here, the cast merely satisfies its signature.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<void*>(rgbaPixels), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    // The signature has no way to report a reason, so callers see only null.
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
    SDL_Texture* handle =
        context_.isSoftware() ? streamingCopy(renderer, surface) : SDL_CreateTextureFromSurface(renderer, surface);
    if (converted) SDL_FreeSurface(converted);
    if (!handle) {
        error = std::string("cannot create texture: ") + SDL_GetError();
        return nullptr;
    }
    return finishTexture(handle, name, opaque);
}

Ref<Texture> SdlTextureSource::finishTexture(SDL_Texture* handle, const std::string& name, bool opaque) {
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    // Turned and scaled sprites are sampled smoothly on every renderer (nearest sampling
    // makes a turning outline fizz); a copy at the picture's own size is the same either way.
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    int w = 0, h = 0;
    SDL_QueryTexture(handle, nullptr, nullptr, &w, &h);
    return Ref<Texture>(new SdlTexture(handle, w, h, name, context_.liveness(), opaque));
}

}  // namespace engine
