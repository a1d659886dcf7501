#pragma once

#include "engine/base/Geometry.h"
#include "game/layout/LayoutPoint.h"

namespace game {

// A shared layout point as the engine's vector (the layout's doubles hold the same
// decimals the game's floats are read from).
constexpr engine::Vec2 at(layout::Point p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

}  // namespace game
