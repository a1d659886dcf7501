#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"

namespace engine {

class Texture;

// One vertex in design coordinates (origin bottom left) with a texture coordinate in
// 0..1 (v = 0 at the top row of the texture) and a colour whose alpha carries opacity.
struct Vertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

// Where nodes draw to. Implementations batch consecutive draws of one texture.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void beginFrame(Color4B clearColour) = 0;
    // A quad: corners in order top-left, top-right, bottom-right, bottom-left.
    // texture == nullptr draws a solid quad in the vertex colours (u, v ignored); the
    // fade-via-black transition draws its black veil that way.
    virtual void drawQuad(Texture* texture, const Vertex quad[4]) = 0;
    virtual void endFrame() = 0;
};

}  // namespace engine
