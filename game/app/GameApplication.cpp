#include "game/app/GameApplication.h"

#include <memory>

#include "engine/platform/KeyValueStore.h"
#include "engine/runtime/Engine.h"
#include "game/app/SceneFlow.h"
#include "game/app/Screen.h"

namespace game {

namespace {

// The screen layer of the running scene, if there is one.
Screen* runningScreen() {
    engine::Scene* scene = engine::Engine::get().getRunningScene();
    if (!scene) return nullptr;
    for (const auto& child : scene->getChildren())
        if (auto* screen = dynamic_cast<Screen*>(child.get())) return screen;
    return nullptr;
}

}  // namespace

bool GameApplication::applicationDidFinishLaunching() {
    auto& engine = engine::Engine::get();
    if (!engine.getView()) engine.setView(std::make_unique<engine::View>("Tomatello"));
    engine.setAnimationInterval(1.0f / 60);
    engine.getView()->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::ExactFit);
    engine.runWithScene(firstScene_ ? firstScene_() : newScene(ScreenId::Tutorial));
    return true;
}

void GameApplication::applicationDidEnterBackground() {
    auto& engine = engine::Engine::get();
    // A level in progress pauses before the loop stops, so that the player comes back to
    // its pause panel rather than to a running clock.
    if (Screen* screen = runningScreen()) screen->onEnterBackground();
    engine.stopAnimation();
    // The system may end a program in the background without a word: a save still pending
    // gets its chance now.
    engine.store().flush();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Engine::get().startAnimation();
}

bool GameApplication::showsOwnPause() const {
    const Screen* screen = runningScreen();
    return screen && screen->showsOwnPause();
}

engine::GLContextAttrs GameApplication::glContextAttrs() const {
    return {8, 8, 8, 8, 24, 8};
}

}  // namespace game
