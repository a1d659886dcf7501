#include "engine/backend/sdl/WindowedRunner.h"

#include <algorithm>
#include <memory>

#include "engine/backend/sdl/FramePacer.h"
#include "engine/base/Log.h"

namespace engine {

WindowedRunner::WindowedRunner(SdlWindow& window, Engine& engine, Application& application)
    : window_(window), engine_(engine), application_(application) {
    if (!engine_.getView()) engine_.setView(std::make_unique<View>("Ovenlark"));
    syncFrameSize();
}

void WindowedRunner::syncFrameSize() {
    const Rect screen = window_.screenRect();
    if (View* view = engine_.getView()) view->setFrameSize(screen.size);
    input_.setScreen(window_.windowSize(), screen);
}

void WindowedRunner::apply(const PlatformEvent& e) {
    switch (e.type) {
        case PlatformEvent::Type::Touch:
            engine_.handleTouch(e.phase, e.touchId, e.point);
            break;
        case PlatformEvent::Type::KeyPressed:
            engine_.handleKeyPressed(e.key);
            break;
        case PlatformEvent::Type::KeyReleased:
            engine_.handleKeyReleased(e.key);
            break;
        case PlatformEvent::Type::EnterBackground:
            application_.applicationDidEnterBackground();
            // The game may have opened its own pause picture in the hook: the frame kept
            // for the stopped loop shows it.
            if (application_.showsOwnPause()) engine_.draw(window_.renderer());
            break;
        case PlatformEvent::Type::EnterForeground:
            application_.applicationWillEnterForeground();
            break;
        case PlatformEvent::Type::Resized:
            syncFrameSize();
            [[fallthrough]];
        case PlatformEvent::Type::Exposed:
            // A stopped loop draws nothing of its own: show the kept frame (at its new size).
            if (input_.isInBackground() && !input_.isMinimized()) window_.present();
            break;
        case PlatformEvent::Type::ToggleFullscreen:
            window_.toggleFullscreen();
            break;
        case PlatformEvent::Type::Screenshot:
            if (screenshotHandler_) screenshotHandler_();
            break;
        case PlatformEvent::Type::Quit:
            quit_ = true;
            break;
    }
}

void WindowedRunner::handle(const SDL_Event& event) {
    // The app may have replaced the view in its launch hook; keep its frame size current.
    syncFrameSize();
    pending_.clear();
    if (const View* view = engine_.getView()) input_.translate(event, *view, pending_);
    for (const PlatformEvent& e : pending_)
        apply(e);
}

void WindowedRunner::pumpEvents() {
    SDL_Event event;
    while (!quit_ && SDL_PollEvent(&event))
        handle(event);
}

bool WindowedRunner::runFrame(double dt) {
    pumpEvents();
    if (quit_) return false;
    if (!input_.isInBackground()) {
        window_.showPaused(false);
        keptFrameShown_ = false;
    }
    engine_.frame(std::clamp(dt, 0.0, kMaxFrameSeconds));
    engine_.draw(window_.renderer());
    window_.present();
    return !quit_;
}

void WindowedRunner::showPausedOnce() {
    // The banner goes up once (unless the game shows its own pause); the kept frame is
    // shown again only when the window system asks (exposed, resized).
    if (!input_.isMinimized() && !keptFrameShown_) {
        window_.showPaused(!application_.showsOwnPause());
        window_.present();
        keptFrameShown_ = true;
    }
}

bool WindowedRunner::runHostedTurn(double dt) {
    if (!input_.isInBackground()) return runFrame(dt);
    showPausedOnce();
    pumpEvents();
    return !quit_;
}

void WindowedRunner::idle() {
    showPausedOnce();
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, 500)) handle(event);
    pumpEvents();
}

void WindowedRunner::run() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    FramePacer pacer(window_.hasVsync(), window_.displayInterval());
    Uint64 last = SDL_GetPerformanceCounter();
    bool afterIdle = true;
    while (!quit_) {
        if (input_.isInBackground()) {
            idle();
            // The time asleep is not game time.
            last = SDL_GetPerformanceCounter();
            afterIdle = true;
            continue;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = static_cast<double>(now - last) / frequency;
        last = now;
        if (!runFrame(dt)) break;
        // The first frame after a pause measures the wait, not the display.
        if (!afterIdle) {
            pacer.recordFrame(dt);
            ++framesDrawn_;
            secondsDrawing_ += dt;
        }
        afterIdle = false;
        if (pacer.justFellBack())
            log("vsync is reported but frames come at %.0f fps: pacing frames with a timer", pacer.measuredFps());
        if (pacer.selfPaced()) {
            // Nothing else paces the loop; sleep out the rest of the frame.
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            const double rest = engine_.getAnimationInterval() - spent;
            if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000.0));
        }
    }
}

}  // namespace engine
