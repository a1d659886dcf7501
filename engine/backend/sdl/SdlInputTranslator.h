#pragma once

#include <SDL.h>

#include <map>
#include <vector>

#include "engine/backend/sdl/PlatformEvent.h"
#include "engine/runtime/View.h"

namespace engine {

// Turns SDL events into the game's input and lifecycle events. The mouse is one finger
// (id 0: down, moves while the left button is held, up); touch-screen fingers get ids from
// 1. Points are mapped through the game's screen inside the window (see letterbox) and
// then through the view, whose frame size is that screen's size in window units, so HiDPI
// drawables make no difference. A press on a bar touches nothing; a held finger that
// slides onto a bar stays at the screen's edge. F11 and Alt+Enter ask for fullscreen and
// reach the game as no key at all.
class SdlInputTranslator {
public:
    void translate(const SDL_Event& event, const View& view, std::vector<PlatformEvent>& out);

    // The window's size and the game's screen in it, in window units. Until it is set,
    // the screen is the whole of the view's frame.
    void setScreen(Size window, Rect screen);

    bool isMinimized() const { return minimized_; }
    bool isInBackground() const { return background_; }

private:
    void touch(std::vector<PlatformEvent>& out, TouchPhase phase, int id, Vec2 designPoint);
    Size windowSize(const View& view) const;
    Rect screen(const View& view) const;
    // False for a point on a bar.
    bool pressPoint(const View& view, Vec2 windowPoint, Vec2& design) const;
    Vec2 heldPoint(const View& view, Vec2 windowPoint) const;
    Vec2 fingerWindowPoint(const View& view, float nx, float ny) const;
    bool isFullscreenKey(const SDL_KeyboardEvent& key) const;
    void updateBackground(std::vector<PlatformEvent>& out);
    static KeyCode keyCode(SDL_Keycode sym);

    bool mouseDown_ = false;
    Vec2 lastMousePoint_;
    std::map<SDL_FingerID, int> fingers_;
    std::map<int, Vec2> fingerPoints_;
    int nextFingerId_ = 1;
    bool screenSet_ = false;
    Size window_;
    Rect screen_;
    // Keys whose press asked for fullscreen: their release is swallowed as well.
    std::vector<SDL_Keycode> swallowed_;
    bool minimized_ = false;
    bool focused_ = true;
    bool appBackground_ = false;
    bool background_ = false;
};

}  // namespace engine
