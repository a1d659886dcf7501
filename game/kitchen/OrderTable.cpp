#include "game/kitchen/OrderTable.h"

#include <array>

#include "game/levels/LevelInfo.h"

namespace game::orders {

namespace {

constexpr std::array<const char*, kIngredientCount> kNames = {
    "leave", "chicken", "pineApple", "chilly", "candy", "seaFood",
    "amla",  "onion",   "mushroom",  "tomato", "cheez", "ketchup",
};

// Extra toppings needed before a topping opens; the first four are always open.
constexpr std::array<int, kToppingCount> kOpensAt = {0, 0, 0, 0, 6, 5, 1, 2, 3, 4};

}  // namespace

const char* ingredientName(int index) {
    if (index < 0 || index >= kIngredientCount) return "";
    return kNames[static_cast<size_t>(index)];
}

int ingredientIndex(const std::string& name) {
    for (int i = 0; i < kIngredientCount; ++i)
        if (name == kNames[static_cast<size_t>(i)]) return i;
    return -1;
}

bool isTopping(int index) {
    return index >= 0 && index < kToppingCount;
}

int pizzaOrderId(const std::string& toppingName, bool heart) {
    const int topping = ingredientIndex(toppingName);
    if (!isTopping(topping)) return 0;
    return heart ? heartPizzaOrderId(topping) : roundPizzaOrderId(topping);
}

bool isToppingOpen(int index, int unlocked) {
    return isTopping(index) && unlocked >= kOpensAt[static_cast<size_t>(index)];
}

bool isInOrderPool(int orderId, const LevelInfo& level) {
    if (orderId == kOrangeJuice || orderId == kStrawberryJuice || orderId == kFries) return true;
    if (orderId == kBananaJuice) return level.getIsBananaJuiceUnLock();
    const int unlocked = level.getNumOfUnlockPizaIngredient();
    if (orderId >= roundPizzaOrderId(0) && orderId <= roundPizzaOrderId(kToppingCount - 1))
        return isToppingOpen(orderId - roundPizzaOrderId(0), unlocked);
    if (orderId >= heartPizzaOrderId(0) && orderId <= heartPizzaOrderId(kToppingCount - 1))
        return isToppingOpen(orderId - heartPizzaOrderId(0), unlocked);
    return false;
}

}  // namespace game::orders
