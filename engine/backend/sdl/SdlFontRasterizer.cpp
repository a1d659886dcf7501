/*
 * Turns text into textures in two ways: a whole label rendered at once, or an atlas of single
 * glyphs with their metrics and kerning. Both go through one cache of opened fonts, keyed by path
 * and whole point size, and the font library is fetched only when a font is first asked for.
 * Failures are cached beside successes, so a bad font is not tried again on every request. SDL
 * surfaces are temporary here: they are freed once their pixels have been handed on as a texture.
 */
#include "engine/backend/sdl/SdlFontRasterizer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/backend/sdl/FontLibrary.h"
#include "engine/backend/sdl/SdlPixels.h"

namespace engine {

// Failed entries hold a null font and are skipped. A non-null font can only have come through
// ttf_, so the pointer is set whenever it is used here.
SdlFontRasterizer::~SdlFontRasterizer() {
    for (auto& [key, entry] : fonts_) {
        if (entry.first) ttf_->CloseFont(entry.first);
    }
}

// Returns the cached font, or null with the remembered reason in error; on success error is left
// untouched. The rasterizer keeps ownership, so callers must not close the result.
TTF_Font* SdlFontRasterizer::font(const std::string& path, int pointSize, std::string& error) {
    auto key = std::make_pair(path, pointSize);
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        TTF_Font* f = nullptr;
        std::string reason;
        std::error_code ec;
        if (!ttf_) ttf_ = library_.fonts();
        if (!ttf_) {
            reason = library_.fontError();
        } else if (!std::filesystem::is_regular_file(path, ec)) {
            reason = "font file not found (looked at '" + path + "')";
        } else {
            f = ttf_->OpenFont(path.c_str(), pointSize);
            if (!f) reason = std::string("cannot open font: ") + SDL_GetError();
        }
        // Stored even when f is null, which makes a failure permanent for this path and size: a
        // font file that appears later is not picked up.
        it = fonts_.emplace(key, std::make_pair(f, reason)).first;
    }
    if (!it->second.first) error = it->second.second;
    return it->second.first;
}

namespace {

// Works on bytes, not characters. They must be unsigned: the bytes of a multi-byte UTF-8 character
// are 0x80 or more and would compare as negative in a signed char, making such text look blank.
bool hasVisibleCharacter(const std::string& text) {
    for (unsigned char c : text)
        if (c > ' ') return true;
    return false;
}

// Blended text is 32-bit ARGB; any non-zero alpha counts.
bool hasVisiblePixel(SDL_Surface* surface) {
    // The mask test below reads 32-bit pixels, so any other format is assumed to show something.
    if (surface->format->BytesPerPixel != 4) return true;
    const uint32_t alpha = surface->format->Amask;
    return anyPixel(surface, [alpha](uint32_t pixel) { return (pixel & alpha) != 0; });
}

}  // namespace

