// Playing by taps: the kitchen's answers to the gesture adapter that stands between its
// touch listener and its three touch phases. The phases themselves know nothing of it.
#include <utility>

#include "game/kitchen/PlayingScene.h"
#include "game/kitchen/TapToMoveOption.h"
#include "game/kitchen/stations/CarriedItems.h"
#include "game/kitchen/stations/StationSet.h"

namespace game {

using namespace stations;

void PlayingScene::attachTapToMove() {
    if (touchListeners().empty()) return;
    TapToMove::Answers answers;
    answers.isOn = [] { return tap_to_move::isOn(); };
    answers.heldItems = [this] { return heldItems(); };
    answers.markTakers = [this] { markTakersOfHeld(); };
    answers.clearMarks = [this] { clearTakerMarks(); };
    answers.markedBases = [this] { return stations_->plates.markedBases(); };
    tapToMove_.attach(*touchListeners().front(), this, std::move(answers));
}

std::vector<engine::Node*> PlayingScene::heldItems() const {
    std::vector<engine::Node*> held;
    for (const CarriedItem& carried : carriedItems())
        if (engine::Node* item = carried.held(*this)) held.push_back(item);
    return held;
}

void PlayingScene::markTakersOfHeld() {
    // Customers whose open order asks for a held servable item; bases on the plates that
    // can still take a held layer.
    for (const CarriedItem& carried : carriedItems()) {
        engine::Node* item = carried.held(*this);
        if (!item) continue;
        if (carried.taker == Taker::Bases)
            stations_->plates.markBasesTaking(carried.layer);
        else if (carried.servable(item))
            stations_->counter.markCustomersWanting(item);
    }
}

void PlayingScene::clearTakerMarks() {
    stations_->counter.resetBubbles();
    stations_->plates.clearBaseMarks();
}

}  // namespace game
