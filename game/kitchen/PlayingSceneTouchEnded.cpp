// The end phase: every item still held is resolved. Where it lands was decided by the
// marks the move phase set (a bubble at 1.2, an enlarged base); the drop point itself is
// not tested.
#include "engine/base/Log.h"
#include "game/kitchen/PlayingScene.h"
#include "game/kitchen/stations/CarriedItems.h"
#include "game/kitchen/stations/StationSet.h"

namespace game {

using namespace stations;

void PlayingScene::onTouchEnded(engine::Touch*) {
    for (Carried which : kEndOrder) {
        const CarriedItem& carried = carriedItems()[which];
        engine::Node* item = carried.held(*this);
        if (!item) continue;
        if (carried.logsTag) engine::log("tag=%d", item->getTag());
        if (carried.taker == Taker::Bases) {
            stations_->plates.applyLayerToMarkedBases(item, carried.layer);
        } else if (carried.servable(item) && stations_->counter.serveToMarkedCustomer(item, [&] {
                       carried.clear(*this);
                       carried.served(*this, item);
                   })) {
            continue;
        }
        carried.home(*this, item);
        carried.clear(*this);
    }
    stations_->oven.touchEnded();
    stations_->counter.resetBubbles();
}

}  // namespace game
