// The began phase of a kitchen touch: station buttons and lifting items into the
// held-item slots, station by station in the step order. Every touch is claimed so that
// its moves and its end arrive.
#include "game/kitchen/PlayingScene.h"
#include "game/kitchen/stations/StationSet.h"

namespace game {

bool PlayingScene::onTouchBegan(engine::Touch* touch) {
    const engine::Vec2 point = touch->getLocation();
    stations::StationSet& station = *stations_;

    // 0. The pause button: the panel takes the kitchen's touches from here on.
    if (isOnPauseButton(point) && !pause.isPaused()) {
        pauseLevel();
        if (pause.isPaused()) return true;
    }

    // 1. The settings drop-down sees every touch; the kitchen goes on whatever it did.
    controls.onTouchBegan(point);
    // 2-3. Juice buttons, each on its own, then at most one full glass.
    station.juice.touchBegan(point);
    // 4-5. The grill while no batch cooks, then a waiting fries pack.
    station.fries.touchBegan(point);
    // 6. Bread buttons: one base at most, round before heart.
    station.plates.touchBegan(point);
    // 7. The tray: a new topping, cheese or brush sprite, already held.
    station.tray.touchBegan(point);
    // 8. The first pizza that can be lifted, in the order they were made; the last step.
    station.plates.liftPizza(point);
    return true;
}

}  // namespace game
