#pragma once

namespace game {

// How the level just played ended, as the result screens show it. It lives until the next
// level ends; of it only the stars last, as the level's stored best (StarStore.h).
struct LevelResult {
    int levelNum = 0;
    bool won = false;
    int servedCustomers = 0;
    int numOfCustomer = 0;
    int coins = 0;
    // Of the level time, the share left at the last serve (won levels only).
    float shareOfTimeLeft = 0;
    // 1 to 3 for a won level, 0 for a lost one and for a win without the clock that came
    // after the level's normal time had run out.
    int stars = 0;
    // Played without the clock (RelaxedTime.h), and won only after the normal time.
    bool withoutClock = false;
    bool pastNormalTime = false;
    // The level's stored best before this result.
    int previousBest = 0;

    bool isNewBest() const { return stars > previousBest; }
};

// The result of the last level that ended, or null before any has.
const LevelResult* lastLevelResult();

// The last result when it belongs to `levelNum` (the result screens' level), else null.
const LevelResult* lastLevelResultFor(int levelNum);

// How a level was played, for its rating: with the clock, or without it and then whether
// the last serve came after the level's normal time.
enum class Clock { Normal, OffInTime, OffPastTime };

// A won level: rates it by the time left at its last serve (no star past the normal time),
// raises the level's stored best in the persistent store (flushed at once) and keeps the
// result. Called right after the progress value has been raised.
const LevelResult& rateWonLevel(int levelNum, int servedCustomers, int numOfCustomer, int coins,
                                float timeLeftAtLastServe, float levelTime, Clock clock = Clock::Normal);

// A lost level: keeps how far the player got; the store is not touched.
const LevelResult& noteLostLevel(int levelNum, int servedCustomers, int numOfCustomer, int coins);

// Forgets the last result (a fresh start).
void clearLevelResult();

}  // namespace game
