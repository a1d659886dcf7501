#pragma once

#include <string>

#include "game/layout/OrderIds.h"

namespace game {

class LevelInfo;

// The ingredient index (tray order and node names) and the order ids that number every
// orderable item, as the shared layout defines them, and the rules built on them. Order
// ids are the tags of bubble pictures and of servable items; serving compares tags.
namespace orders {

using layout::kCheeseIndex;
using layout::kIngredientCount;
using layout::kKetchupIndex;
using layout::kToppingCount;

using layout::heartPizzaOrderId;
using layout::kBananaJuice;
using layout::kFirstOrderId;
using layout::kFries;
using layout::kLastOrderId;
using layout::kOrangeJuice;
using layout::kStrawberryJuice;
using layout::roundPizzaOrderId;

// "leave", "chicken", ..., "cheez", "ketchup"; "" outside 0..11.
const char* ingredientName(int index);
// Index of a tray node name, -1 when it names no ingredient.
int ingredientIndex(const std::string& name);
bool isTopping(int index);

// Order id of a pizza whose topping layer is named `toppingName`; 0 when the name is no
// topping (0 matches no order item).
int pizzaOrderId(const std::string& toppingName, bool heart);

// Whether a level with `unlocked` extra toppings opens topping `index` (on the tray and
// in the order pool alike, so that no order asks for a locked topping); see
// layout::kToppingUnlockOrder.
bool isToppingOpen(int index, int unlocked);

// Whether `orderId` can be ordered in the level.
bool isInOrderPool(int orderId, const LevelInfo& level);

}  // namespace orders
}  // namespace game
