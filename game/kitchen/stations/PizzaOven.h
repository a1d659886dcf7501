#pragma once

// The two-place oven: it takes a finished raw pizza, bakes it, opens the place's door when
// it is done, and takes a baked pizza back when it was not served.

#include "engine/runtime/StateWriter.h"
#include "engine/scene/Node.h"

namespace game {
class Pizza;
class PlayingScene;
}  // namespace game

namespace game::stations {

class PizzaOven {
public:
    explicit PizzaOven(PlayingScene& scene) : scene_(scene) {}

    void build();
    // Move phase: a finished raw pizza over the oven goes into its first free place.
    bool takeWhileMoving(Pizza* pizza);
    bool putIn(Pizza* pizza);
    void baked(engine::Node* pizza);
    // Whether a baked pizza's place has its door open (it can be lifted).
    bool isDoorOpen(const Pizza* pizza) const;
    // A baked pizza lifted out of the oven onto the layer.
    void takeOut(Pizza* pizza);
    void returnPizza(Pizza* pizza);
    void freePlace(Pizza* pizza);
    // End phase: the knob stands still when both places are free.
    void touchEnded();

    void describe(engine::StateWriter& w) const;

private:
    PlayingScene& scene_;
};

}  // namespace game::stations
