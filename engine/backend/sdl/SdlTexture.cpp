/*
 * Takes over an SDL texture and destroys it with the object.
 */
#include "engine/backend/sdl/SdlTexture.h"

namespace engine {

SdlTexture::SdlTexture(SDL_Texture* handle, int width, int height, std::string path,
                       std::shared_ptr<const SdlRenderContext::Liveness> owner, bool opaque)
    : Texture(width, height, std::move(path)), handle_(handle), owner_(std::move(owner)) {
    setOpaque(opaque);
}

SdlTexture::~SdlTexture() {
    // SDL_DestroyRenderer frees its textures too, so destroying one afterwards would use a dead
    // handle.
    if (owner_->renderer) SDL_DestroyTexture(handle_);
}

}  // namespace engine
