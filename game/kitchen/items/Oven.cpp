/*
 * Creates the oven and loads its picture; a new oven has both places free.
 */
#include "game/kitchen/items/Oven.h"

namespace game {

engine::Ref<Oven> Oven::createWithSpriteFrameName(const std::string& file) {
    engine::Ref<Oven> oven(new Oven());
    if (!oven->initWithFile(file)) return nullptr;
    return oven;
}

Oven::~Oven() = default;

}  // namespace game
