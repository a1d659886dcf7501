#pragma once

// The fries stand: three fries places (2 and 3 behind padlocks) and the grill, which cooks
// one batch at a time for the first free place.

#include "engine/base/Geometry.h"
#include "engine/runtime/StateWriter.h"

namespace game {
class LevelInfo;
class PlayingScene;
}  // namespace game

namespace engine {
class Sprite;
}

namespace game::stations {

class FriesStand {
public:
    explicit FriesStand(PlayingScene& scene) : scene_(scene) {}

    void build();
    void unlock(const LevelInfo& level);
    void touchBegan(engine::Vec2 point);
    void startBatch(int k);
    void sendHome(engine::Sprite* pack);

    void describe(engine::StateWriter& w) const;

private:
    PlayingScene& scene_;
};

}  // namespace game::stations
