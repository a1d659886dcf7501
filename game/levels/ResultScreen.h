#pragma once

#include <array>

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/app/Screen.h"
#include "game/common/SharedControls.h"
#include "game/levels/LevelResult.h"
#include "game/levels/StarRating.h"

namespace game {

// What both result screens share: a background, a title, and replay / next / home
// buttons pulsing in a menu, plus the settings drop-down. Between the title and the
// buttons they say how the level went: the customers served and, after a win, the coins
// and the stars earned, filled one after another, and whether they are a new best.
class ResultScreen : public Screen {
public:
    bool onTouchBegan(engine::Touch* touch) override;
    void btnCallBack(engine::MenuItem* sender);
    void describe(engine::StateWriter& writer) const override;

    SharedControls controls;
    engine::Sprite* backgroundSprite = nullptr;
    engine::Sprite* titleSprite = nullptr;
    engine::MenuItem* replayButton = nullptr;
    engine::MenuItem* nextButton = nullptr;
    engine::MenuItem* homeButton = nullptr;
    engine::Menu* buttonMenu = nullptr;

    // The summary; every member stays null when no level has ended for this screen's
    // level (a screen opened directly), and the star members on the game-over screen.
    engine::Sprite* servedPlaque = nullptr;
    engine::Label* servedLabel = nullptr;
    engine::Sprite* coinsPlaque = nullptr;
    engine::Label* coinsLabel = nullptr;
    std::array<engine::Sprite*, kMaxStars> starSockets{};
    // Earned stars, hidden until their turn comes.
    std::array<engine::Sprite*, kMaxStars> starSprites{};
    // After the stars: "New best!" when they beat the level's stored best, else the best
    // that stands, as a row of stars on a tag.
    engine::Sprite* newBestBadge = nullptr;
    engine::Sprite* bestTag = nullptr;
    int starsEarned = 0;
    int starsShown = 0;
    // What the next star needs, on a plaque under the buttons (none with every star).
    engine::Sprite* nextStarPlaque = nullptr;
    engine::Label* nextStarLabel = nullptr;
    // Game over only, after a loss with the clock on: replays the level without it.
    engine::MenuItem* playWithoutClockButton = nullptr;

protected:
    enum class Ending { Lost, Won };
    bool initWithTitle(const char* titlePicture, Ending ending);

private:
    void addSummary(const LevelResult& result, Ending ending);
    void addNextStarGoal(const LevelResult& result);
    void addPlayWithoutClock();
    void addStars(const LevelResult& result);
    void showNextStar();
};

}  // namespace game
