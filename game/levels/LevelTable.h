#pragma once

#include "game/layout/ScreenLayout.h"

namespace game {

using layout::kLevelCount;

// Level time per customer to serve; the level selection fills every record with it.
constexpr float kSecondsPerCustomer = 20.0f;

// One row of the level table (the customer count and time follow from the level number).
struct LevelRow {
    int numOfUnlockFries;
    bool isRoundPlateUnLock;
    bool isHeartPlateUnLock;
    bool isBananaJuiceUnLock;
    int numOfUnlockPizaIngredient;
};

// Row for level n (1..kLevelCount).
const LevelRow& levelRow(int n);

// Makes a new current record for level n (currentLevel()) and fills it from the
// table: n + 2 customers, (n + 2) * secondsPerCustomer seconds.
void fillLevel(int n, float secondsPerCustomer);

}  // namespace game
