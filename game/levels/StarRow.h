#pragma once

#include "game/levels/StarRating.h"

namespace game {

// A small row of three star places with the first n filled, for a best of n stars: under
// the level buttons and beside the stars on the level-completed screen.
inline constexpr const char* kStarRowPictures[kMaxStars + 1] = {"selection/stars/0.png", "selection/stars/1.png",
                                                                "selection/stars/2.png", "selection/stars/3.png"};

}  // namespace game
