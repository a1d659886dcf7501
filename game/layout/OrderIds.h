#pragma once

// The numbers the game and its pictures share: the ingredient index (tray order, node names
// and picture numbers), the order ids that number every orderable item and its bubble
// picture ("playing scene/demands/ID.png"), and the frame counts of the kitchen's
// animations. Header-only, standard library only.

#include <array>
#include <cstddef>

namespace game::layout {

// Ingredients: indices 0..9 are toppings, 10 cheese, 11 ketchup. Ingredient i's tray
// picture is "playing scene/tray items/(i + 1).png".
constexpr int kIngredientCount = 12;
constexpr int kToppingCount = 10;
constexpr int kCheeseIndex = 10;
constexpr int kKetchupIndex = 11;
constexpr std::array<const char*, kIngredientCount> kIngredientNames = {
    "leave", "chicken", "pineApple", "chilly", "candy", "seaFood",
    "amla",  "onion",   "mushroom",  "tomato", "cheez", "ketchup",
};
constexpr int trayPictureNumber(int ingredient) {
    return ingredient + 1;
}
constexpr int kCheesePicture = trayPictureNumber(kCheeseIndex);
constexpr int kKetchupPicture = trayPictureNumber(kKetchupIndex);
// The extra toppings by tray index, in the order a level opens them (amla, onion, mushroom,
// tomato, seaFood, candy); the padlocks follow the same order. The other toppings are
// always open.
constexpr std::array<int, 6> kToppingUnlockOrder = {6, 7, 8, 9, 5, 4};
// How many extra toppings a level must open before `topping` is on the tray and in the
// order pool: 0 for the always-open ones.
constexpr int toppingOpensAt(int topping) {
    for (int i = 0; i < static_cast<int>(kToppingUnlockOrder.size()); ++i)
        if (kToppingUnlockOrder[static_cast<size_t>(i)] == topping) return i + 1;
    return 0;
}

// Order ids.
constexpr int kOrangeJuice = 1;
constexpr int kStrawberryJuice = 2;
constexpr int kBananaJuice = 3;
// The juice machine's stations from left to right (glass, button, lamp and fruit k = index
// + 1): banana, orange, strawberry, by the order id each one's glass carries.
constexpr std::array<int, 3> kJuiceStationOrderIds = {kBananaJuice, kOrangeJuice, kStrawberryJuice};
// The station index (0..2) of a juice's order id; -1 for an id that is no juice.
constexpr int juiceStation(int orderId) {
    for (int i = 0; i < static_cast<int>(kJuiceStationOrderIds.size()); ++i)
        if (kJuiceStationOrderIds[static_cast<size_t>(i)] == orderId) return i;
    return -1;
}
constexpr int kFries = 14;
constexpr int kFirstOrderId = 1;
constexpr int kLastOrderId = 24;
constexpr int roundPizzaOrderId(int topping) {
    return 4 + topping;
}
constexpr int heartPizzaOrderId(int topping) {
    return 15 + topping;
}

// Frame counts of the kitchen's animation sheets.
constexpr int kJuiceFillFrames = 17;
constexpr int kJuiceFruitFrames = 5;
constexpr int kGrillSmokeFrames = 4;
constexpr int kDustbinCapFrames = 4;
constexpr int kCoinFrames = 2;

}  // namespace game::layout