Ref<Texture> SdlFontRasterizer::renderText(const std::string& fontPath, float size, const std::string& text,
                                           Color4B colour, std::string& error) {
    // Rounded to a whole size of at least 1, so 11.6 and 12.4 both use the 12-point font and 0.3
    // uses 1.
    const int pointSize = std::max(1, static_cast<int>(std::lround(size)));
    TTF_Font* f = font(fontPath, pointSize, error);
    if (!f) return nullptr;

    const std::string name = "label:" + text;
    if (text.empty()) {
        // SDL_ttf refuses empty text; an empty label still has its line height.
        const int h = std::max(1, ttf_->FontHeight(f));
        std::vector<uint32_t> clear(static_cast<size_t>(h), 0);
        return textures_.createTexture(1, h, clear.data(), name);
    }
    const SDL_Color fg{colour.r, colour.g, colour.b, colour.a};
    // The wrapped variant with no width limit breaks lines only at '\n'; the plain one
    // would draw the newline as a missing glyph.
    SDL_Surface* surface = text.find('\n') == std::string::npos
                               ? ttf_->RenderUTF8_Blended(f, text.c_str(), fg)
                               : ttf_->RenderUTF8_Blended_Wrapped(f, text.c_str(), fg, 0);
    if (!surface) {
        error = std::string("cannot render text: ") + SDL_GetError();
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

// Atlases are cached per font, rounded size and colour, as the colour is baked into the pixels. A
// null result is cached too, and its reason is dropped.
Ref<GlyphAtlas> SdlFontRasterizer::glyphAtlas(const std::string& fontPath, float size, Color4B colour) {
    const int pointSize = std::max(1, static_cast<int>(std::lround(size)));
    const uint32_t rgba =
        (uint32_t{colour.r} << 24) | (uint32_t{colour.g} << 16) | (uint32_t{colour.b} << 8) | colour.a;
    const auto key = std::make_tuple(fontPath, pointSize, rgba);
    if (auto it = atlases_.find(key); it != atlases_.end()) return it->second;
    std::string error;
    TTF_Font* f = font(fontPath, pointSize, error);
    Ref<GlyphAtlas> atlas = f ? buildAtlas(f, colour) : nullptr;
    atlases_.emplace(key, atlas);
    return atlas;
}

Ref<GlyphAtlas> SdlFontRasterizer::buildAtlas(TTF_Font* f, Color4B colour) {
    const std::string characters = GlyphAtlas::kCharacters;
    const SDL_Color fg{colour.r, colour.g, colour.b, colour.a};
    // Each glyph is rendered on its own exactly as a one-character label would be, and
    // cells are one transparent column apart so that filtering never bleeds across.
    std::vector<SDL_Surface*> cells;
    int width = 0, height = std::max(1, ttf_->FontHeight(f));
    for (char c : characters) {
        const char one[2] = {c, '\0'};
        SDL_Surface* cell = ttf_->RenderUTF8_Blended(f, one, fg);
        // Null cells are kept so that cells[i] stays matched to characters[i].
        cells.push_back(cell);
        if (!cell) continue;
        width += cell->w + 1;
        height = std::max(height, cell->h);
    }
    Ref<GlyphAtlas> atlas;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (sheet) {
        SDL_FillRect(sheet, nullptr, 0);
        std::vector<GlyphAtlas::Glyph> glyphs(characters.size());
        int x = 0;
        for (size_t i = 0; i < characters.size(); ++i) {
            SDL_Surface* cell = cells[i];
            int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
            const auto c = static_cast<unsigned char>(characters[i]);
            // A skipped character keeps its default glyph entry and takes no room in the sheet.
            if (!cell || ttf_->GlyphMetrics32(f, c, &minX, &maxX, &minY, &maxY, &advance) != 0) continue;
            // Copies the cell's pixels with their alpha; blending them over the transparent sheet
            // would alter them.
            SDL_SetSurfaceBlendMode(cell, SDL_BLENDMODE_NONE);
            SDL_Rect at{x, 0, cell->w, cell->h};
            SDL_BlitSurface(cell, nullptr, sheet, &at);
            glyphs[i] = {true, x, cell->w, std::min(0, minX), advance};
            // Cells 10 and 7 wide start at 0 and 11, and the next at 19. The sheet's width counted
            // every rendered cell this way, so skipped ones only leave spare room at the right.
            x += cell->w + 1;
        }
        std::string error;
        // A damaged font can draw nothing; without an atlas the label's own rasterising
        // finds and reports that.
        const bool drawsGlyphs = colour.a == 0 || hasVisiblePixel(sheet);
        Ref<Texture> texture = drawsGlyphs ? textures_.textureFromSurface(sheet, "glyphs", error) : nullptr;
        SDL_FreeSurface(sheet);
        if (texture) {
            atlas = Ref<GlyphAtlas>(new GlyphAtlas(texture, height));
            for (size_t i = 0; i < characters.size(); ++i) {
                const auto c = static_cast<unsigned char>(characters[i]);
                atlas->setGlyph(c, glyphs[i]);
                // Kerning depends on the order of the pair, so each character is asked about every
                // follower, itself included.
                for (char next : characters)
                    atlas->setKerning(c, static_cast<unsigned char>(next),
                                      ttf_->GetFontKerningSizeGlyphs32(f, c, static_cast<unsigned char>(next)));
            }
        }
    }
    // Reached whether or not the sheet or texture could be made, so the cells are released on each
    // path.
    for (SDL_Surface* cell : cells)
        if (cell) SDL_FreeSurface(cell);
    return atlas;
}

}  // namespace engine
