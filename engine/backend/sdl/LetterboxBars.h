#pragma once

#include <SDL.h>

namespace engine {

// Fills what the game's screen leaves of a window with the bars' pattern (Letterbox.h):
// one small tile texture, copied across the bars only.
class LetterboxBars {
public:
    explicit LetterboxBars(SDL_Renderer* renderer);
    ~LetterboxBars();
    LetterboxBars(const LetterboxBars&) = delete;
    LetterboxBars& operator=(const LetterboxBars&) = delete;

    // The window's whole output is `window`; the game's screen is `screen` inside it.
    // Without a tile (it could not be made) the bars are left as they were cleared.
    void draw(const SDL_Rect& window, const SDL_Rect& screen);

private:
    void fill(const SDL_Rect& bar);

    SDL_Renderer* renderer_;
    SDL_Texture* tile_ = nullptr;
};

}  // namespace engine
