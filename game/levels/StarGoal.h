#pragma once

#include <string>

#include "game/levels/LevelResult.h"

namespace game {

// What the next star of a level needs, in words for the result screens, from the rating
// table (StarRating.h): "3 stars: serve the last customer with 60% of the time left".
// Empty when the result already has every star.
std::string nextStarGoal(const LevelResult& result);

// The goal of a level as its start card says it: "Level 3 - serve 5 customers".
std::string levelGoal(int levelNum, int numOfCustomer);

}  // namespace game
