#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/Texture.h"
#include "engine/runtime/View.h"
#include "engine/scene/Label.h"

namespace engine {

class SdlSoftwareSurface;
class SdlRenderContext;
class SdlRenderer;
class SdlTextureSource;
class SdlFontRasterizer;

// The frame without a window: SDL's software renderer drawing the design area at its own
// size (the view's design size, in pixels) into memory, with the same drawing code as the
// window. Works with no video driver at all. Screenshots are taken from here.
class HeadlessDisplay {
public:
    // Null with `error` set when the frame cannot be created.
    static std::unique_ptr<HeadlessDisplay> create(std::string& error, Size designSize = View::defaultDesignSize());
    ~HeadlessDisplay();
    HeadlessDisplay(const HeadlessDisplay&) = delete;
    HeadlessDisplay& operator=(const HeadlessDisplay&) = delete;

    Renderer& renderer();
    TextureSource& textureSource();
    FontRasterizer& fontRasterizer();
    // The concrete renderer, for its draw-call counters.
    SdlRenderer& sdlRenderer() { return *renderer_; }
    // The SDL renderer the frame and its textures belong to.
    SdlRenderContext& renderContext();

    // The last drawn frame as a PNG of the design size.
    bool saveFrame(const std::string& path, std::string& error) const;
    // Colour of the pixel covering design point (x + 0.5, y + 0.5); origin bottom left.
    Color4B pixelAt(int x, int y) const;
    Size size() const { return size_; }

private:
    HeadlessDisplay() = default;

    Size size_;
    std::unique_ptr<SdlSoftwareSurface> surface_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlTextureSource> textures_;
    std::unique_ptr<SdlFontRasterizer> fonts_;
};

}  // namespace engine
