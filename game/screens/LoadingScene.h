#pragma once

#include "engine/scene/Sprite.h"
#include "game/app/Screen.h"

namespace game {

// The screen between the menu and the level selection, and between a level and its
// result: a random background, a pulsing caption, a filling bar, and the ads.
class LoadingScene : public Screen {
public:
    static engine::Ref<engine::Scene> createScene();
    static engine::Ref<LoadingScene> create();
    const char* typeName() const override { return "LoadingScene"; }

    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void describe(engine::StateWriter& writer) const override;

    void initUnityAdsFunc();
    void showUnityAdsFunc();
    void changeTime(float dt);
    void changeTimeForUnityAds(float dt);
    // Opens the screen named by sceneNum: 1 level selection, 2 level completed, 3 game over.
    void goToNextScene();

    // Shared across screens for the whole process.
    static int sceneNum;
    static float currentTime;
    static bool isUnityAdInitialized;
    static bool isUnityAdShouldShow;

    engine::Sprite* loadingBackground = nullptr;
    engine::Sprite* loadingText = nullptr;
    engine::Sprite* barBackground = nullptr;
    engine::Sprite* loadingBar = nullptr;
    bool isInterstitialClosed = false;
    float progress = 0;
    float tickInterval = 0;
    float loadDuration = 0;
    // Counting ticks so far (for inspection).
    int ticks = 0;
};

}  // namespace game
