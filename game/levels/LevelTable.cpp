/*
 * Works out at compile time which stations each level opens, and turns a row into the current
 * level record on request. The rules stand in row(), makeTable() applies them to levels 1 to 45,
 * and fillLevel() joins a row with the customer count and time derived from the level number.
 */
#include "game/levels/LevelTable.h"

#include <array>
#include <cassert>
#include <cstddef>

#include "game/levels/CurrentLevel.h"

namespace game {

namespace {

// Level 12, for example, gets two fries places, the second round plate, no second heart plate, no
// banana juice and three extra toppings.
constexpr LevelRow row(int level) {
    // Fries places: one in 1-5, two in 6-34, three from 35.
    const int fries = level <= 5 ? 1 : level <= 34 ? 2 : 3;
    // Second round plate in 11-14 and again from 21; second heart plate from 15.
    const bool round = (level >= 11 && level <= 14) || level >= 21;
    const bool heart = level >= 15;
    const bool banana = level >= 25;
    const int toppings = level <= 5    ? 0
                         : level <= 8  ? 1
                         : level <= 10 ? 2
                         : level <= 24 ? 3
                         : level <= 29 ? 4
                         : level <= 39 ? 5
                                       : 6;
    return {fries, round, heart, banana, toppings};
}

constexpr std::array<LevelRow, kLevelCount> makeTable() {
    std::array<LevelRow, kLevelCount> t{};
    for (int i = 0; i < kLevelCount; ++i)
        t[static_cast<std::size_t>(i)] = row(i + 1);
    return t;
}

constexpr std::array<LevelRow, kLevelCount> kTable = makeTable();

}  // namespace

const LevelRow& levelRow(int n) {
    // Builds with NDEBUG drop this check, so callers must keep n within 1 to 45 themselves.
    assert(n >= 1 && n <= kLevelCount);
    return kTable[static_cast<std::size_t>(n - 1)];
}

void fillLevel(int n, float secondsPerCustomer) {
    // The record it replaces is not used again; nobody keeps a pointer to it.
    replaceCurrentLevel(new LevelInfo());
    // Fetched after the replacement, because the old record has been released by then.
    LevelInfo* info = &currentLevel();
    const LevelRow& r = levelRow(n);
    info->setLevelNum(n);
    // Reads back the number set just above, so that call must come first. Level 10 gives 12
    // customers, and at 20 seconds each the time set below is 240 seconds.
    info->setNumOfCustomer(n == 1 ? 3 : info->getLevelNum() + 2);
    info->setNumOfUnlockFries(r.numOfUnlockFries);
    info->setIsHeartPlateUnLock(r.isHeartPlateUnLock);
    info->setIsRoundPlateUnLock(r.isRoundPlateUnLock);
    info->setIsBananaJuiceUnLock(r.isBananaJuiceUnLock);
    info->setNumOfUnlockPizaIngredient(r.numOfUnlockPizaIngredient);
    info->setLevelTime(static_cast<float>(info->getNumOfCustomer()) * secondsPerCustomer);
}

}  // namespace game
