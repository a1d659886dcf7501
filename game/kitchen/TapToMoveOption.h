#pragma once

// Playing without dragging: whether a tap lifts an item and the next tap puts it down.
// Off unless the player turns it on; remembered in the persistent store.

namespace engine {
class Node;
}  // namespace engine

namespace game::tap_to_move {

// A key of its own: the progress value has "1".
inline constexpr const char* kStoreKey = "tapToMove";

bool isOn();
// Stores and flushes at once, so that a choice survives a crash.
void setOn(bool on);
// Flips the option and says so on `screen` for a moment (a plaque that fades out).
void toggle(engine::Node& screen);
// Gives `screen` the desktop key that toggles the option (T).
void addToggleKey(engine::Node& screen);

}  // namespace game::tap_to_move
