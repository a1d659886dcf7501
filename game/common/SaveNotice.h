#pragma once

namespace engine {
class Node;
}  // namespace engine

// A small notice that tells the player when progress is not being saved (the store lives in
// memory, or a save has been failing for a few seconds) and, once, when saving works again.
// The log says more; the player would otherwise never know.
namespace game::save_notice {

inline constexpr const char* kNodeName = "saveNotice";
inline constexpr const char* kNotSavingText = "Progress is not being saved";
inline constexpr const char* kSavedText = "Progress is saved again";
// A save that fails this long is worth telling the player (a short lock passes unseen).
inline constexpr double kPendingSeconds = 3.0;

// Every screen watches the store while it runs; the notice goes on the running screen.
void watchFrom(engine::Node& screen);
// Forgets what was shown: a fresh start (for a new engine, as in tests).
void reset();

}  // namespace game::save_notice
