#include "game/app/GameApplication.h"

#include <memory>

#include "engine/platform/KeyValueStore.h"
#include "engine/runtime/Engine.h"
#include "game/app/SceneFlow.h"

namespace game {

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
    engine.stopAnimation();
    // The system may end a program in the background without a word: a save still pending
    // gets its chance now.
    engine.store().flush();
}

void GameApplication::applicationWillEnterForeground() {
    engine::Engine::get().startAnimation();
}

engine::GLContextAttrs GameApplication::glContextAttrs() const {
    return {8, 8, 8, 8, 24, 8};
}

}  // namespace game
