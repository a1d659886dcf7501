#pragma once

#include "game/levels/StarRating.h"

namespace game {

// A small row of three star places with the first n filled, for a best of n stars: under
// the level buttons and beside the stars on the level-completed screen.
inline constexpr const char* kStarRowPictures[kMaxStars + 1] = {"selection/stars/0.png", "selection/stars/1.png",
                                                                "selection/stars/2.png", "selection/stars/3.png"};
// The row of a level that was completed without earning a star (played without the clock,
// won after its time): empty places with a tick, unlike a level not yet won.
inline constexpr const char* kWonWithoutStarPicture = "selection/stars/won.png";

}  // namespace game
