// Which level buttons the selection screen opens for a stored progress value, and what a
// touch on an open or a locked button does.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>

#include "engine/runtime/Engine.h"
#include "game/levels/LevelTable.h"
#include "game/levels/SelectionScene.h"
#include "tests/game/KitchenFixture.h"

namespace kitchentest {
namespace {

using game::SelectionScene;

class SelectionTest : public ::testing::Test {
protected:
    void SetUp() override { world = std::make_unique<World>(); }
    void TearDown() override { world.reset(); }

    // The progress is stored before the scene is created, so the screen can read it while it is
    // built. An empty optional leaves the key unwritten, which is different from storing 0. The
    // local Ref ends on return, so the raw pointer is good only while the engine keeps the scene,
    // and it is null if the first child has another type.
    SelectionScene* open(std::optional<int> stored) {
        if (stored) world->store->setIntegerForKey(SelectionScene::UNLOCK_LEVEL_NUM, *stored);
        engine::Ref<engine::Scene> scene = SelectionScene::createScene();
        world->engine.runWithScene(scene);
        world->engine.frame(1.0 / 60);
        return dynamic_cast<SelectionScene*>(scene->getChildren().front().get());
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world->engine.frame(1.0 / 60);
    }
    // The bounding box is in the parent's coordinates, so its middle goes through the parent, not
    // the node, to become a world point. The node must therefore have a parent.
    static engine::Vec2 centre(const engine::Node* node) {
        const engine::Rect box = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace(
            {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
    }
    // Press and release share touch id 1 and the same point, and no frame runs between them. The
    // frame afterwards lets the engine act on the touch before the caller looks at the result.
    void tap(engine::Vec2 p) {
        world->engine.handleTouch(engine::TouchPhase::Began, 1, p);
        world->engine.handleTouch(engine::TouchPhase::Ended, 1, p);
        world->engine.frame(1.0 / 60);
    }
    std::string runningScreen() const {
        engine::Scene* scene = world->engine.getRunningScene();
        return scene && !scene->getChildren().empty() ? scene->getChildren().front()->typeName() : "";
    }

    std::unique_ptr<World> world;
};

struct OpenLevels {
    std::optional<int> stored;  // nothing: a fresh install without the key
    int open;                   // levels 1..open are shown, the rest hidden
};

std::ostream& operator<<(std::ostream& os, const OpenLevels& c) {
    return os << "stored " << (c.stored ? std::to_string(*c.stored) : "absent") << " opens " << c.open;
}

// WithParamInterface adds the parameter to the plain fixture, so the TEST_F and TEST_P cases of
// this screen share the same helpers.
class SelectionOpenLevelsTest : public SelectionTest, public ::testing::WithParamInterface<OpenLevels> {};

TEST_P(SelectionOpenLevelsTest, ShowsExactlyTheOpenLevelsButtons) {
    SelectionScene* selection = open(GetParam().stored);
    ASSERT_NE(selection, nullptr);
    for (int k = 1; k <= game::kLevelCount; ++k)
        EXPECT_EQ(selection->levelButtons[static_cast<size_t>(k - 1)]->isVisible(), k <= GetParam().open)
            << "level " << k;
    EXPECT_EQ(selection->currentWindow, 1);
}

// The values sit on both sides of each limit: absent, 0 and -3 still open level 1, while 46 and
// 100 open no more than 45.
INSTANTIATE_TEST_SUITE_P(StoredValues, SelectionOpenLevelsTest,
                         ::testing::Values(OpenLevels{std::nullopt, 1}, OpenLevels{0, 1}, OpenLevels{1, 1},
                                           OpenLevels{2, 2}, OpenLevels{16, 16}, OpenLevels{45, 45}, OpenLevels{46, 45},
                                           OpenLevels{100, 45}, OpenLevels{-3, 1}));

TEST_F(SelectionTest, AnOpenLevelAboveOneStartsSilentlyALockedOneDoesNothing) {
    SelectionScene* selection = open(2);
    // Sounds played while the screen opened are dropped, so the empty check below speaks of the
    // locked touch alone.
    world->audio.effects.clear();
    // The list counts from 0: index 2 is level 3, locked with progress 2, and index 1 is level 2.
    // The locked button goes first because the open one replaces this screen.
    tap(centre(selection->levelButtons[2]));
    EXPECT_EQ(runningScreen(), "SelectionScene");
    EXPECT_TRUE(world->audio.effects.empty());

    tap(centre(selection->levelButtons[1]));
    EXPECT_EQ(runningScreen(), "PlayingScene");
    EXPECT_EQ(world->audio.count("sound/click.mp3"), 0);
    EXPECT_EQ(SelectionScene::levelInfo->getLevelNum(), 2);
    EXPECT_EQ(SelectionScene::levelInfo->getNumOfCustomer(), 4);
    EXPECT_EQ(SelectionScene::levelInfo->getLevelTime(), 80.0f);
}

// Paging back to window 1 hides the left arrow, and window 1 slides in under the open
// panel's home icon: a touch there that also lies on a level button goes home only.
TEST_F(SelectionTest, TheHomeIconWinsOverALevelButtonSlidingUnderIt) {
    SelectionScene* selection = open(10);
    // Level 3 is the marker for the last check. Starting a level changes levelInfo, so finding 3
    // there at the end shows that no other level was started along with going home.
    game::fillLevel(3, 20.0f);
    tap(centre(selection->nextArrow));
    // 66 frames are 1.1 s for the page to turn, and the 42 below give the panel 0.7 s to open.
    frames(66);
    tap(centre(selection->controls.settingsPanel));
    frames(42);
    // The arrow's centre lies under the open home icon, which takes that touch: the arrow
    // is pressed on its lower part, below the icon.
    const engine::Rect arrow = selection->previousArrow->getBoundingBox();
    const engine::Rect icon = selection->controls.panelLinkIcon->getBoundingBox();
    const engine::Vec2 iconBottom = selection->controls.settingsPanel->convertToWorldSpace(icon.origin);
    // The height is halfway between the lower edges of arrow and icon: with edges at 20 and 50 the
    // touch would land at 35. The assertion below fails if the arrow does not reach lower than the
    // icon, since the point would then not be beneath it.
    const engine::Vec2 belowIcon(arrow.origin.x + arrow.size.width / 2, (arrow.origin.y + iconBottom.y) / 2);
    ASSERT_LT(belowIcon.y, iconBottom.y);
    tap(belowIcon);
    ASSERT_EQ(selection->currentWindow, 1);
    const engine::Vec2 home = centre(selection->controls.panelLinkIcon);
    // Gives the number of the first level button containing the icon's centre, or 0 for none,
    // which cannot be mistaken for a level because they count from 1. The point is taken into the
    // button's parent space, where its bounding box is measured. Ten levels are enough, as
    // progress 10 opened no others.
    const auto levelUnderHome = [&] {
        for (int k = 1; k <= 10; ++k) {
            const engine::Sprite* button = selection->levelButtons[static_cast<size_t>(k - 1)];
            if (button->getBoundingBox().containsPoint(button->getParent()->convertToNodeSpace(home))) return k;
        }
        return 0;
    };
    // One frame at a time, for at most a second, so that the loop stops while a button is really
    // under the icon. A longer step could carry the button past it.
    for (int frame = 0; frame < 60 && !levelUnderHome(); ++frame)
        frames(1);
    // Without a button under the icon the touch would reach home unopposed and the test would
    // prove nothing.
    ASSERT_NE(levelUnderHome(), 0) << "no level button passed under the home icon";
    tap(home);
    EXPECT_EQ(runningScreen(), "MainScene");
    EXPECT_EQ(SelectionScene::levelInfo->getLevelNum(), 3);
}

}  // namespace
}  // namespace kitchentest
