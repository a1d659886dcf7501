// The level timer and the two ways a level ends: time out (game over) and the last
// customer served (progress stored, level completed), exactly once.
#include <gtest/gtest.h>

#include <climits>
#include <ostream>

#include "game/levels/Progress.h"
#include "game/levels/SelectionScene.h"
#include "game/screens/LoadingScene.h"
#include "tests/game/KitchenFixture.h"

namespace kitchentest {
namespace {

using game::LoadingScene;

constexpr const char* kCompletedSound = "Ballon Popup Sounds/level completion.mp3";

class LevelEndTest : public KitchenTest {
protected:
    // Names the screen by the type of the running scene's first child, and gives an empty string
    // when there is no scene or it has no children.
    std::string runningScreen() {
        engine::Scene* scene = world->engine.getRunningScene();
        if (!scene || scene->getChildren().empty()) return "";
        return scene->getChildren().front()->typeName();
    }
};

TEST_F(LevelEndTest, SixtySecondLevelUpdatesTheBarOnTicks1To601AndEndsOnTick602) {
    start(1);
    ASSERT_EQ(kitchen->timeLimit, 60.0f);
    int lastBarTick = 0, endTick = 0;
    // The limit of 700 turns a timer that does not end into a failed check instead of an endless
    // loop.
    for (int tick = 1; tick <= 700 && !kitchen->isLevelOver; ++tick) {
        // Read before the tick because the bar is set from the progress made so far, before the
        // tick adds its own share. The bar therefore runs one tick behind.
        const float progressBefore = kitchen->timeProgress;
        kitchen->changeTime(0.1f);
        if (kitchen->isLevelOver) {
            endTick = tick;
        } else {
            lastBarTick = tick;
            EXPECT_EQ(kitchen->timeBar->getScaleX(), progressBefore) << "tick " << tick;
        }
    }
    // On tick 601 the bar shows the progress left by tick 600, which is why it stops just short of
    // full.
    EXPECT_EQ(lastBarTick, 601);
    EXPECT_EQ(endTick, 602);
    EXPECT_GT(kitchen->timeBar->getScaleX(), 0.99f);
    EXPECT_LT(kitchen->timeBar->getScaleX(), 1.0f);
    EXPECT_EQ(LoadingScene::sceneNum, 3);
}

TEST_F(LevelEndTest, TheEngineClockEndsASixtySecondLevelOnTick602At60Point2Seconds) {
    start(1);      // one frame
    // With the frame from start() this makes 3611 frames. At six frames to a tick, 601 ticks are
    // complete and five frames of the next have passed.
    frames(3610);  // 60.183 s: tick 601 was the last
    EXPECT_FALSE(kitchen->isLevelOver);
    EXPECT_EQ(LoadingScene::sceneNum, 1);
    // Frame 3612 completes tick 602, since 602 times 6 is 3612.
    frames(1);  // 60.2 s
    EXPECT_EQ(LoadingScene::sceneNum, 3);
    // Leaves time for the change of screen, which is not finished on the frame that ends the
    // level.
    wait(0.4);
    EXPECT_NE(runningScreen(), "PlayingScene");
    // A lost level stores no progress.
    EXPECT_EQ(game::storedProgress(), 0);
}

struct ProgressCase {
    const char* name;
    int stored;  // INT_MIN: nothing stored yet
    int level;
    int expected;
};
// GoogleTest finds this by its argument type and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const ProgressCase& c, std::ostream* os) {
    *os << c.name;
}

class ProgressTest : public LevelEndTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressTest, WinningRaisesTheStoredLevelOnlyFromTheHighestOpenOne) {
    const ProgressCase& c = GetParam();
    // INT_MIN leaves the key unset, so a fresh install is tested as a missing value and not as a
    // stored number.
    if (c.stored != INT_MIN) world->store->setIntegerForKey(game::SelectionScene::UNLOCK_LEVEL_NUM, c.stored);
    start(c.level);
    // Called directly, which skips serving and the half-second delay that normally comes before
    // it.
    kitchen->levelCompleted();
    EXPECT_EQ(game::storedProgress(), c.expected);
    EXPECT_EQ(LoadingScene::sceneNum, 2);
    EXPECT_EQ(sounds(kCompletedSound), 1);
    EXPECT_FALSE(kitchen->isScheduled("changeTime")) << "a won level must not time out";
}

// The stored value rises to one past the level won, but it does not fall: winning level 3 with 5
// stored leaves 5. Winning level 45 stores 46, one past the level played.
INSTANTIATE_TEST_SUITE_P(Levels, ProgressTest,
                         ::testing::Values(ProgressCase{"FreshInstall", INT_MIN, 1, 2},
                                           ProgressCase{"FreshInstallLaterLevel", INT_MIN, 7, 8},
                                           ProgressCase{"EqualToStored", 5, 5, 6}, ProgressCase{"BelowStored", 5, 3, 5},
                                           ProgressCase{"LastLevel", 45, 45, 46}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(LevelEndTest, TimeRunningOutWhileTheWinIsPendingEndsTheLevelOnceAsWon) {
    start(1);
    waitForCustomers();
    for (int place = 1; place <= 3; ++place)
        serveWholeOrder(place);
    ASSERT_EQ(kitchen->servedCustomerCount, 3);
    ASSERT_TRUE(kitchen->isLevelOver);

    // Puts the timer past its end, so the next tick would time out if the level were not already
    // over.
    kitchen->timeLeft = -0.05f;
    kitchen->changeTime(0.1f);
    EXPECT_EQ(LoadingScene::sceneNum, 1) << "the time-out must not start a second ending";
    EXPECT_EQ(world->engine.getActiveTransition(), nullptr);

    // The win is due 0.5 s after the last serve, which is 30 frames: after 29 it must still be
    // pending, and the next one brings it.
    frames(29);
    EXPECT_EQ(LoadingScene::sceneNum, 1) << "levelCompleted runs 0.5 s after the last serve";
    frames(1);
    EXPECT_EQ(LoadingScene::sceneNum, 2);
    EXPECT_EQ(game::storedProgress(), 2);
    // A further second would reveal a late second ending, through a changed sceneNum or a second
    // completion sound.
    wait(1.0);
    EXPECT_EQ(LoadingScene::sceneNum, 2);
    EXPECT_EQ(sounds(kCompletedSound), 1);
}

TEST_F(LevelEndTest, ALastServeAfterTheTimeOutDoesNotWinTheLevel) {
    start(1);
    waitForCustomers();
    serveWholeOrder(1);
    serveWholeOrder(2);
    kitchen->timeLeft = -0.05f;
    kitchen->changeTime(0.1f);
    ASSERT_EQ(LoadingScene::sceneNum, 3);

    // This is the third serve, which would have won the level had the time not run out first.
    serveWholeOrder(3);
    // Twice the 0.5 s delay of a win, so a win wrongly scheduled by the serve would have shown by
    // now.
    wait(1.0);
    EXPECT_EQ(LoadingScene::sceneNum, 3);
    EXPECT_EQ(sounds(kCompletedSound), 0);
    EXPECT_EQ(game::storedProgress(), 0);
}

}  // namespace
}  // namespace kitchentest
