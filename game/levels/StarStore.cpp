#include "game/levels/StarStore.h"

#include <algorithm>

#include "engine/platform/KeyValueStore.h"
#include "game/levels/LevelTable.h"
#include "game/levels/StarRating.h"

namespace game {

std::string starKey(int level) {
    return "stars." + std::to_string(level);
}

int storedStars(engine::KeyValueStore& store, int level) {
    return std::clamp(store.getIntegerForKey(starKey(level), 0), 0, kMaxStars);
}

int totalStoredStars(engine::KeyValueStore& store) {
    int total = 0;
    for (int level = 1; level <= kLevelCount; ++level)
        total += storedStars(store, level);
    return total;
}

int raiseStoredStars(engine::KeyValueStore& store, int level, int stars) {
    const std::string key = starKey(level);
    // The read only tells the result screen whether this is a new best; the write is the
    // store's own raise, so a failed read or another process cannot lower a best.
    const int before = store.getIntegerForKey(key, 0);
    store.raiseIntegerForKey(key, stars);
    store.flush();
    return std::clamp(before, 0, kMaxStars);
}

}  // namespace game
