#include "game/levels/Progress.h"

#include "engine/runtime/Engine.h"
#include "engine/service/KeyValueStore.h"
#include "game/levels/SelectionScene.h"

namespace game {

int storedProgress() {
    return engine::Engine::get().store().getIntegerForKey(SelectionScene::UNLOCK_LEVEL_NUM, 0);
}

void recordLevelWon(int levelNum) {
    auto& store = engine::Engine::get().store();
    if (levelNum >= store.getIntegerForKey(SelectionScene::UNLOCK_LEVEL_NUM, 0)) {
        store.setIntegerForKey(SelectionScene::UNLOCK_LEVEL_NUM, levelNum + 1);
        store.flush();
    }
}

bool isLevelOpen(int level, int storedValue) {
    return level == 1 || level <= storedValue;
}

}  // namespace game
