#pragma once

// The juice machine: three buttons that fill their glass (banana behind a padlock in early
// levels), the fruit and the lamps, and the glasses that wait full at home.

#include "engine/base/Geometry.h"
#include "engine/runtime/StateWriter.h"

namespace game {
class JuiceGlass;
class LevelInfo;
class PlayingScene;
}  // namespace game

namespace game::stations {

class JuiceMachine {
public:
    explicit JuiceMachine(PlayingScene& scene) : scene_(scene) {}

    void build();
    void unlock(const LevelInfo& level);
    void touchBegan(engine::Vec2 point);
    void startFill(int k);
    void sendHome(JuiceGlass* glass);
    // Home and empty: its button can fill it anew.
    void emptyGlass(JuiceGlass* glass);

    void describe(engine::StateWriter& w) const;

private:
    PlayingScene& scene_;
};

}  // namespace game::stations
