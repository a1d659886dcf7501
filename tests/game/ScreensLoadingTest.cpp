// Where the loading screen goes when it is done: the screen named by LoadingScene::sceneNum.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/runtime/Engine.h"
#include "game/levels/LevelTable.h"
#include "game/screens/LoadingScene.h"
#include "tests/game/KitchenFixture.h"

namespace kitchentest {
namespace {

using game::LoadingScene;

struct NextScreen {
    int sceneNum;
    const char* screen;
};

// GoogleTest prints the parameter through this operator in failure messages, for example "2 ->
// LevelCompleted"; without it a failing case would be shown as raw bytes.
std::ostream& operator<<(std::ostream& os, const NextScreen& c) {
    return os << c.sceneNum << " -> " << c.screen;
}

class LoadingNextScreenTest : public ::testing::TestWithParam<NextScreen> {
protected:
    void SetUp() override { world = std::make_unique<World>(); }
    // sceneNum is static and outlives the world, so it is put back to 1. Otherwise a case that set
    // 3 would leave that target behind for whatever test runs next in the process.
    void TearDown() override {
        world.reset();
        LoadingScene::sceneNum = 1;
    }
    std::unique_ptr<World> world;
};

TEST_P(LoadingNextScreenTest, AnInterstitialClosedOnTheFirstTickOpensTheScreenOfSceneNum) {
    game::fillLevel(4, 20.0f);
    LoadingScene::sceneNum = GetParam().sceneNum;
    LoadingScene::isUnityAdShouldShow = false;
    world->engine.runWithScene(LoadingScene::createScene());
    // This single tick of 1/60 s is the whole time allowed: a switch that came a frame later would
    // fail the checks below.
    world->engine.frame(1.0 / 60);
    engine::Scene* scene = world->engine.getRunningScene();
    // Calling front() on an empty child list is undefined, so the test has to stop here.
    ASSERT_FALSE(scene->getChildren().empty());
    EXPECT_STREQ(scene->getChildren().front()->typeName(), GetParam().screen);
    // Shown at once: no transition is left running after that frame.
    EXPECT_EQ(world->engine.getActiveTransition(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(SceneNums, LoadingNextScreenTest,
                         ::testing::Values(NextScreen{1, "SelectionScene"}, NextScreen{2, "LevelCompleted"},
                                           NextScreen{3, "GameOver"}));

}  // namespace
}  // namespace kitchentest
