#pragma once

#include <vector>

// The four plates and the bread buttons: making bases, the topping mark on a base, the
// layers a base takes, and lifting a pizza (from a plate, or baked from the oven).

#include "engine/base/Geometry.h"
#include "engine/runtime/StateWriter.h"
#include "game/kitchen/stations/CarriedItems.h"

namespace game {
class LevelInfo;
class Pizza;
class Plate;
class PlayingScene;
}  // namespace game

namespace game::stations {

class PizzaPlates {
public:
    explicit PizzaPlates(PlayingScene& scene) : scene_(scene) {}

    void build();
    void buildBreadButtons();
    void unlock(const LevelInfo& level);
    void touchBegan(engine::Vec2 point);
    // Lifts the first pizza that can be lifted, in the order they were made.
    bool liftPizza(engine::Vec2 point);

    Plate* plateOf(const Pizza* pizza) const;
    void putPizzaBack(Pizza* pizza);
    void discardPizza(Pizza* pizza);

    // Move phase: the bases under a held layer that can still take it grow.
    void markBases(engine::Vec2 heldPosition, LayerKind kind);
    // Tap to move: every base on a plate that can still take the layer, and back.
    void markBasesTaking(LayerKind kind);
    void clearBaseMarks();
    // The bases marked now.
    std::vector<engine::Node*> markedBases() const;
    // End phase: the layer goes onto every marked base, and every base gets its normal size.
    void applyLayerToMarkedBases(const engine::Node* held, LayerKind kind);

    void describePlates(engine::StateWriter& w) const;
    void describePizzas(engine::StateWriter& w) const;

private:
    void makePizzaBase(bool heart, bool backPlate);

    PlayingScene& scene_;
};

}  // namespace game::stations
