#include "game/levels/Progress.h"

#include "engine/platform/KeyValueStore.h"
#include "engine/runtime/Engine.h"
#include "game/levels/SelectionScene.h"

namespace game {

int storedProgress() {
    return engine::Engine::get().store().getIntegerForKey(SelectionScene::UNLOCK_LEVEL_NUM, 0);
}

void recordLevelWon(int levelNum) {
    // Winning level n opens n + 1: when n is below the stored value s, n + 1 <= s and the
    // raise leaves s. No read first: a read that failed would look like 0 and lower s.
    auto& store = engine::Engine::get().store();
    store.raiseIntegerForKey(SelectionScene::UNLOCK_LEVEL_NUM, levelNum + 1);
    store.flush();
}

bool isLevelOpen(int level, int storedValue) {
    return level == 1 || level <= storedValue;
}

}  // namespace game
