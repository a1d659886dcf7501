#pragma once

// An on/off option kept in the persistent store under a key of its own (1 on, 0 off,
// absent off).

namespace game {

bool isSwitchOn(const char* storeKey);
// Stores and flushes at once, so that a choice survives a crash.
void setSwitch(const char* storeKey, bool on);

}  // namespace game
