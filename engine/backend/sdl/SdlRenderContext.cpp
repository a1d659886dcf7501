/*
 * Nulls the shared Liveness pointer before destroying the renderer, so whoever still holds the
 * record sees null instead of a dangling pointer.
 */
#include "engine/backend/sdl/SdlRenderContext.h"

namespace engine {

SdlRenderContext::SdlRenderContext(SDL_Renderer* renderer) : liveness_(std::make_shared<Liveness>(Liveness{renderer})) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderContext::~SdlRenderContext() {
    SDL_Renderer* r = liveness_->renderer;
    liveness_->renderer = nullptr;
    SDL_DestroyRenderer(r);
}

}  // namespace engine
