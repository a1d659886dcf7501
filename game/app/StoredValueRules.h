#pragma once

#include "engine/platform/StoredValueRanges.h"

namespace game {

// What the game ever writes under each of its keys: the progress value 0 to 46 (46 once the
// last level is won), each level's best stars 0 to 3, options off or on. Anything else in
// the store is damage.
engine::StoredValueRanges storedValueRanges();

}  // namespace game
