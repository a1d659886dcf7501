#pragma once

#include <array>
#include <cstddef>

#include "engine/base/Geometry.h"
#include "game/levels/StarRating.h"

namespace engine {
class Node;
class Sprite;
class StateWriter;
}  // namespace engine

namespace game {

// A star line of the rating table as the time bar shows it: the bar fills from the left as
// time is used, so the line of a star that needs a share s of the time left lies at 1 - s
// of the bar's length.
struct StarLine {
    float shareUsed;  // 0..1 from the bar's left end
    int stars;        // the rating still open while the bar is short of the line
};
inline constexpr std::size_t kStarLineCount = std::size(kStarThresholds);
std::array<StarLine, kStarLineCount> starLines();

// The star marks on a level's time bar: one star standing on the bar at each line, lit
// while that rating can still be earned and grey once its line has passed.
class TimeBarStars {
public:
    // `barLeft` is the left end of the bar at its vertical middle, in `parent`'s space.
    void build(engine::Node* parent, engine::Vec2 barLeft, float barLength, float barHeight);
    // Lights or greys the marks for the time left now.
    void show(float timeLeft, float levelTime);
    void describe(engine::StateWriter& writer) const;

    std::array<engine::Sprite*, kStarLineCount> starMarks{};
    std::array<engine::Sprite*, kStarLineCount> starTicks{};
    std::array<bool, kStarLineCount> starMarkLit{};
};

}  // namespace game
