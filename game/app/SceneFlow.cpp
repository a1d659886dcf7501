/*
 * Builds the scene for a screen id and puts it in the engine by a cut or a fade. The way through
 * the loading screen has two halves that share LoadingScene::sceneNum: goToLoading stores the
 * destination there and fades to the loading screen, and a later goToAfterLoading looks the number
 * up in kAfterLoading and moves on with that row's screen and change.
 */
#include "game/app/SceneFlow.h"

#include "engine/runtime/Engine.h"
#include "engine/runtime/Transition.h"
#include "game/kitchen/PlayingScene.h"
#include "game/levels/GameOver.h"
#include "game/levels/LevelCompleted.h"
#include "game/levels/SelectionScene.h"
#include "game/screens/LoadingScene.h"
#include "game/screens/MainScene.h"
#include "game/screens/TutorialScene.h"

namespace game {

namespace {

struct LoadingDestination {
    AfterLoading after;
    ScreenId screen;
    SceneChange change;
};

// The result screens appear at once, but through the cross-fade all the same.
constexpr LoadingDestination kAfterLoading[] = {
    {AfterLoading::Selection, ScreenId::Selection, cut()},
    {AfterLoading::LevelCompleted, ScreenId::LevelCompleted, crossFade(0)},
    {AfterLoading::GameOver, ScreenId::GameOver, crossFade(0)},
};

}  // namespace

engine::Ref<engine::Scene> newScene(ScreenId screen) {
    switch (screen) {
        case ScreenId::Tutorial:
            return TutorialScene::createScene();
        case ScreenId::MainMenu:
            return MainScene::createScene();
        case ScreenId::Loading:
            return LoadingScene::createScene();
        case ScreenId::Selection:
            return SelectionScene::createScene();
        case ScreenId::Kitchen:
            return PlayingScene::createScene();
        case ScreenId::GameOver:
            return GameOver::createScene();
        case ScreenId::LevelCompleted:
            return LevelCompleted::createScene();
    }
    // Reached only by a value outside the cases above, which gets an empty scene rather than null.
    return engine::Scene::create();
}

// The target scene is built before the engine is asked to replace the current one; for the two
// fades the engine receives a transition made around it.
void goTo(ScreenId screen, SceneChange change) {
    auto& engine = engine::Engine::get();
    switch (change.kind) {
        case SceneChange::Kind::Cut:
            engine.replaceScene(newScene(screen));
            return;
        case SceneChange::Kind::CrossFade:
            engine.replaceScene(engine::Transition::crossFade(change.seconds, newScene(screen)));
            return;
        case SceneChange::Kind::FadeThroughBlack:
            engine.replaceScene(engine::Transition::fade(change.seconds, newScene(screen)));
            return;
    }
}

// Both statics are written before goTo, because goTo builds the loading scene straight away. The
// ad flag is only ever raised here: another kind of ad leaves its value as it was.
void goToLoading(AfterLoading next, LoadingAd ad) {
    LoadingScene::sceneNum = static_cast<int>(next);
    if (ad == LoadingAd::RewardedVideo) LoadingScene::isUnityAdShouldShow = true;
    goTo(ScreenId::Loading, crossFade(0.5));
}

void goToAfterLoading() {
    // Each test reads sceneNum again: building a screen may in principle change it.
    for (const LoadingDestination& d : kAfterLoading)
        if (LoadingScene::sceneNum == static_cast<int>(d.after)) goTo(d.screen, d.change);
}

}  // namespace game
