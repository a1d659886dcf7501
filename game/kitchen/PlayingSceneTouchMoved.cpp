// The move phase: held items follow the finger; the customer under a servable item and
// the bases under a layer are marked by scale (read again at the end of the touch); a
// station may take an item at once (the oven a finished raw pizza), and so does the dustbin.
#include "game/kitchen/PlayingScene.h"
#include "game/kitchen/stations/CarriedItems.h"
#include "game/kitchen/stations/StationSet.h"

namespace game {

using namespace stations;

void PlayingScene::onTouchMoved(engine::Touch* touch) {
    const engine::Vec2 point = touch->getLocation();
    for (Carried which : kMoveOrder) {
        const CarriedItem& carried = carriedItems()[which];
        engine::Node* item = carried.held(*this);
        if (!item) continue;
        follow(item, point);
        if (carried.taker == Taker::Bases)
            stations_->plates.markBases(item->getPosition(), carried.layer);
        else if (carried.servable(item))
            stations_->counter.markCustomer(point);
        if (carried.takenOnMove && carried.takenOnMove(*this, item)) {
            carried.clear(*this);
            continue;
        }
        if (carried.thrown && stations_->dustbin.isOver(item)) {
            stations_->dustbin.throwAway();
            carried.clear(*this);
            carried.thrown(*this, item);
        }
    }
}

}  // namespace game
