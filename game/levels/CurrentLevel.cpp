// The shared current-level record and the progress key.
#include "game/levels/CurrentLevel.h"

#include <memory>

#include "game/levels/SelectionScene.h"

namespace game {

namespace {
// Owns the current record so that replacing it releases the old one.
std::unique_ptr<LevelInfo>& ownedLevelInfo() {
    static std::unique_ptr<LevelInfo> owned(new LevelInfo());
    return owned;
}
}  // namespace

LevelInfo* SelectionScene::levelInfo = ownedLevelInfo().get();
const char* const SelectionScene::UNLOCK_LEVEL_NUM = "1";

void SelectionScene::replaceLevelInfo(LevelInfo* fresh) {
    ownedLevelInfo().reset(fresh);
    levelInfo = fresh;
}

LevelInfo& currentLevel() {
    return *SelectionScene::levelInfo;
}

void replaceCurrentLevel(LevelInfo* fresh) {
    SelectionScene::replaceLevelInfo(fresh);
}

}  // namespace game
