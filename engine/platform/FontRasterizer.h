#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/platform/GlyphAtlas.h"
#include "engine/platform/Texture.h"

namespace engine {

// Rasterises text for labels; implemented by a backend (SDL_ttf). Without one, labels keep
// their text and size nothing (headless runs that draw nothing need no fonts).
class FontRasterizer {
public:
    virtual ~FontRasterizer() = default;
    // Null with `error` set when the font cannot be opened.
    // `fontPath` is a file path (labels resolve their asset path against the asset root).
    virtual Ref<Texture> renderText(const std::string& fontPath, float size, const std::string& text, Color4B colour,
                                    std::string& error) = 0;
    // The atlas of GlyphAtlas::kCharacters in this font, size and colour, made on the first
    // call and kept; null when the backend has none (labels then rasterise their text).
    virtual Ref<GlyphAtlas> glyphAtlas(const std::string& fontPath, float size, Color4B colour) {
        (void)fontPath;
        (void)size;
        (void)colour;
        return nullptr;
    }
};

}  // namespace engine
