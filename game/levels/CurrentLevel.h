#pragma once

#include "game/levels/LevelInfo.h"

namespace game {

// The level being played or about to be played: the record the level selection fills and
// the kitchen and result screens read. Only CurrentLevel.cpp reaches the selection screen's
// static, so the screens that use the record do not depend on the screen that fills it.

// The current record; never null (a first record exists from program start).
LevelInfo& currentLevel();

// Makes `fresh` the current record, taking ownership, and releases the one it replaces.
void replaceCurrentLevel(LevelInfo* fresh);

}  // namespace game
