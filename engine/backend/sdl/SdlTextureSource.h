#pragma once

#include <SDL.h>

#include <string>

#include "engine/backend/sdl/SdlRenderContext.h"
#include "engine/platform/Texture.h"

namespace engine {

// Loads PNG files and pixel buffers into textures of one renderer. Every texture is
// alpha-blended by default; whether a picture has any transparent pixel is found here,
// once, so that the renderer can copy opaque ones without blending (a file without alpha
// or tRNS is known opaque from its header). A PNG file is decoded straight into the
// texture's memory (software renderer) or into one buffer uploaded and freed at once.
class SdlTextureSource : public TextureSource {
public:
    explicit SdlTextureSource(SdlRenderContext& context) : context_(context) {}

    Ref<Texture> loadTexture(const std::string& fullPath, const std::string& assetPath, std::string& error) override;
    Ref<Texture> createTexture(int width, int height, const void* rgbaPixels, const std::string& name) override;

    // Copies `surface` (not freed here) into a new texture; null with `error` on failure.
    Ref<Texture> textureFromSurface(SDL_Surface* surface, const std::string& name, std::string& error);

private:
    // Sets the drawing modes every texture shares and wraps `handle` (owned from here).
    Ref<Texture> finishTexture(SDL_Texture* handle, const std::string& name, bool opaque);

    SdlRenderContext& context_;
};

}  // namespace engine
