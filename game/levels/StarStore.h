#pragma once

#include <string>

namespace engine {
class KeyValueStore;
}

namespace game {

// The best rating of every level, kept in the persistent store beside the progress value,
// one key per level. A level without a key (never won, or won before ratings existed)
// has no stars; the progress value never depends on these keys.

// "stars.N" for level N: never the progress key.
std::string starKey(int level);

// The stored best of `level`, 0 to kMaxStars; 0 when nothing is stored. A value outside
// that range was not written by the game and reads as the nearest valid one.
int storedStars(engine::KeyValueStore& store, int level);

// The sum of the stored best of every level.
int totalStoredStars(engine::KeyValueStore& store);

// Raises the stored best of `level` to `stars` and flushes at once; a worse rating leaves
// it as it is. Returns the best stored before. Every write of a rating goes through here.
int raiseStoredStars(engine::KeyValueStore& store, int level, int stars);

}  // namespace game
