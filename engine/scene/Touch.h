#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// The phases of one finger's touch, as the platform reports them.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger. Locations are in design coordinates (origin bottom left).
class Touch {
public:
    int id = 0;
    Vec2 location;
    Vec2 previousLocation;
    Vec2 startLocation;
    Vec2 getLocation() const { return location; }
    Vec2 getPreviousLocation() const { return previousLocation; }
    Vec2 getStartLocation() const { return startLocation; }
};

// One-by-one touch listener. onTouchBegan claims the touch by returning true; only a
// claimed touch receives its moves and its end (or cancel). A swallowing listener that
// claims a touch stops it from reaching listeners below.
class TouchListener : public RefCounted {
public:
    static Ref<TouchListener> create() { return makeRef<TouchListener>(); }
    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;
    bool swallowTouches = false;
    bool enabled = true;
};

enum class KeyCode { Unknown = 0, Back, Escape = Back, Menu, Enter, Space, F12, T, P, Other };

class KeyListener : public RefCounted {
public:
    static Ref<KeyListener> create() { return makeRef<KeyListener>(); }
    std::function<void(KeyCode)> onKeyPressed;
    std::function<void(KeyCode)> onKeyReleased;
};

}  // namespace engine
