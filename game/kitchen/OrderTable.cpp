/*
 * Translates between ingredient indexes, node names and order ids, and decides which of them a
 * level opens. An ingredient index picks the round or heart id, and isInOrderPool subtracts the
 * first id of a range to get the index back. Both directions pass through isTopping, which also
 * rejects the -1 of a failed name lookup.
 */
#include "game/kitchen/OrderTable.h"

#include "game/levels/LevelInfo.h"

namespace game::orders {

const char* ingredientName(int index) {
    if (index < 0 || index >= kIngredientCount) return "";
    return layout::kIngredientNames[static_cast<size_t>(index)];
}

int ingredientIndex(const std::string& name) {
    for (int i = 0; i < kIngredientCount; ++i)
        if (name == layout::kIngredientNames[static_cast<size_t>(i)]) return i;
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
    return isTopping(index) && unlocked >= layout::toppingOpensAt(index);
}

bool isInOrderPool(int orderId, const LevelInfo& level) {
    if (orderId == kOrangeJuice || orderId == kStrawberryJuice || orderId == kFries) return true;
    if (orderId == kBananaJuice) return level.getIsBananaJuiceUnLock();
    const int unlocked = level.getNumOfUnlockPizaIngredient();
    // Relies on round ids being consecutive: the id of topping 3 minus the id of topping 0 gives
    // index 3.
    if (orderId >= roundPizzaOrderId(0) && orderId <= roundPizzaOrderId(kToppingCount - 1))
        return isToppingOpen(orderId - roundPizzaOrderId(0), unlocked);
    if (orderId >= heartPizzaOrderId(0) && orderId <= heartPizzaOrderId(kToppingCount - 1))
        return isToppingOpen(orderId - heartPizzaOrderId(0), unlocked);
    return false;
}

}  // namespace game::orders
