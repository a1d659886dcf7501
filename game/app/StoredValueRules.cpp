/*
 * Collects the permitted range of each stored key or key prefix, taking names and limits from the
 * modules that own them.
 */
#include "game/app/StoredValueRules.h"

#include "game/kitchen/TapToMoveOption.h"
#include "game/levels/LevelTable.h"
#include "game/levels/RelaxedTime.h"
#include "game/levels/SelectionScene.h"
#include "game/levels/StarRating.h"

namespace game {

engine::StoredValueRanges storedValueRanges() {
    engine::StoredValueRanges ranges;
    // With 45 levels the upper limit is 46.
    ranges.key(SelectionScene::UNLOCK_LEVEL_NUM, {0, kLevelCount + 1})
        .prefix("stars.", {0, kMaxStars})
        .key(tap_to_move::kStoreKey, {0, 1})
        .key(relaxed_time::kStoreKey, {0, 1});
    return ranges;
}

}  // namespace game
