/*
 * Turns a level's result or its number into the short goal sentences shown to the player, with
 * percentages read from the rating table.
 */
#include "game/levels/StarGoal.h"

#include <cmath>

#include "game/levels/StarRating.h"

namespace game {

namespace {

std::string starsWord(int stars) {
    return std::to_string(stars) + (stars == 1 ? " star" : " stars");
}

std::string customersWord(int count) {
    return std::to_string(count) + (count == 1 ? " customer" : " customers");
}

}  // namespace

// A lost level is told the goal for one star. A win with 2 stars looks up 3, finds the 0.6 row and
// says 60%.
std::string nextStarGoal(const LevelResult& result) {
    if (!result.won) {
        return starsWord(kStarsForAnyWin) + ": serve all " + customersWord(result.numOfCustomer) +
               " before the time runs out";
    }
    const int next = result.stars + 1;
    if (next > kMaxStars) return "";
    for (const StarThreshold& row : kStarThresholds) {
        if (row.stars != next) continue;
        // Rounded because a share such as 0.6f is not exact, and a plain cast could lose a
        // percent.
        const int percent = static_cast<int>(std::lround(row.minShareOfTimeLeft * 100));
        return starsWord(next) + ": serve the last customer with " + std::to_string(percent) + "% of the time left";
    }
    // Only a win past the normal time (played without the clock) lacks the first star.
    return starsWord(next) + ": serve the last customer in the level's time";
}

std::string levelGoal(int levelNum, int numOfCustomer) {
    return "Level " + std::to_string(levelNum) + " - serve " + customersWord(numOfCustomer);
}

}  // namespace game
