/*
 * Creates a plate that starts out empty, returning null when its picture cannot be loaded.
 */
#include "game/kitchen/items/Plate.h"

namespace game {

engine::Ref<Plate> Plate::createWithSpriteFrameName(const std::string& file) {
    engine::Ref<Plate> plate(new Plate());
    if (!plate->initWithFile(file)) return nullptr;
    return plate;
}

Plate::~Plate() = default;

}  // namespace game
