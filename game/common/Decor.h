#pragma once

#include "engine/action/Action.h"
#include "engine/scene/Sprite.h"

namespace game {

// A sprite from a file added to `parent` at `position`; null (reported by the engine)
// when the picture is missing.
engine::Sprite* addSprite(engine::Node* parent, const char* path, engine::Vec2 position, int z = 0);

// Scale to `first` then `second`, 0.5 s each (the buttons' and arrows' pulse).
engine::ActionPtr pulse(float first, float second);

// Fades out at once, waits `open` seconds, fades in at once, waits `closed` seconds: a
// blink when run forever on a closed-eyes picture.
engine::ActionPtr blink(double open, double closed);

// A cloud on the top edge of the view, drifting forever: after `startDelay` it crosses to
// x = `toX` in `crossing` seconds, rests `rest` seconds and jumps back to its start.
struct CloudPath {
    const char* picture;
    float startX;
    double startDelay, crossing;
    float toX;
    double rest;
};
engine::Sprite* addDriftingCloud(engine::Node* parent, const CloudPath& path, float viewHeight);

}  // namespace game
