/*
 * Allocates the glass first and loads its picture second, so a failed load gives null.
 */
#include "game/kitchen/items/JuiceGlass.h"

namespace game {

engine::Ref<JuiceGlass> JuiceGlass::createWithSpriteFrameName(const std::string& file) {
    engine::Ref<JuiceGlass> glass(new JuiceGlass());
    if (!glass->initWithFile(file)) return nullptr;
    return glass;
}

JuiceGlass::~JuiceGlass() = default;

}  // namespace game
