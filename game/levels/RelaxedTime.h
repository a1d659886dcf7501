#pragma once

// Playing without the clock: a level has no time limit, for players who need more time than
// the level gives. Stars still count against the level's normal time, and a win after that
// time has run out completes the level without a star. Off unless the player turns it on;
// remembered in the persistent store.

namespace game::relaxed_time {

// A key of its own: the progress value has "1".
inline constexpr const char* kStoreKey = "relaxedTime";

bool isOn();
// Stores and flushes at once, so that a choice survives a crash.
void setOn(bool on);

}  // namespace game::relaxed_time
