#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/backend/sdl/SdlFontRasterizer.h"
#include "engine/backend/sdl/SdlLibrary.h"
#include "engine/backend/sdl/SdlRenderContext.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/backend/sdl/SdlTextureSource.h"

namespace engine {

// The game's window. The frame is drawn at the design size into a target texture and
// stretched over the whole window once per frame (exact fit: aspect ratio not kept);
// scaling every sprite on its own costs far more on a software renderer.
class SdlWindow {
public:
    struct Options {
        std::string title = "Ovenlark";
        int width = 960, height = 640;
        Size designSize{960, 640};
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

    // Stretches the drawn frame over the window and shows it.
    void present();
    // The last drawn frame, read back from the target texture, as a PNG of the design size.
    bool saveFrame(const std::string& path, std::string& error);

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

    SdlLibrary library_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlRenderContext> context_;
    SDL_Texture* target_ = nullptr;
    Size design_;
    bool vsync_ = false;
    std::string rendererName_;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlTextureSource> textures_;
    std::unique_ptr<SdlFontRasterizer> fonts_;
};

}  // namespace engine
