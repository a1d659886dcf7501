#pragma once

// Every station of the kitchen, each a plain class over the scene's members. The scene
// owns one set; its builders, touch phases and description walk the stations in the
// order the kitchen's rules give.

#include "game/kitchen/stations/CustomerCounter.h"
#include "game/kitchen/stations/Dustbin.h"
#include "game/kitchen/stations/FriesStand.h"
#include "game/kitchen/stations/IngredientTray.h"
#include "game/kitchen/stations/JuiceMachine.h"
#include "game/kitchen/stations/PizzaOven.h"
#include "game/kitchen/stations/PizzaPlates.h"

namespace game::stations {

struct StationSet {
    explicit StationSet(PlayingScene& scene)
        : counter(scene), dustbin(scene), tray(scene), plates(scene), fries(scene), juice(scene), oven(scene) {}

    CustomerCounter counter;
    Dustbin dustbin;
    IngredientTray tray;
    PizzaPlates plates;
    FriesStand fries;
    JuiceMachine juice;
    PizzaOven oven;
};

}  // namespace game::stations
