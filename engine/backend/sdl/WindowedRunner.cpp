#include "engine/backend/sdl/WindowedRunner.h"

#include <algorithm>
#include <memory>

namespace engine {

WindowedRunner::WindowedRunner(SdlWindow& window, Engine& engine, Application& application)
    : window_(window), engine_(engine), application_(application) {
    if (!engine_.getView()) engine_.setView(std::make_unique<View>("Ovenlark"));
    syncFrameSize();
}

void WindowedRunner::syncFrameSize() {
    if (View* view = engine_.getView()) view->setFrameSize(window_.windowSize());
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
            break;
        case PlatformEvent::Type::EnterForeground:
            application_.applicationWillEnterForeground();
            break;
        case PlatformEvent::Type::Resized:
            syncFrameSize();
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
    engine_.frame(std::clamp(dt, 0.0, kMaxFrameSeconds));
    engine_.draw(window_.renderer());
    window_.present();
    return !quit_;
}

void WindowedRunner::run() {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    while (!quit_) {
        if (input_.isMinimized()) {
            // Nothing is visible: sleep until the window system has news.
            SDL_Event event;
            if (SDL_WaitEventTimeout(&event, 250)) handle(event);
            pumpEvents();
            // The time asleep is not game time.
            last = SDL_GetPerformanceCounter();
            continue;
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const double dt = static_cast<double>(now - last) / frequency;
        last = now;
        if (!runFrame(dt)) break;
        if (!window_.hasVsync()) {
            // Without vsync nothing paces the loop; sleep out the rest of the frame.
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            const double rest = engine_.getAnimationInterval() - spent;
            if (rest > 0.001) SDL_Delay(static_cast<Uint32>(rest * 1000.0));
        }
    }
}

}  // namespace engine
