/*
 * Places a star and a tick on a time bar for each row of the rating table, then greys a star once
 * its rating is out of reach. build comes before show, which has no sprites to change until then.
 * Both walk starLines in the same order, so index i means the same star in every array.
 */
#include "game/levels/TimeBarStars.h"

#include "engine/runtime/StateWriter.h"
#include "engine/scene/Sprite.h"
#include "game/common/Decor.h"
#include "game/common/DescribeMember.h"

namespace game {

namespace {
const char* const kLit = "ui/time bar/star.png";
const char* const kGrey = "ui/time bar/starGrey.png";
// The star stands on the bar's upper rim, its tick across the bar.
constexpr float kStarAboveMiddle = 14;
}  // namespace

// Shares left become shares used: 0.6 gives 0.4 for three stars, 0.3 gives 0.7 for two.
std::array<StarLine, kStarLineCount> starLines() {
    std::array<StarLine, kStarLineCount> lines{};
    for (std::size_t i = 0; i < kStarLineCount; ++i)
        lines[i] = {1.0f - kStarThresholds[i].minShareOfTimeLeft, kStarThresholds[i].stars};
    return lines;
}

void TimeBarStars::build(engine::Node* parent, engine::Vec2 barLeft, float barLength, float barHeight) {
    const auto lines = starLines();
    for (std::size_t i = 0; i < kStarLineCount; ++i) {
        const float x = barLeft.x + lines[i].shareUsed * barLength;
        // Above the bar, which is added to the same parent before the marks.
        starTicks[i] = addSprite(parent, "ui/time bar/tick.png", {x, barLeft.y}, 1);
        starTicks[i]->setScaleY((barHeight + 8) / 24);
        starMarks[i] = addSprite(parent, kLit, {x, barLeft.y + kStarAboveMiddle}, 2);
        // Must match the lit picture just added: if it were false, show would skip the first
        // change to grey.
        starMarkLit[i] = true;
    }
}

void TimeBarStars::show(float timeLeft, float levelTime) {
    const int rating = starsForTimeLeft(timeLeft, levelTime);
    const auto lines = starLines();
    for (std::size_t i = 0; i < kStarLineCount; ++i) {
        // With 50 of 100 seconds left the rating is 2, so the three-star mark is grey and the
        // two-star mark lit.
        const bool lit = rating >= lines[i].stars;
        if (lit == starMarkLit[i] || !starMarks[i]) continue;
        starMarkLit[i] = lit;
        starMarks[i]->setTexture(lit ? kLit : kGrey);
    }
}

void TimeBarStars::describe(engine::StateWriter& w) const {
    OVL_DESCRIBE(w, starMarks);
    OVL_DESCRIBE(w, starTicks);
    for (std::size_t i = 0; i < kStarLineCount; ++i)
        w.flag("starMark" + std::to_string(i + 1) + "Lit", starMarkLit[i]);
}

}  // namespace game
