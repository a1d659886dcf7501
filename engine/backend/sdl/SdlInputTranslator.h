#pragma once

#include <SDL.h>

#include <map>
#include <vector>

#include "engine/backend/sdl/PlatformEvent.h"
#include "engine/runtime/View.h"

namespace engine {

// Turns SDL events into the game's input and lifecycle events. The mouse is one finger
// (id 0: down, moves while the left button is held, up); touch-screen fingers get ids from
// 1. Points are mapped through the view, whose frame size is the window size in window
// units, so HiDPI drawables make no difference.
class SdlInputTranslator {
public:
    void translate(const SDL_Event& event, const View& view, std::vector<PlatformEvent>& out);

    bool isMinimized() const { return minimized_; }
    bool isInBackground() const { return background_; }

private:
    void touch(std::vector<PlatformEvent>& out, TouchPhase phase, int id, Vec2 designPoint);
    void updateBackground(std::vector<PlatformEvent>& out);
    static KeyCode keyCode(SDL_Keycode sym);

    bool mouseDown_ = false;
    Vec2 lastMousePoint_;
    std::map<SDL_FingerID, int> fingers_;
    std::map<int, Vec2> fingerPoints_;
    int nextFingerId_ = 1;
    bool minimized_ = false;
    bool focused_ = true;
    bool appBackground_ = false;
    bool background_ = false;
};

}  // namespace engine
