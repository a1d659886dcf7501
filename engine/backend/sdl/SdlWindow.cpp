#include "engine/backend/sdl/SdlWindow.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/backend/png/PngReader.h"
#include "engine/backend/sdl/GpuProbe.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/RoundedRect.h"
#include "engine/backend/sdl/SdlDisplayScale.h"
#include "engine/backend/sdl/SdlPng.h"
#include "engine/backend/sdl/SdlTexture.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Bars around the game's screen: dark, warm like the kitchen's outlines, never pure black
// so that a dark frame edge still reads against them.
constexpr SDL_Color kBarColour{22, 16, 13, 255};
// The paused banner's text height in design units and the size it is rasterised at
// (larger, so that it stays crisp when the screen is large).
constexpr float kPausedTextHeight = 34.0f;
constexpr float kPausedTextRaster = 72.0f;

struct FirstSizes {
    Size window, minimum;
};

// The first window's size and its minimum in window units. Only X11 counts window units
// in pixels; Wayland, macOS and Windows scale windows for their displays themselves.
FirstSizes firstSizes(const SdlWindow::Options& options) {
    const Size base(static_cast<float>(options.width), static_cast<float>(options.height));
    const Size baseMinimum(static_cast<float>(options.minWidth), static_cast<float>(options.minHeight));
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!options.scaleForDisplay || !driver || std::strcmp(driver, "x11") != 0) return {base, baseMinimum};
    // The window opens centred on the first display.
    SDL_Rect usable{0, 0, 0, 0};
    SDL_GetDisplayUsableBounds(0, &usable);
    const Size room(static_cast<float>(usable.w), static_cast<float>(usable.h));
    const float scale = desktopScale(0);
    return {firstWindowSize(base, scale, room), firstWindowSize(baseMinimum, scale, room)};
}

