#pragma once

#include <string>

namespace game {

class LevelInfo;

// The ingredient index (tray order and node names) and the order ids that number every
// orderable item. Order ids are the tags of bubble pictures and of servable items;
// serving compares tags.
namespace orders {

constexpr int kIngredientCount = 12;
constexpr int kToppingCount = 10;  // indices 0..9; 10 is cheese, 11 ketchup
constexpr int kCheeseIndex = 10;
constexpr int kKetchupIndex = 11;

constexpr int kOrangeJuice = 1;
constexpr int kStrawberryJuice = 2;
constexpr int kBananaJuice = 3;
constexpr int kFries = 14;
constexpr int kFirstOrderId = 1;
constexpr int kLastOrderId = 24;

// "leave", "chicken", ..., "cheez", "ketchup"; "" outside 0..11.
const char* ingredientName(int index);
// Index of a tray node name, -1 when it names no ingredient.
int ingredientIndex(const std::string& name);
bool isTopping(int index);

constexpr int roundPizzaOrderId(int topping) {
    return 4 + topping;
}
constexpr int heartPizzaOrderId(int topping) {
    return 15 + topping;
}
// Order id of a pizza whose topping layer is named `toppingName`; 0 when the name is no
// topping (0 matches no order item).
int pizzaOrderId(const std::string& toppingName, bool heart);

// Whether a level with `unlocked` extra toppings opens topping `index` (on the tray and
// in the order pool alike, so that no order asks for a locked topping). The extra
// toppings open in the order amla, onion, mushroom, tomato, seaFood, candy.
bool isToppingOpen(int index, int unlocked);

// Whether `orderId` can be ordered in the level.
bool isInOrderPool(int orderId, const LevelInfo& level);

}  // namespace orders
}  // namespace game
