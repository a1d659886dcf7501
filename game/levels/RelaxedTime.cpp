#include "game/levels/RelaxedTime.h"

#include "engine/platform/KeyValueStore.h"
#include "engine/runtime/Engine.h"

namespace game::relaxed_time {

bool isOn() {
    return engine::Engine::get().store().getIntegerForKey(kStoreKey, 0) != 0;
}

void setOn(bool on) {
    engine::KeyValueStore& store = engine::Engine::get().store();
    store.setIntegerForKey(kStoreKey, on ? 1 : 0);
    store.flush();
}

}  // namespace game::relaxed_time
