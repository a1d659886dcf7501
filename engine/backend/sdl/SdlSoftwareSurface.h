#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/SdlRenderContext.h"
#include "engine/base/Geometry.h"

namespace engine {

// A frame in main memory: an ARGB8888 surface with SDL's software renderer drawing
// into it. Needs no video driver.
class SdlSoftwareSurface {
public:
    static std::unique_ptr<SdlSoftwareSurface> create(int width, int height, std::string& error);
    ~SdlSoftwareSurface();
    SdlSoftwareSurface(const SdlSoftwareSurface&) = delete;
    SdlSoftwareSurface& operator=(const SdlSoftwareSurface&) = delete;

    SdlRenderContext& context() { return *context_; }
    // The frame itself, which the context's renderer draws into.
    SDL_Surface* surface() { return surface_; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    // Pixel at column x, row y counted from the top.
    Color4B pixel(int x, int y) const;
    bool savePng(const std::string& path, std::string& error) const;

private:
    SdlSoftwareSurface(SDL_Surface* surface, std::unique_ptr<SdlRenderContext> context);

    SDL_Surface* surface_;
    std::unique_ptr<SdlRenderContext> context_;
};

}  // namespace engine
