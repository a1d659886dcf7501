#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

namespace game {

// The game's screens. A screen leaves for another only through goTo (or goToLoading), so
// no screen includes the screens it leads to; SceneFlow.cpp is the one place that knows
// every screen class.
enum class ScreenId { Tutorial, MainMenu, Loading, Selection, Kitchen, GameOver, LevelCompleted };

// Where the loading screen goes when it finishes. The values are the ones stored in
// LoadingScene::sceneNum (and reported by the driver), so they never change.
enum class AfterLoading : int { Selection = 1, LevelCompleted = 2, GameOver = 3 };

// How the running scene gives way to the next one.
struct SceneChange {
    enum class Kind { Cut, CrossFade, FadeThroughBlack };
    Kind kind;
    double seconds;
};
constexpr SceneChange cut() {
    return {SceneChange::Kind::Cut, 0};
}
constexpr SceneChange crossFade(double seconds) {
    return {SceneChange::Kind::CrossFade, seconds};
}
constexpr SceneChange fadeThroughBlack(double seconds) {
    return {SceneChange::Kind::FadeThroughBlack, seconds};
}

// A new scene holding the screen (its createScene()).
engine::Ref<engine::Scene> newScene(ScreenId screen);

// Replaces the running scene with a new `screen` scene. The screen is built now, so what
// its initialisation plays or logs comes before the change takes effect.
void goTo(ScreenId screen, SceneChange change);

// Whether the loading screen shows the rewarded video (only the main menu's play asks).
enum class LoadingAd { Interstitial, RewardedVideo };

// Sets where the loading screen leads (and, for the rewarded video, asks for it), then
// cross-fades to a new loading screen in 0.5 s.
void goToLoading(AfterLoading next, LoadingAd ad = LoadingAd::Interstitial);

// The loading screen's end: opens the screen that LoadingScene::sceneNum names (level
// selection without a transition, the result screens through a 0 s cross-fade). Any other
// value opens nothing.
void goToAfterLoading();

}  // namespace game
