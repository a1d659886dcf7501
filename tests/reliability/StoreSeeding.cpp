/*
 * Opens the store in the given folder, sets the level under SelectionScene's key and flushes
 * before the store is destroyed.
 */
#include "StoreSeeding.h"

#include "engine/backend/sqlite/SqliteStore.h"
#include "game/levels/SelectionScene.h"

namespace reliability {

void seedProgress(const std::string& dataDir, int level) {
    engine::SqliteStore store(dataDir);
    store.setIntegerForKey(game::SelectionScene::UNLOCK_LEVEL_NUM, level);
    store.flush();
}

}  // namespace reliability
