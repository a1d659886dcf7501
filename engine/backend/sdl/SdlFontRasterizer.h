#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/SdlLibrary.h"
#include "engine/backend/sdl/SdlTextureSource.h"
#include "engine/scene/Label.h"

namespace engine {

// Rasterises UTF-8 text with SDL_ttf into textures of one renderer. Fonts are opened once
// per (path, point size) and kept until the rasteriser goes.
class SdlFontRasterizer : public FontRasterizer {
public:
    explicit SdlFontRasterizer(SdlTextureSource& textures) : textures_(textures) {}
    ~SdlFontRasterizer() override;
    SdlFontRasterizer(const SdlFontRasterizer&) = delete;
    SdlFontRasterizer& operator=(const SdlFontRasterizer&) = delete;

    Ref<Texture> renderText(const std::string& fontPath, float size, const std::string& text, Color4B colour,
                            std::string& error) override;

    Ref<GlyphAtlas> glyphAtlas(const std::string& fontPath, float size, Color4B colour) override;

    int openFontCount() const { return static_cast<int>(fonts_.size()); }

private:
    TTF_Font* font(const std::string& path, int pointSize, std::string& error);
    Ref<GlyphAtlas> buildAtlas(TTF_Font* font, Color4B colour);

    SdlLibrary library_;
    // SDL_ttf, once the first font is asked for (a rasteriser that draws no text never
    // loads it).
    const FontLibrary* ttf_ = nullptr;
    SdlTextureSource& textures_;
    // A null entry remembers a font that failed, with its reason, so it is not retried
    // every time a label changes.
    std::map<std::pair<std::string, int>, std::pair<TTF_Font*, std::string>> fonts_;
    // By font path, point size and colour (RGBA packed); a null entry remembers a failure.
    std::map<std::tuple<std::string, int, uint32_t>, Ref<GlyphAtlas>> atlases_;
};

}  // namespace engine
