#pragma once

namespace game {

// The progress value: the highest level the player may choose, stored under
// SelectionScene::UNLOCK_LEVEL_NUM in the persistent store (absent reads as 0).
int storedProgress();

// Level n was won: raises the stored value to n + 1 when n >= the stored value, in one
// atomic step of the store, and flushes at once. Never lowers it, also when the store fails
// (the raise then stays pending and lands later).
void recordLevelWon(int levelNum);

// Level 1 is always open; level k is open when k <= the stored value.
bool isLevelOpen(int level, int storedValue);

}  // namespace game
