/*
 * Makes a pizza with every state flag false, or null if its picture fails.
 */
#include "game/kitchen/items/Pizza.h"

namespace game {

engine::Ref<Pizza> Pizza::createPizza(const std::string& file) {
    engine::Ref<Pizza> pizza(new Pizza());
    if (!pizza->initWithFile(file)) return nullptr;
    return pizza;
}

Pizza::~Pizza() = default;

}  // namespace game
