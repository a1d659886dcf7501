#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Touch.h"

namespace engine {

// What one window-system event means for the game, in design coordinates.
struct PlatformEvent {
    enum class Type {
        Touch,
        KeyPressed,
        KeyReleased,
        EnterBackground,
        EnterForeground,
        Resized,
        Exposed,
        ToggleFullscreen,
        Screenshot,
        Quit
    };
    Type type = Type::Quit;
    TouchPhase phase = TouchPhase::Began;
    int touchId = 0;
    Vec2 point;
    KeyCode key = KeyCode::Unknown;
};

}  // namespace engine
