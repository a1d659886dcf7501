#pragma once

// The ingredient tray: twelve items with the padlocks of the lockable toppings. A touch
// takes a new topping, cheese or brush sprite from it, already held; the tray is never
// used up.

#include "engine/base/Geometry.h"

namespace game {
class LevelInfo;
class PlayingScene;
}  // namespace game

namespace game::stations {

class IngredientTray {
public:
    explicit IngredientTray(PlayingScene& scene) : scene_(scene) {}

    void build();
    void buildLocks();
    void unlock(const LevelInfo& level);
    void touchBegan(engine::Vec2 point);
    // The brush goes back into the bottle after every release, used or not.
    void returnBrush();

private:
    PlayingScene& scene_;
};

}  // namespace game::stations
