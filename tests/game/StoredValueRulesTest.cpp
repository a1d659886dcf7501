// Every key the game writes has the range of what it writes there, so that a damaged value
// under any of them is caught and repaired by the store (a key left out may hold anything).
#include <gtest/gtest.h>

#include <string>

#include "game/app/StoredValueRules.h"
#include "game/kitchen/TapToMoveOption.h"
#include "game/levels/RelaxedTime.h"

namespace {

struct KeyCase {
    std::string key;
    long long min, max;
};

TEST(StoredValueRules, EveryKeyTheGameWritesHasTheRangeOfWhatItWrites) {
    const engine::StoredValueRanges ranges = game::storedValueRanges();
    const KeyCase cases[] = {
        {"1", 0, 46},  // no level won yet .. the last of the 45 won
        {"stars.1", 0, 3},
        {"stars.45", 0, 3},
        {game::tap_to_move::kStoreKey, 0, 1},
        {game::relaxed_time::kStoreKey, 0, 1},
    };
    for (const KeyCase& c : cases) {
        const engine::ValueRange range = ranges.rangeFor(c.key);
        EXPECT_EQ(range.min, c.min) << c.key;
        EXPECT_EQ(range.max, c.max) << c.key;
    }
}

}  // namespace