SDL_Rect toSdl(const Rect& r) {
    return {static_cast<int>(r.minX()), static_cast<int>(r.minY()), static_cast<int>(r.size.width),
            static_cast<int>(r.size.height)};
}

}  // namespace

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
    // Without a GPU the window surface must not be an OpenGL texture either, or SDL loads the
    // CPU rasteriser for it all the same.
    const bool accelerated = !options.softwareOnly && wantsAcceleratedRenderer();
    if (!accelerated) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!options.softwareOnly) log("no GPU render node in /dev/dri: drawing with SDL's software renderer");
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const FirstSizes sizes = firstSizes(options);
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(sizes.window.width), static_cast<int>(sizes.window.height), flags);
    if (!w->window_) {
        error = std::string("the window system refused a window (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_Renderer* r = nullptr;
    if (accelerated) {
        r = SDL_CreateRenderer(w->window_, -1,
                               SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!r) r = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!r) {
        error = std::string("no renderer for the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Only now: an OpenGL renderer makes SDL recreate the X11 window, size hints lost.
    SDL_SetWindowMinimumSize(w->window_, static_cast<int>(sizes.minimum.width), static_cast<int>(sizes.minimum.height));
    w->context_ = std::make_unique<SdlRenderContext>(r);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(r, &info) == 0) {
        w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        w->rendererName_ = info.name ? info.name : "";
    }
    w->design_ = options.designSize;
    const int dw = static_cast<int>(std::lround(options.designSize.width));
    const int dh = static_cast<int>(std::lround(options.designSize.height));
    if (w->context_->isSoftware()) {
        w->frame_ = SDL_CreateRGBSurfaceWithFormat(0, dw, dh, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* frameRenderer = w->frame_ ? SDL_CreateSoftwareRenderer(w->frame_) : nullptr;
        if (!frameRenderer) {
            error = std::string("no frame for the window (") + SDL_GetError() + ")";
            return nullptr;
        }
        w->frameContext_ = std::make_unique<SdlRenderContext>(frameRenderer);
        w->target_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, dw, dh);
        w->windowTextures_ = std::make_unique<SdlTextureSource>(*w->context_);
        w->windowFonts_ = std::make_unique<SdlFontRasterizer>(*w->windowTextures_);
    } else {
        w->target_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, dw, dh);
    }
    if (!w->target_) {
        error = std::string("no frame texture for the window (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Smooth stretching on every renderer: on the software one it costs about a third of a
    // core more at 1440 x 960 than nearest-pixel stretching, and text and outlines stay clean.
    SDL_SetTextureScaleMode(w->target_, SDL_ScaleModeLinear);
    w->bars_ = std::make_unique<LetterboxBars>(r);
    SdlRenderContext& drawing = w->frameContext_ ? *w->frameContext_ : *w->context_;
    w->renderer_ = std::make_unique<SdlRenderer>(drawing, w->frame_ ? nullptr : w->target_, options.designSize);
    if (w->frame_) w->renderer_->setFrameSurface(w->frame_);
    w->textures_ = std::make_unique<SdlTextureSource>(drawing);
    w->fonts_ = std::make_unique<SdlFontRasterizer>(*w->textures_);
    return w;
}

SdlWindow::~SdlWindow() {
    pausedText_ = nullptr;
    fonts_.reset();
    textures_.reset();
    renderer_.reset();
    windowFonts_.reset();
    windowTextures_.reset();
    bars_.reset();
    if (target_ && context_ && context_->renderer()) SDL_DestroyTexture(target_);
    // The frame's renderer draws into the frame, so it goes first.
    frameContext_.reset();
    if (frame_) SDL_FreeSurface(frame_);
    context_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Rect SdlWindow::screenRect() const {
    return letterbox(windowSize(), design_);
}

Rect SdlWindow::screenRectInPixels() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(context_->renderer(), &w, &h);
    return letterbox(Size(static_cast<float>(w), static_cast<float>(h)), design_);
}

bool SdlWindow::isFullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void SdlWindow::setFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        log("cannot %s fullscreen: %s", on ? "enter" : "leave", SDL_GetError());
}

bool SdlWindow::setIcon(const std::string& pngFile, std::string& error) {
    SDL_Surface* icon = nullptr;
    const auto rowsFor = [&icon](const PngSize& size, std::string& reason) -> PngRows {
        icon = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!icon) {
            reason = SDL_GetError();
            return {};
        }
        return {static_cast<uint8_t*>(icon->pixels), static_cast<size_t>(icon->pitch)};
    };
    bool opaque = false;
    std::string reason;
    if (!readPng(pngFile, rowsFor, opaque, reason)) {
        if (icon) SDL_FreeSurface(icon);
        error = "cannot read the window icon '" + pngFile + "': " + reason;
        return false;
    }
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
    return true;
}

void SdlWindow::setPausedFont(const std::string& fontFile) {
    std::string error;
    // Drawn by the window's renderer, so made there.
    SdlFontRasterizer& fonts = windowFonts_ ? *windowFonts_ : *fonts_;
    pausedText_ = fonts.renderText(fontFile, kPausedTextRaster, "Paused", {74, 42, 24, 255}, error);
    if (!pausedText_) {
        log("the paused banner has no text: %s", error.c_str());
        return;
    }
    // Set once, here and after a flush: SDL's OpenGL renderer binds the texture to change
    // its scale mode, behind the back of the drawing it has queued.
    if (auto* text = dynamic_cast<SdlTexture*>(pausedText_.get()); text && text->handle()) {
        SDL_RenderFlush(context_->renderer());
        SDL_SetTextureScaleMode(text->handle(), SDL_ScaleModeLinear);
    }
}

double SdlWindow::displayInterval() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return 1.0 / mode.refresh_rate;
    return 1.0 / 60;
}

// The game's own look: a cream plaque with rounded ends, the warm dark outline and a soft
// shadow under it, the word in the outline's brown, over the frame dimmed a little so that
// the game reads as stopped at a glance.
void SdlWindow::drawPausedBanner(SDL_Renderer* r, const SDL_Rect& screen) {
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 30, 18, 10, 96);
    SDL_RenderFillRect(r, &screen);
    const float unit = static_cast<float>(screen.h) / design_.height;
    auto* text = dynamic_cast<SdlTexture*>(pausedText_.get());
    const float textH = kPausedTextHeight * unit;
    const float textW = text && text->height() > 0 ? textH * static_cast<float>(text->width()) / text->height() : 0;
    const float padX = 34 * unit, padY = 12 * unit;
    const float w = std::max(textW, 120 * unit) + 2 * padX, h = textH + 2 * padY;
    const SDL_FRect plaque{static_cast<float>(screen.x) + (static_cast<float>(screen.w) - w) / 2,
                           static_cast<float>(screen.y) + (static_cast<float>(screen.h) - h) / 2, w, h};
    const float outline = 3 * unit, drop = 5 * unit;
    fillRoundedRect(r, {plaque.x, plaque.y + drop, plaque.w, plaque.h}, h / 2, {0, 0, 0, 70});
    fillRoundedRect(r, {plaque.x - outline, plaque.y - outline, plaque.w + 2 * outline, plaque.h + 2 * outline},
                    h / 2 + outline, {74, 42, 24, 255});
    fillRoundedRect(r, plaque, h / 2, {255, 244, 220, 255});
    // The top light: a paler upper half, as on the game's plaques.
    fillRoundedRect(r, {plaque.x + h / 4, plaque.y + 2 * unit, plaque.w - h / 2, plaque.h * 0.42f}, h / 5,
                    {255, 255, 255, 110});
    if (text && text->handle()) {
        const SDL_FRect at{plaque.x + (plaque.w - textW) / 2, plaque.y + padY, textW, textH};
        SDL_RenderCopyF(r, text->handle(), nullptr, &at);
    }
}

