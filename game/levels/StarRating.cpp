#include "game/levels/StarRating.h"

namespace game {

int starsForTimeLeft(float timeLeft, float levelTime) {
    // A level without time cannot be rated by its pace; it still was won.
    if (!(levelTime > 0)) return kStarsForAnyWin;
    const float share = timeLeft / levelTime;
    for (const StarThreshold& row : kStarThresholds)
        if (share >= row.minShareOfTimeLeft) return row.stars;
    return kStarsForAnyWin;
}

}  // namespace game
