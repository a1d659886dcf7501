/*
 * Paints the bars around the game's screen from a single tile, computed pixel by pixel with
 * barPatternPixel when the object is built and then kept as a texture. draw splits the leftover
 * area into up to four bars, and fill covers each with whole or cut copies of the tile.
 */
#include "engine/backend/sdl/LetterboxBars.h"

#include <algorithm>
#include <cstddef>

#include "engine/backend/sdl/Letterbox.h"

namespace engine {

LetterboxBars::LetterboxBars(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kBarTile, kBarTile, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    for (int y = 0; y < kBarTile; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                              static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < kBarTile; ++x) {
            const Color4B c = barPatternPixel(x, y);
            row[x] = SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a);
        }
    }
    tile_ = SDL_CreateTextureFromSurface(renderer, surface);
    // The texture has its own copy of the pixels, so the surface can go whether or not the texture
    // was made.
    SDL_FreeSurface(surface);
    if (tile_) SDL_SetTextureBlendMode(tile_, SDL_BLENDMODE_NONE);
}

// Destroy this before the renderer, since SDL frees a renderer's textures along with it.
LetterboxBars::~LetterboxBars() {
    if (tile_) SDL_DestroyTexture(tile_);
}

void LetterboxBars::draw(const SDL_Rect& window, const SDL_Rect& screen) {
    if (!tile_) return;
    // Left and right of the screen, then above and below it.
    fill({window.x, window.y, screen.x - window.x, window.h});
    fill({screen.x + screen.w, window.y, window.x + window.w - screen.x - screen.w, window.h});
    // These two span only the screen's width, because the side bars already cover the corners.
    fill({screen.x, window.y, screen.w, screen.y - window.y});
    fill({screen.x, screen.y + screen.h, screen.w, window.y + window.h - screen.y - screen.h});
}

void LetterboxBars::fill(const SDL_Rect& bar) {
    if (bar.w <= 0 || bar.h <= 0) return;
    // Tiles on the window's own grid, so the pattern runs on unbroken from bar to bar.
    for (int ty = bar.y - bar.y % kBarTile; ty < bar.y + bar.h; ty += kBarTile) {
        // A bar starting at x = 333 begins with the tile at 320, of which columns 13 to 39 are
        // copied to 333 to 359.
        for (int tx = bar.x - bar.x % kBarTile; tx < bar.x + bar.w; tx += kBarTile) {
            const int x0 = std::max(tx, bar.x), y0 = std::max(ty, bar.y);
            const int x1 = std::min(tx + kBarTile, bar.x + bar.w), y1 = std::min(ty + kBarTile, bar.y + bar.h);
            const SDL_Rect src{x0 - tx, y0 - ty, x1 - x0, y1 - y0};
            const SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
            SDL_RenderCopy(renderer_, tile_, &src, &dst);
        }
    }
}

}  // namespace engine
