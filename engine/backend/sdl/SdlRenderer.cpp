#include "engine/backend/sdl/SdlRenderer.h"

#include "engine/backend/sdl/SdlTexture.h"

namespace engine {

SdlRenderer::SdlRenderer(SdlRenderContext& context, SDL_Texture* target, Size designSize)
    : context_(context), target_(target), design_(designSize) {
    vertices_.reserve(4 * 512);
    indices_.reserve(6 * 512);
}

void SdlRenderer::beginFrame(Color4B clearColour) {
    SDL_Renderer* r = context_.renderer();
    vertices_.clear();
    indices_.clear();
    batchTexture_ = nullptr;
    batchHandle_ = nullptr;
    batchDrawable_ = true;
    drawCalls_ = quads_ = 0;
    if (!r) return;
    SDL_SetRenderTarget(r, target_);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    scaleX_ = design_.width > 0 ? static_cast<float>(w) / design_.width : 1.0f;
    scaleY_ = design_.height > 0 ? static_cast<float>(h) / design_.height : 1.0f;
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, clearColour.r, clearColour.g, clearColour.b, clearColour.a);
    SDL_RenderClear(r);
    // Untextured quads (the fade through black) blend with their vertex alpha.
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

SDL_Texture* SdlRenderer::resolve(Texture* texture) const {
    auto* sdl = dynamic_cast<SdlTexture*>(texture);
    if (!sdl || sdl->owner() != context_.renderer()) return nullptr;
    return sdl->handle();
}

void SdlRenderer::drawQuad(Texture* texture, const Vertex quad[4]) {
    if (texture != batchTexture_ || vertices_.empty()) {
        flush();
        batchTexture_ = texture;
        batchHandle_ = texture ? resolve(texture) : nullptr;
        batchDrawable_ = !texture || batchHandle_;
    }
    if (!batchDrawable_) return;

    const int base = static_cast<int>(vertices_.size());
    for (int i = 0; i < 4; ++i) {
        const Vertex& v = quad[i];
        // Multiplying by exactly 1 keeps axis-aligned quads exactly axis-aligned, which
        // the software renderer turns into plain copies.
        vertices_.push_back(SDL_Vertex{SDL_FPoint{v.x * scaleX_, (design_.height - v.y) * scaleY_},
                                       SDL_Color{v.r, v.g, v.b, v.a}, SDL_FPoint{v.u, v.v}});
    }
    // Corners come TL, TR, BR, BL: triangles 0-1-2 and 0-2-3 are the pattern SDL's
    // software path recognises as a rectangle.
    const int idx[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    indices_.insert(indices_.end(), idx, idx + 6);
    ++quads_;
}

void SdlRenderer::flush() {
    if (vertices_.empty()) return;
    SDL_Renderer* r = context_.renderer();
    if (r && batchDrawable_) {
        SDL_RenderGeometry(r, batchHandle_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                           static_cast<int>(indices_.size()));
        ++drawCalls_;
    }
    vertices_.clear();
    indices_.clear();
}

void SdlRenderer::endFrame() {
    flush();
    batchTexture_ = nullptr;
    batchHandle_ = nullptr;
    if (SDL_Renderer* r = context_.renderer()) SDL_RenderFlush(r);
    lastDrawCalls_ = drawCalls_;
    lastQuads_ = quads_;
}

}  // namespace engine
