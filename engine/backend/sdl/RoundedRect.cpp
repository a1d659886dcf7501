/*
 * Builds the shape as one triangle fan, a centre vertex and a closed rim of arc points, and
 * submits it in a single call. The straight edges appear where the last point of one arc joins the
 * first of the next.
 */
#include "engine/backend/sdl/RoundedRect.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

void fillRoundedRect(SDL_Renderer* renderer, const SDL_FRect& rect, float radius, SDL_Color colour) {
    // Half the shorter side is the most two neighbouring arcs can share: a 40 by 20 rectangle with
    // radius 15 gets 10. Width and height must not be negative, as std::clamp needs ordered
    // bounds.
    const float r = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) / 2);
    constexpr int kStepsPerCorner = 8;
    // The outline, corner by corner (clockwise on screen from the top left), as a fan
    // around the centre.
    const SDL_FPoint centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
    const SDL_FPoint corners[4] = {{rect.x + r, rect.y + r},
                                   {rect.x + rect.w - r, rect.y + r},
                                   {rect.x + rect.w - r, rect.y + rect.h - r},
                                   {rect.x + r, rect.y + rect.h - r}};
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(4 * (kStepsPerCorner + 1) + 1);
    vertices.push_back({centre, colour, {0, 0}});
    for (int c = 0; c < 4; ++c) {
        // Screen y grows downwards, so angle pi points left and 1.5 pi points up; each corner
        // starts a quarter turn after the previous one.
        const float start = static_cast<float>(M_PI) * (1.0f + 0.5f * static_cast<float>(c));
        for (int i = 0; i <= kStepsPerCorner; ++i) {
            const float a = start + static_cast<float>(M_PI) * 0.5f * static_cast<float>(i) / kStepsPerCorner;
            vertices.push_back({{corners[c].x + r * std::cos(a), corners[c].y + r * std::sin(a)}, colour, {0, 0}});
        }
    }
    std::vector<int> indices;
    const int rim = static_cast<int>(vertices.size()) - 1;
    indices.reserve(static_cast<size_t>(rim) * 3);
    for (int i = 0; i < rim; ++i) {
        indices.push_back(0);
        indices.push_back(1 + i);
        // The modulo closes the rim: with 36 rim points, i = 35 joins vertex 36 back to vertex 1.
        indices.push_back(1 + (i + 1) % rim);
    }
    SDL_RenderGeometry(renderer, nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

}  // namespace engine
