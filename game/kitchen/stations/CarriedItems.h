#pragma once

// The items a finger can carry (topping, cheese, ketchup brush, fries pack, glass, pizza)
// as one table: which held slot keeps it, who takes it when it is let go, what serving
// does to it, where it goes home and what the dustbin does with it. The move and end
// phases walk this table instead of repeating a block per item.

#include <array>
#include <cstddef>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace game {
class PlayingScene;
}

namespace game::stations {

// The layers a base takes; indexes kitchen::kLayers.
enum class LayerKind { Topping, Cheese, Ketchup };

enum class Taker {
    Customers,  // served to the marked customer whose open order holds its tag
    Bases,      // put as a layer on every marked pizza base
};

struct CarriedItem {
    engine::Node* (*held)(const PlayingScene&);  // the held slot; null when empty
    void (*clear)(PlayingScene&);
    Taker taker;
    LayerKind layer;  // for Taker::Bases
    // Whether a customer could take it now (a raw base cannot); for Taker::Customers.
    bool (*servable)(const engine::Node*);
    // A station that takes it while it moves (the oven takes a finished raw pizza); null
    // for none. Returns whether it was taken.
    bool (*takenOnMove)(PlayingScene&, engine::Node*);
    // What serving does with it once the customer has taken it.
    void (*served)(PlayingScene&, engine::Node*);
    // Back where it rests when nobody took it.
    void (*home)(PlayingScene&, engine::Node*);
    // What throwing it away does; null when the dustbin does not take it.
    void (*thrown)(PlayingScene&, engine::Node*);
    // Whether letting it go logs its tag (the debug line of a released glass).
    bool logsTag;
};

// By the held-item slots' order: draggedTopping, draggedCheese, draggedKetchupBrush,
// draggedFries, draggedGlass, draggedPizza.
enum Carried : size_t { kTopping, kCheese, kKetchupBrush, kFries, kGlass, kPizza, kCarriedCount };
const std::array<CarriedItem, kCarriedCount>& carriedItems();

// The move phase answers a glass, a fries pack, a pizza, then the layers; the end phase
// serves the glass, the pizza, then the fries pack.
inline constexpr std::array<Carried, kCarriedCount> kMoveOrder = {kGlass,   kFries,  kPizza,
                                                                  kTopping, kCheese, kKetchupBrush};
inline constexpr std::array<Carried, kCarriedCount> kEndOrder = {kGlass,   kPizza,  kFries,
                                                                 kTopping, kCheese, kKetchupBrush};

// Just above the finger, in front of everything in the kitchen (a lift), or only above it
// (following a moving finger).
void lift(engine::Node* item, engine::Vec2 point);
void follow(engine::Node* item, engine::Vec2 point);

}  // namespace game::stations
