/*
 * Pairs a 32-bit surface with a software renderer drawing into it, and reads the result back as
 * single pixels or a PNG. Both readers flush the renderer first, because SDL queues draw commands
 * and the surface's memory lags behind until they run.
 */
#include "engine/backend/sdl/SdlSoftwareSurface.h"

#include "engine/backend/sdl/SdlPng.h"

namespace engine {

std::unique_ptr<SdlSoftwareSurface> SdlSoftwareSurface::create(int width, int height, std::string& error) {
    SdlLibrary library;  // keeps SDL up while the context below takes its own hold
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("cannot create a frame surface: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        error = std::string("cannot create the software renderer: ") + SDL_GetError();
        // No object owns the surface yet, so this path has to free it.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlSoftwareSurface>(
        new SdlSoftwareSurface(surface, std::make_unique<SdlRenderContext>(renderer)));
}

SdlSoftwareSurface::SdlSoftwareSurface(SDL_Surface* surface, std::unique_ptr<SdlRenderContext> context)
    : surface_(surface), context_(std::move(context)) {}

SdlSoftwareSurface::~SdlSoftwareSurface() {
    context_.reset();  // the renderer draws into the surface, so it goes first
    SDL_FreeSurface(surface_);
}

Color4B SdlSoftwareSurface::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return Color4B{0, 0, 0, 0};
    SDL_RenderFlush(context_->renderer());
    // Rows lie `pitch` bytes apart, which may be more than width * 4: with a pitch of 40, pixel
    // (2, 3) starts at byte 3 * 40 + 2 * 4 = 128.
    const auto* row = static_cast<const uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
    uint32_t value = 0;
    SDL_memcpy(&value, row + static_cast<ptrdiff_t>(x) * 4, 4);
    Color4B c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool SdlSoftwareSurface::savePng(const std::string& path, std::string& error) const {
    SDL_RenderFlush(context_->renderer());
    // Needs the engine:: prefix, as the member of the same name hides the free function here.
    return engine::savePng(surface_, path, error);
}

}  // namespace engine
