/*
 * Assembles a frame that needs no window from a software surface, a renderer, a texture source and
 * a font rasterizer. create() builds them in the order they depend on each other: the surface
 * provides the render context, the renderer and texture source are made on that context, and the
 * rasterizer is given the texture source. The accessors dereference these pointers unchecked,
 * relying on create() having filled them all before it returns a display.
 */
#include "engine/backend/headless/HeadlessDisplay.h"

#include <cmath>

#include "engine/backend/sdl/SdlFontRasterizer.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlSoftwareSurface.h"
#include "engine/backend/sdl/SdlTextureSource.h"

namespace engine {

std::unique_ptr<HeadlessDisplay> HeadlessDisplay::create(std::string& error, Size designSize) {
    const int w = static_cast<int>(std::lround(designSize.width));
    const int h = static_cast<int>(std::lround(designSize.height));
    auto surface = SdlSoftwareSurface::create(w, h, error);
    if (!surface) return nullptr;
    std::unique_ptr<HeadlessDisplay> display(new HeadlessDisplay());
    display->size_ = designSize;
    display->surface_ = std::move(surface);
    display->renderer_ = std::make_unique<SdlRenderer>(display->surface_->context(), nullptr, designSize);
    display->renderer_->setFrameSurface(display->surface_->surface());
    display->textures_ = std::make_unique<SdlTextureSource>(display->surface_->context());
    display->fonts_ = std::make_unique<SdlFontRasterizer>(*display->textures_);
    return display;
}

// Members go in reverse order: fonts and textures before the renderer they live in.
HeadlessDisplay::~HeadlessDisplay() = default;

Renderer& HeadlessDisplay::renderer() {
    return *renderer_;
}

TextureSource& HeadlessDisplay::textureSource() {
    return *textures_;
}

SdlRenderContext& HeadlessDisplay::renderContext() {
    return surface_->context();
}

FontRasterizer& HeadlessDisplay::fontRasterizer() {
    return *fonts_;
}

bool HeadlessDisplay::saveFrame(const std::string& path, std::string& error) const {
    return surface_->savePng(path, error);
}

Color4B HeadlessDisplay::pixelAt(int x, int y) const {
    // The y axis is flipped for the surface's top-first rows: at height 720, y = 0 reads row 719.
    return surface_->pixel(x, surface_->height() - 1 - y);
}

}  // namespace engine
