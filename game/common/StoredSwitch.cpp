/*
 * Keeps on/off options as integers in the engine's store, with no cached copy here.
 */
#include "game/common/StoredSwitch.h"

#include "engine/platform/KeyValueStore.h"
#include "engine/runtime/Engine.h"

namespace game {

bool isSwitchOn(const char* storeKey) {
    // Any nonzero number counts as on.
    return engine::Engine::get().store().getIntegerForKey(storeKey, 0) != 0;
}

void setSwitch(const char* storeKey, bool on) {
    engine::KeyValueStore& store = engine::Engine::get().store();
    store.setIntegerForKey(storeKey, on ? 1 : 0);
    store.flush();
}

}  // namespace game
