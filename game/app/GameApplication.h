#pragma once

#include <functional>

#include "engine/base/Ref.h"
#include "engine/runtime/Application.h"
#include "engine/scene/Scene.h"

namespace game {

// The application object: configures the view once, shows the first screen, and stops
// or restarts the frame loop when the app goes to the background or comes back.
class GameApplication : public engine::Application {
public:
    using SceneFactory = std::function<engine::Ref<engine::Scene>()>;

    GameApplication() = default;
    // For tools that start elsewhere than the tutorial (the headless driver's --start).
    explicit GameApplication(SceneFactory firstScene) : firstScene_(std::move(firstScene)) {}
    ~GameApplication() override = default;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    engine::GLContextAttrs glContextAttrs() const override;
    bool showsOwnPause() const override;

private:
    SceneFactory firstScene_;
};

}  // namespace game
