#pragma once

// What the kitchen's sources share about its stations beyond their positions (those are in
// game/layout): the juice stations' pictures, the names of the numbered places and the
// fries basket's two pictures. Not part of the kitchen's interface.

#include <array>
#include <string>

#include "game/kitchen/KitchenNames.h"
#include "game/kitchen/OrderTable.h"
#include "game/kitchen/items/Oven.h"
#include "game/kitchen/items/Pizza.h"

namespace game::kitchen {

// By juice station index (layout::kJuiceStationOrderIds: 0 banana, 1 orange, 2 strawberry).
struct JuiceStation {
    const char* fillSheet;
    const char* fillFrames;  // "%d" from 1 to layout::kJuiceFillFrames
    const char* fruitSheet;
    const char* fruitFrames;  // "%d" from 1 to layout::kJuiceFruitFrames
    const char* fruitName;
};
inline constexpr std::array<JuiceStation, 3> kJuiceStations = {{
    {"playing scene/juiceMachine/bnanaJuice/animation.plist", "banana%d.png",
     "playing scene/juiceMachine/bnanaJuice/bnana/animation.plist", "bananaFruit%d.png", "bananaAnim"},
    {"playing scene/juiceMachine/orangeJuice/animation.plist", "orange%d.png",
     "playing scene/juiceMachine/orangeJuice/orange/animation.plist", "oriangeFruit%d.png", "oriangeAnim"},
    {"playing scene/juiceMachine/strawberyJuice/animation.plist", "stabry%d.png",
     "playing scene/juiceMachine/strawberyJuice/strawbery/animation.plist", "strawbery%d.png", "strawberyAnim"},
}};

// "juice1Glass".."juice3Glass" and "fries1".."fries3": the names that send an item home.
inline std::string glassName(int k) {
    return "juice" + std::to_string(k) + "Glass";
}
inline std::string friesPackName(int k) {
    return "fries" + std::to_string(k);
}

// The oven's two places (index 0 the upper): the pizza flag that says a pizza is there,
// the oven's free flag, the deck light and the door that hides the pizza while it bakes.
// The pizza's spot is layout::kOvenSpots.
struct OvenPlace {
    bool Pizza::*holds;
    bool (Oven::*isFree)() const;
    void (Oven::*setFree)(bool);
    const char* lamp;
    const char* door;
};
inline constexpr std::array<OvenPlace, 2> kOvenPlaces = {{
    {&Pizza::isInOvenPart1, &Oven::getIsPart1Free, &Oven::setIsPart1Free, names::kOvenLight1, names::kMirror1},
    {&Pizza::isInOvenPart2, &Oven::getIsPart2Free, &Oven::setIsPart2Free, names::kOvenLight2, names::kMirror2},
}};

// The three layers a base takes, in the order of PlayingScene::LayerKind (topping, cheese,
// ketchup): the pizza's flag, the layer's tag and its z (ketchup under cheese under
// topping, whatever order they were put on in).
struct LayerRule {
    bool (Pizza::*has)() const;
    void (Pizza::*setHas)(bool);
    int tag;
    int z;
};
inline constexpr int kToppingLayerTag = 1;
inline constexpr std::array<LayerRule, 3> kLayers = {{
    {&Pizza::getIsContainedIngredient, &Pizza::setIsContainedIngredient, kToppingLayerTag, 3},
    {&Pizza::getIsContainedCheez, &Pizza::setIsContainedCheez, 2, 2},
    {&Pizza::getIsContainedKetchup, &Pizza::setIsContainedKetchup, 3, 1},
}};

inline constexpr const char* kRawFriesPicture = "playing scene/fries/fries.png";
inline constexpr const char* kCookedFriesPicture = "playing scene/fries/cookFries.png";

}  // namespace game::kitchen
