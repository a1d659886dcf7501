#pragma once

namespace game {

// A won level is rated one to three stars by how much of its time was left when the last
// customer was served. Every level gives the same time per customer, so the same shares
// ask the same pace of the player in every level.
constexpr int kMaxStars = 3;

struct StarThreshold {
    float minShareOfTimeLeft;  // this share of the level time left, or more...
    int stars;                 // ...earns this many stars
};

// Best row first; a share below every row (a last serve in the final tick included) earns
// one star: winning is always worth a star.
inline constexpr StarThreshold kStarThresholds[] = {{0.6f, 3}, {0.3f, 2}};
constexpr int kStarsForAnyWin = 1;

// Stars for a won level that had `timeLeft` of `levelTime` seconds left at its last serve.
int starsForTimeLeft(float timeLeft, float levelTime);

}  // namespace game
