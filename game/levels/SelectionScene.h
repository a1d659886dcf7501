#pragma once

#include <array>

#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/app/Screen.h"
#include "game/common/SharedControls.h"
#include "game/levels/LevelInfo.h"
#include "game/levels/LevelTable.h"

namespace game {

// The level selection screen: kLevelCount level buttons on windows of fifteen.
class SelectionScene : public Screen {
public:
    static engine::Ref<engine::Scene> createScene();
    static engine::Ref<SelectionScene> create();
    const char* typeName() const override { return "SelectionScene"; }

    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void showParitcles();
    void describe(engine::StateWriter& writer) const override;

    // The current level record; never null (a first record exists from program start).
    static LevelInfo* levelInfo;
    // Makes `fresh` the current record and releases the one it replaces.
    static void replaceLevelInfo(LevelInfo* fresh);
    // Key of the progress value in the persistent store.
    static const char* const UNLOCK_LEVEL_NUM;

    engine::ParticleSystem* sparkleParticles = nullptr;
    SharedControls controls;
    float secondsPerCustomer = 0;
    engine::Sprite* characterSprite = nullptr;
    engine::Sprite* closedEyesSprite = nullptr;
    std::array<engine::Sprite*, 3> levelWindows{};
    std::array<engine::Sprite*, kLevelCount> levelButtons{};
    int currentWindow = 1;
    engine::Sprite* headingSprite = nullptr;
    engine::MenuItem* nextArrow = nullptr;
    engine::MenuItem* previousArrow = nullptr;
    engine::Menu* arrowMenu = nullptr;

    // Each level's best rating, a row of stars under its button (a child of the button, so
    // shown exactly when the level is open), and the sum over all levels in the corner.
    std::array<engine::Sprite*, kLevelCount> levelStars{};
    engine::Sprite* starTotalBadge = nullptr;
    engine::Label* starTotalLabel = nullptr;
    int totalStars = 0;

private:
    void addStarDisplay();

    void onNextArrow();
    void onPreviousArrow();
    void slideWindows(int leaving);

    // Set once the home icon has started the change to the main menu.
    bool leavingHome_ = false;
};

}  // namespace game
