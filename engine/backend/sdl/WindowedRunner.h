#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/backend/sdl/PlatformEvent.h"
#include "engine/backend/sdl/SdlInputTranslator.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Engine.h"

namespace engine {

// The windowed frame loop: window events become touches, keys and the application's
// background/foreground hooks; each frame gets its real duration (at most 0.1 s, so a
// stall never fast-forwards the game), then the engine steps and draws and the frame is
// stretched over the game's screen in the window. In the background (minimised or
// unfocused) nothing is stepped or drawn: the loop sleeps until the window system has
// news, and an unfocused window shows its last frame under a "Paused" banner.
class WindowedRunner {
public:
    // Gives the engine a view if it has none yet, with the window's size as frame size.
    WindowedRunner(SdlWindow& window, Engine& engine, Application& application);

    // Called on every F12 release (the app saves a screenshot).
    void setScreenshotHandler(std::function<void()> handler) { screenshotHandler_ = std::move(handler); }

    // Runs until the window is closed (or requestQuit()).
    void run();
    // Handles the waiting events, then steps and draws one frame of `dt` seconds.
    // False once the window has been closed.
    bool runFrame(double dt);
    // One turn of a loop that the host drives (a browser's animation frames), never
    // waiting: in the background only the window's events are handled and the kept frame
    // gets its "Paused" banner once. False once the window has been closed.
    bool runHostedTurn(double dt);
    void requestQuit() { quit_ = true; }
    bool isInBackground() const { return input_.isInBackground(); }
    // Frames drawn by run() and the seconds they took, time in the background left out.
    uint64_t framesDrawn() const { return framesDrawn_; }
    double secondsDrawing() const { return secondsDrawing_; }

    static constexpr double kMaxFrameSeconds = 0.1;

private:
    void pumpEvents();
    void handle(const SDL_Event& event);
    void apply(const PlatformEvent& event);
    void syncFrameSize();
    // One wait for window-system news while in the background.
    void idle();
    void showPausedOnce();

    SdlWindow& window_;
    Engine& engine_;
    Application& application_;
    SdlInputTranslator input_;
    std::vector<PlatformEvent> pending_;
    std::function<void()> screenshotHandler_;
    bool quit_ = false;
    // The stopped loop's kept frame has been put up since the loop last ran.
    bool keptFrameShown_ = false;
    uint64_t framesDrawn_ = 0;
    double secondsDrawing_ = 0;
};

}  // namespace engine
