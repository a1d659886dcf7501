#include "engine/backend/sdl/SdlFontRasterizer.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/backend/sdl/SdlPixels.h"

namespace engine {

SdlFontRasterizer::~SdlFontRasterizer() {
    for (auto& [key, entry] : fonts_) {
        if (entry.first) TTF_CloseFont(entry.first);
    }
}

TTF_Font* SdlFontRasterizer::font(const std::string& path, int pointSize, std::string& error) {
    auto key = std::make_pair(path, pointSize);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        TTF_Font* f = nullptr;
        std::string reason;
        std::error_code ec;
        if (!library_.fontsReady()) {
            reason = library_.fontError();
        } else if (!std::filesystem::is_regular_file(path, ec)) {
            reason = "font file not found (looked at '" + path + "')";
        } else {
            f = TTF_OpenFont(path.c_str(), pointSize);
            if (!f) reason = std::string("cannot open font: ") + TTF_GetError();
        }
        it = fonts_.emplace(key, std::make_pair(f, reason)).first;
    }
    if (!it->second.first) error = it->second.second;
    return it->second.first;
}

namespace {

bool hasVisibleCharacter(const std::string& text) {
    for (unsigned char c : text)
        if (c > ' ') return true;
    return false;
}

// Blended text is 32-bit ARGB; any non-zero alpha counts.
bool hasVisiblePixel(SDL_Surface* surface) {
    if (surface->format->BytesPerPixel != 4) return true;
    const uint32_t alpha = surface->format->Amask;
    return anyPixel(surface, [alpha](uint32_t pixel) { return (pixel & alpha) != 0; });
}

}  // namespace

Ref<Texture> SdlFontRasterizer::renderText(const std::string& fontPath, float size, const std::string& text,
                                           Color4B colour, std::string& error) {
    const int pointSize = std::max(1, static_cast<int>(std::lround(size)));
    TTF_Font* f = font(fontPath, pointSize, error);
    if (!f) return nullptr;

    const std::string name = "label:" + text;
    if (text.empty()) {
        // SDL_ttf refuses empty text; an empty label still has its line height.
        const int h = std::max(1, TTF_FontHeight(f));
        std::vector<uint32_t> clear(static_cast<size_t>(h), 0);
        return textures_.createTexture(1, h, clear.data(), name);
    }
    const SDL_Color fg{colour.r, colour.g, colour.b, colour.a};
    // The wrapped variant with no width limit breaks lines only at '\n'; the plain one
    // would draw the newline as a missing glyph.
    SDL_Surface* surface = text.find('\n') == std::string::npos
                               ? TTF_RenderUTF8_Blended(f, text.c_str(), fg)
                               : TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), fg, 0);
    if (!surface) {
        error = std::string("cannot render text: ") + TTF_GetError();
        return nullptr;
    }
    // A damaged font file can open and measure fine yet draw nothing at all.
    if (colour.a > 0 && hasVisibleCharacter(text) && !hasVisiblePixel(surface)) {
        SDL_FreeSurface(surface);
        error = "the font draws no glyphs (damaged file?)";
        return nullptr;
    }
    Ref<Texture> texture = textures_.textureFromSurface(surface, name, error);
    SDL_FreeSurface(surface);
    return texture;
}

}  // namespace engine
