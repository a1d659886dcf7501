#pragma once

// A headless game world with no level result, for tests that open one screen directly and
// step it as the engine does.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "game/levels/LevelResult.h"
#include "tests/game/KitchenFixture.h"

namespace kitchentest {

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<World>();
        game::clearLevelResult();
    }
    void TearDown() override {
        game::clearLevelResult();
        world.reset();
    }
    // Runs a new scene of `Screen` and steps its first frame.
    template <class Screen>
    Screen* open() {
        engine::Ref<engine::Scene> scene = Screen::createScene();
        world->engine.runWithScene(scene);
        world->engine.frame(1.0 / 60);
        return dynamic_cast<Screen*>(scene->getChildren().front().get());
    }
    void wait(double seconds) {
        for (long i = 0, n = std::lround(seconds * 60); i < n; ++i)
            world->engine.frame(1.0 / 60);
    }

    std::unique_ptr<World> world;
};

}  // namespace kitchentest
