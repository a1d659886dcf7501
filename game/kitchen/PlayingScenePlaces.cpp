// The kitchen's places by number, through the per-place tables.
#include "game/kitchen/KitchenPlaces.h"

namespace game {

namespace {

// Places count from 1 and table entries from 0, so place 3 reads entry 2. The caller must pass 1
// to 3: a 0 would become -1 and wrap to a huge size_t.
size_t index(int place) {
    return static_cast<size_t>(place - 1);
}

}  // namespace

engine::Sprite* PlayingScene::customerAt(int place) const {
    return this->*places::kCustomers[index(place)];
}

// Hands out the scene's own array, not a copy, so changes stick and its address still tells which
// order it is.
PlayingScene::SpriteArray& PlayingScene::orderItemsAt(int place) {
    return this->*places::kOrderItems[index(place)];
}

JuiceGlass* PlayingScene::glassAt(int k) const {
    return this->*places::kGlasses[index(k)];
}

engine::Sprite* PlayingScene::juiceButtonAt(int k) const {
    return this->*places::kJuiceButtons[index(k)];
}

engine::Sprite* PlayingScene::juiceLightAt(int k) const {
    return this->*places::kJuiceLights[index(k)];
}

engine::Sprite* PlayingScene::fruitAt(int k) const {
    return this->*places::kFruits[index(k)];
}

engine::Sprite* PlayingScene::friesPackAt(int k) const {
    return this->*places::kFriesPacks[index(k)];
}

engine::Sprite* PlayingScene::friesLockAt(int k) const {
    // The entry is a member pointer and may itself be null, so it is tested before it is applied
    // to the scene.
    const auto lock = places::kFriesLocks[index(k)];
    return lock ? this->*lock : nullptr;
}

}  // namespace game
