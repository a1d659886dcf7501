#pragma once

#include <SDL.h>

#include <memory>

#include "engine/backend/sdl/SdlLibrary.h"

namespace engine {

// Owns an SDL_Renderer and tells the textures made with it whether it still exists:
// SDL_DestroyRenderer frees the renderer's textures itself, so a texture that outlives
// its renderer (say, in the asset cache) must not free its handle a second time.
class SdlRenderContext {
public:
    // Takes ownership of `renderer` (not null).
    explicit SdlRenderContext(SDL_Renderer* renderer);
    ~SdlRenderContext();
    SdlRenderContext(const SdlRenderContext&) = delete;
    SdlRenderContext& operator=(const SdlRenderContext&) = delete;

    SDL_Renderer* renderer() const { return liveness_->renderer; }
    // Software renderers are slow at scaling and filtering, so textures stay nearest.
    bool isSoftware() const { return software_; }

    struct Liveness {
        SDL_Renderer* renderer;
    };
    std::shared_ptr<const Liveness> liveness() const { return liveness_; }

private:
    SdlLibrary library_;
    std::shared_ptr<Liveness> liveness_;
    bool software_ = false;
};

}  // namespace engine
