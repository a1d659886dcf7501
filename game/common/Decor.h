#pragma once

#include "engine/action/Action.h"
#include "engine/scene/Sprite.h"

namespace game {

// A sprite from an image file. Never null: when the picture is missing (the engine has
// reported it) an empty sprite stands in, so that a screen's members stay valid and an
// asset fault never becomes a crash.
engine::Ref<engine::Sprite> spriteFromFile(const std::string& path);

// A sprite from a file added to `parent` at `position`. Never null: when the picture is
// missing (the engine has reported it) an empty sprite stands in, so that the screen keeps
// its members, its layout and the timing of the actions run on them.
engine::Sprite* addSprite(engine::Node* parent, const char* path, engine::Vec2 position, int z = 0);

// Scale to `first` then `second`, 0.5 s each (the buttons' and arrows' pulse).
engine::ActionPtr pulse(float first, float second);

// Fades out at once, waits `open` seconds, fades in at once, waits `closed` seconds: a
// blink when run forever on a closed-eyes picture.
engine::ActionPtr blink(double open, double closed);

// A cloud on the top edge of the view, drifting forever: after `startDelay` (none when 0)
// it crosses to x = `toX` in `crossing` seconds, rests `rest` seconds and jumps back to its
// start. A cloud without a start delay rests with an extra wait of 0 s before the jump.
struct CloudPath {
    const char* picture;
    float startX;
    double startDelay, crossing;
    float toX;
    double rest;
};
engine::Sprite* addDriftingCloud(engine::Node* parent, const CloudPath& path, float viewHeight);

}  // namespace game
