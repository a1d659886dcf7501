#pragma once

#include <SDL.h>

namespace engine {

// Fills a rectangle with rounded corners of `radius` pixels (triangles through
// SDL_RenderGeometry, blended with the colour's alpha). Drawing the same shape a little
// larger underneath first gives it an outline.
void fillRoundedRect(SDL_Renderer* renderer, const SDL_FRect& rect, float radius, SDL_Color colour);

}  // namespace engine
