#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl/FrameStretch.h"
#include "engine/backend/sdl/LetterboxBars.h"
#include "engine/backend/sdl/SdlFontRasterizer.h"
#include "engine/backend/sdl/SdlLibrary.h"
#include "engine/backend/sdl/SdlRenderContext.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlTextureSource.h"
#include "engine/runtime/View.h"

namespace engine {

// The game's window. The frame is drawn at the design size into a target texture and
// stretched once per frame over the game's screen: the largest rectangle of the design's
// shape in the window, centred between dark bars (scaling every sprite on its own costs
// far more on a software renderer). It is drawn at the drawable's size, so HiDPI screens
// get every pixel.
//
// Without a GPU the frame is a surface in main memory with a software renderer of its own
// (the game's textures live there): the frame renderer writes its pixels directly, and the
// window's software renderer only draws the bars and the paused banner.
class SdlWindow {
public:
    struct Options {
        std::string title = "Ovenlark";
        // In the player's usual units; on an X11 desktop the window opens at that size
        // times the desktop's scale in pixels (see desktopScale), shrunk to fit.
        int width = 960, height = 640;
        int minWidth = 480, minHeight = 320;
        Size designSize = View::defaultDesignSize();
        bool scaleForDisplay = true;
        // Desktop fullscreen: the window covers its display, the display mode is kept.
        bool fullscreen = false;
        // Skip the accelerated renderer (for machines whose GPU driver misbehaves).
        bool softwareOnly = false;
    };

    // Null with `error` set when there is no display or no renderer can be made; the
    // error reads as the reason after "cannot open a window: ".
    static std::unique_ptr<SdlWindow> create(const Options& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    Renderer& renderer() { return *renderer_; }
    SdlRenderer& sdlRenderer() { return *renderer_; }
    SdlTextureSource& textureSource() { return *textures_; }
    SdlFontRasterizer& fontRasterizer() { return *fonts_; }

    // Stretches the drawn frame over the game's screen, draws the bars (and the paused
    // banner while it is shown) and shows it. Presenting again without drawing shows the
    // same frame: the frame texture keeps it.
    //
    // Without a GPU, only the window pixels that show what changed in the frame since the
    // last present are stretched again and sent to the window system (when exactly one
    // frame was drawn since, the window kept its size and no banner came or went); the
    // pixels are those of a whole present.
    void present();
    // The next present stretches and shows the whole window.
    void presentWholeNext() { wholeNext_ = true; }
    // Window pixels the last present sent (all of the window for a whole one).
    long pixelsPresentedLast() const { return presentedLast_; }
    // The last drawn frame, read back from the target texture, as a PNG of the design size, in
    // a new file (never over an existing one, never through a link).
    bool saveFrame(const std::string& path, std::string& error);

    // The game's screen in window units (mouse coordinates), origin top left.
    Rect screenRect() const;
    // The same rectangle in the drawable's pixels.
    Rect screenRectInPixels() const;

    bool isFullscreen() const;
    void setFullscreen(bool on);
    void toggleFullscreen() { setFullscreen(!isFullscreen()); }

    // The window manager's icon (a PNG file); false with `error` set when it cannot be read.
    bool setIcon(const std::string& pngFile, std::string& error);

    // A small "Paused" banner over the frame, shown while the game is in the background.
    // The text is drawn with `fontFile`; without it the banner is a plain dimmed frame.
    void setPausedFont(const std::string& fontFile);
    void showPaused(bool on) { paused_ = on; }
    bool isShowingPaused() const { return paused_; }

    // Seconds per refresh of the window's display (1/60 when it does not say).
    double displayInterval() const;

    // Size in window units (the units of mouse coordinates).
    Size windowSize() const;
    // Size in pixels; larger than windowSize() on HiDPI screens.
    Size drawableSize() const;
    bool isSoftware() const { return context_->isSoftware(); }
    bool hasVsync() const { return vsync_; }
    // The renderer's name as SDL reports it ("opengl", "software", ...).
    const std::string& rendererName() const { return rendererName_; }
    SDL_Window* handle() const { return window_; }

private:
    SdlWindow() = default;
    void drawPausedBanner(SDL_Renderer* r, const SDL_Rect& screen);
    // The software present through FrameStretch; false when the window surface is of a
    // kind it cannot write (SDL's own stretch is used then).
    bool presentStretched();

    // Draws the whole frame over the game's screen with the window's renderer (the frame
    // surface uploaded first).
    void copyFrame(SDL_Renderer* r, const SDL_Rect& screen);

    SdlLibrary library_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    // The window's renderer.
    std::unique_ptr<SdlRenderContext> context_;
    // Without a GPU: the frame in main memory and the renderer drawing into it, and a
    // font rasteriser for the banner's text on the window's renderer.
    SDL_Surface* frame_ = nullptr;
    std::unique_ptr<SdlRenderContext> frameContext_;
    std::unique_ptr<SdlTextureSource> windowTextures_;
    std::unique_ptr<SdlFontRasterizer> windowFonts_;
    // The frame texture: the render target (GPU), or the frame surface's copy on the
    // window's renderer for SDL's own stretch.
    SDL_Texture* target_ = nullptr;
    std::unique_ptr<LetterboxBars> bars_;
    Size design_;
    bool vsync_ = false;
    std::string rendererName_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlTextureSource> textures_;
    std::unique_ptr<SdlFontRasterizer> fonts_;
    bool paused_ = false;
    Ref<Texture> pausedText_;
    // The software present: the stretch and what the window showed after the last present.
    FrameStretch stretch_;
    std::vector<SDL_Rect> sent_;
    bool stretchUnusable_ = false;
    bool wholeNext_ = true;
    bool lastShowedPaused_ = false;
    uint64_t lastFrame_ = 0;
    SDL_Rect lastScreen_{0, 0, 0, 0};
    int lastSurfaceW_ = 0, lastSurfaceH_ = 0;
    long presentedLast_ = 0;
};

}  // namespace engine
