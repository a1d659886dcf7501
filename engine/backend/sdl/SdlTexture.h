#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/RunImage.h"
#include "engine/backend/sdl/SdlRenderContext.h"
#include "engine/platform/Texture.h"

namespace engine {

// A texture living in an SDL_Renderer. Usable only with the renderer that made it.
class SdlTexture : public Texture {
public:
    SdlTexture(SDL_Texture* handle, int width, int height, std::string path,
               std::shared_ptr<const SdlRenderContext::Liveness> owner, bool opaque = false);
    ~SdlTexture() override;

    // Null once the renderer that made it is gone.
    SDL_Texture* handle() const { return owner_->renderer ? handle_ : nullptr; }
    SDL_Renderer* owner() const { return owner_->renderer; }

    // The picture as runs, for a software renderer copying it at its own size; made by the
    // renderer at the first such copy (null before, or when it could not be read).
    const RunImage* runs() const { return runs_.get(); }
    bool runsTried() const { return runsTried_; }
    void setRuns(std::unique_ptr<RunImage> runs) {
        runs_ = std::move(runs);
        runsTried_ = true;
    }

private:
    SDL_Texture* handle_;
    std::unique_ptr<RunImage> runs_;
    bool runsTried_ = false;
    std::shared_ptr<const SdlRenderContext::Liveness> owner_;
};

}  // namespace engine
