/*
 * Keeps the outcome of the last level in one static optional that all the functions here share.
 * rateWonLevel and noteLostLevel build a fresh record and put it there in place of the earlier
 * one. The readers hand out a pointer into that same storage, so such a pointer must not be used
 * after clearLevelResult.
 */
#include "game/levels/LevelResult.h"

#include <algorithm>
#include <optional>

#include "engine/runtime/Engine.h"
#include "game/levels/StarRating.h"
#include "game/levels/StarStore.h"

namespace game {

namespace {
std::optional<LevelResult>& last() {
    static std::optional<LevelResult> result;
    return result;
}
}  // namespace

const LevelResult* lastLevelResult() {
    return last() ? &*last() : nullptr;
}

const LevelResult* lastLevelResultFor(int levelNum) {
    const LevelResult* result = lastLevelResult();
    return result && result->levelNum == levelNum ? result : nullptr;
}

const LevelResult& rateWonLevel(int levelNum, int servedCustomers, int numOfCustomer, int coins,
                                float timeLeftAtLastServe, float levelTime, Clock clock) {
    LevelResult r;
    r.levelNum = levelNum;
    r.won = true;
    r.servedCustomers = servedCustomers;
    r.numOfCustomer = numOfCustomer;
    r.coins = coins;
    r.withoutClock = clock != Clock::Normal;
    r.pastNormalTime = clock == Clock::OffPastTime;
    // The test on levelTime keeps a zero out of the division, and a negative time left counts as
    // 0; 30 s left of 100 s gives 0.3.
    r.shareOfTimeLeft = levelTime > 0 && !r.pastNormalTime ? std::max(0.0f, timeLeftAtLastServe / levelTime) : 0;
    // Past the normal time the level is completed, but a star would claim a pace it did not have.
    r.stars = r.pastNormalTime ? 0 : starsForTimeLeft(timeLeftAtLastServe, levelTime);
    // Takes the best from before the raise, which isNewBest needs for its comparison.
    r.previousBest = raiseStoredStars(engine::Engine::get().store(), levelNum, r.stars);
    return *(last() = r);
}

const LevelResult& noteLostLevel(int levelNum, int servedCustomers, int numOfCustomer, int coins) {
    LevelResult r;
    r.levelNum = levelNum;
    r.servedCustomers = servedCustomers;
    r.numOfCustomer = numOfCustomer;
    r.coins = coins;
    r.previousBest = storedStars(engine::Engine::get().store(), levelNum);
    return *(last() = r);
}

void clearLevelResult() {
    last().reset();
}

}  // namespace game
