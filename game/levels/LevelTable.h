#pragma once

namespace game {

constexpr int kLevelCount = 45;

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

// Makes a new current record for level n (SelectionScene::levelInfo) and fills it from the
// table: n + 2 customers, (n + 2) * secondsPerCustomer seconds.
void fillLevel(int n, float secondsPerCustomer);

}  // namespace game
