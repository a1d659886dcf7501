#include "engine/backend/sdl/SdlWindow.h"

#include <cmath>
#include <cstring>

#include "engine/backend/sdl/SdlPng.h"

namespace engine {

std::unique_ptr<SdlWindow> SdlWindow::create(const Options& options, std::string& error) {
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    // A tap on a touch screen must arrive once, as a finger, not also as a mouse click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display (") + SDL_GetError() + ")";
        return nullptr;
    }
    w->videoStarted_ = true;
    // With no X11 or Wayland display SDL falls back to drivers that show nothing; a game
    // running there would be invisible. They are fine when asked for by name (tests do).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (invisible && (!requested || !*requested)) {
        error = std::string("no display (SDL found only its '") + driver +
                "' video driver; is DISPLAY or WAYLAND_DISPLAY set?)";
        return nullptr;
    }
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        error = std::string("the window system refused a window (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_Renderer* r = nullptr;
    if (!options.softwareOnly) {
        r = SDL_CreateRenderer(w->window_, -1,
                               SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!r) r = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!r) {
        error = std::string("no renderer for the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    w->context_ = std::make_unique<SdlRenderContext>(r);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) == 0) {
        w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        w->rendererName_ = info.name ? info.name : "";
    }
    w->design_ = options.designSize;
    const int dw = static_cast<int>(std::lround(options.designSize.width));
    const int dh = static_cast<int>(std::lround(options.designSize.height));
    w->target_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, dw, dh);
    if (!w->target_) {
        error = std::string("no frame texture for the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_SetTextureScaleMode(w->target_, w->context_->isSoftware() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    w->renderer_ = std::make_unique<SdlRenderer>(*w->context_, w->target_, options.designSize);
    w->textures_ = std::make_unique<SdlTextureSource>(*w->context_);
    w->fonts_ = std::make_unique<SdlFontRasterizer>(*w->textures_);
    return w;
}

SdlWindow::~SdlWindow() {
    fonts_.reset();
    textures_.reset();
    renderer_.reset();
    if (target_ && context_ && context_->renderer()) SDL_DestroyTexture(target_);
    context_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::present() {
    SDL_Renderer* r = context_->renderer();
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderCopy(r, target_, nullptr, nullptr);
    SDL_RenderPresent(r);
}

bool SdlWindow::saveFrame(const std::string& path, std::string& error) {
    SDL_Renderer* r = context_->renderer();
    int w = 0, h = 0;
    SDL_QueryTexture(target_, nullptr, nullptr, &w, &h);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("cannot create a surface for the screenshot: ") + SDL_GetError();
        return false;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_SetRenderTarget(r, target_);
    const int read = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch);
    SDL_SetRenderTarget(r, previous);
    bool ok = false;
    if (read != 0) {
        error = std::string("cannot read the frame back: ") + SDL_GetError();
    } else {
        ok = savePng(surface, path, error);
    }
    SDL_FreeSurface(surface);
    return ok;
}

Size SdlWindow::windowSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

Size SdlWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

}  // namespace engine