bool SdlWindow::presentStretched() {
    SDL_Renderer* r = context_->renderer();
    // The output size (and with it the screen rectangle) is the window's only off the target.
    SDL_SetRenderTarget(r, nullptr);
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!frame_ || !FrameStretch::canWrite(surface)) return false;
    const int fw = frame_->w, fh = frame_->h;
    const SDL_Rect screen = toSdl(screenRectInPixels());
    const uint64_t frame = renderer_->framesDrawn();
    const bool part = !wholeNext_ && !paused_ && !lastShowedPaused_ && frame == lastFrame_ + 1 &&
                      screen.x == lastScreen_.x && screen.y == lastScreen_.y && screen.w == lastScreen_.w &&
                      screen.h == lastScreen_.h && surface->w == lastSurfaceW_ && surface->h == lastSurfaceH_;
    stretch_.setGeometry(fw, fh, screen);

    // The frame's pixels where they changed (all of them for a whole present).
    std::vector<SDL_Rect> changed;
    if (part) {
        for (const FrameDamage::Area& a : renderer_->damagedLastFrame())
            changed.push_back({a.x, a.y, a.w, a.h});
    } else {
        changed.push_back({0, 0, fw, fh});
    }
    SDL_RenderFlush(frameContext_->renderer());
    const auto* pixels = static_cast<const uint32_t*>(frame_->pixels);

    sent_.clear();
    if (!part) {
        SDL_SetRenderDrawColor(r, kBarColour.r, kBarColour.g, kBarColour.b, 255);
        SDL_RenderClear(r);
        if (bars_) bars_->draw({0, 0, surface->w, surface->h}, screen);
        SDL_RenderFlush(r);
    }
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    for (const SDL_Rect& c : changed) {
        const SDL_Rect written = stretch_.stretch(pixels, c, surface);
        if (written.w > 0 && written.h > 0) sent_.push_back(written);
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (part) {
        presentedLast_ = 0;
        for (const SDL_Rect& s : sent_)
            presentedLast_ += static_cast<long>(s.w) * s.h;
        if (!sent_.empty()) SDL_UpdateWindowSurfaceRects(window_, sent_.data(), static_cast<int>(sent_.size()));
    } else {
        if (paused_) drawPausedBanner(r, screen);
        SDL_RenderPresent(r);
        presentedLast_ = static_cast<long>(surface->w) * surface->h;
    }
    wholeNext_ = false;
    lastShowedPaused_ = paused_;
    lastFrame_ = frame;
    lastScreen_ = screen;
    lastSurfaceW_ = surface->w;
    lastSurfaceH_ = surface->h;
    return true;
}

void SdlWindow::present() {
    if (context_->isSoftware() && !stretchUnusable_) {
        if (presentStretched()) return;
        stretchUnusable_ = true;
    }
    SDL_Renderer* r = context_->renderer();
    SDL_SetRenderTarget(r, nullptr);
    SDL_SetRenderDrawColor(r, kBarColour.r, kBarColour.g, kBarColour.b, 255);
    SDL_RenderClear(r);
    const SDL_Rect screen = toSdl(screenRectInPixels());
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(r, &outW, &outH);
    if (bars_) bars_->draw({0, 0, outW, outH}, screen);
    copyFrame(r, screen);
    if (paused_) drawPausedBanner(r, screen);
    SDL_RenderPresent(r);
}

void SdlWindow::copyFrame(SDL_Renderer* r, const SDL_Rect& screen) {
    if (frame_) {
        SDL_RenderFlush(frameContext_->renderer());
        SDL_UpdateTexture(target_, nullptr, frame_->pixels, frame_->pitch);
    }
    SDL_RenderCopy(r, target_, nullptr, &screen);
}

bool SdlWindow::saveFrame(const std::string& path, std::string& error) {
    if (frame_) {
        SDL_RenderFlush(frameContext_->renderer());
        return savePngAsNewFile(frame_, path, error);
    }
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
        ok = savePngAsNewFile(surface, path, error);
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
