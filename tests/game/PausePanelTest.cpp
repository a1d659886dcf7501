// The pause panel over a running screen: it freezes the screen and takes every touch, lowers
// the music and stops the effects; Resume counts in 3-2-1 a second each before the screen
// runs again from exactly where it stood; Restart and Level selection leave with the
// player's sound; its switches change the volumes and the clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/action/Action.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"
#include "game/common/PausePanel.h"
#include "game/common/SharedControls.h"
#include "tests/game/KitchenFixture.h"

namespace kitchentest {
namespace {

// Puts the pause panel over a small scene of its own, where freezing can be measured: a timer
// counts ticks, a child moves, and a listener counts the touches that get through. The panel's
// callbacks only count or record their calls, so leaving by a button changes no scene and the
// frozen screen can still be examined. Tests step the engine in frames of a sixtieth of a second,
// tap through the engine's own touch handling, and then compare the counters, the panel's state
// and the volumes the audio object received.
class PausePanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<World>();
        scene = engine::Scene::create();
        screen = engine::Layer::create();
        scene->addChild(screen);
        auto listener = engine::TouchListener::create();
        listener->onTouchBegan = [this](engine::Touch*) {
            ++screenTouches;
            return true;
        };
        screen->addTouchListener(listener);
        // A timer and a moving child stand for the level's clock and its animations.
        screen->schedule([this](float) { ++ticks; }, 0.1f, "clock");
        mover = engine::Node::create();
        screen->addChild(mover);
        mover->runAction(engine::moveTo(10.0, engine::Vec2(600, 0)));
        // Built before the panel, which is handed its address. The tests tap this same point, 911,
        // 565, to try the drop-down under the pause.
        dropDown.build(screen, {{911, 565}, 10, game::SharedControls::ThirdIcon::DeveloperPage, std::nullopt});
        game::PausePanel::Actions actions;
        actions.resumed = [this] { ++resumed; };
        actions.restart = [this] { ++restarts; };
        actions.levels = [this] { ++levels; };
        actions.clock = [this](bool on) { clockSwitched.push_back(on); };
        panel.build(scene, screen, &dropDown, true, actions);
        world->engine.runWithScene(scene);
        // This frame counts towards the time of each test: with the 59 that some tests step first
        // it makes 60, one second.
        frames(1);
    }
    void TearDown() override {
        scene.reset();
        world.reset();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            world->engine.frame(1.0 / 60);
    }
    void tap(engine::Vec2 p) {
        world->engine.handleTouch(engine::TouchPhase::Began, 1, p);
        world->engine.handleTouch(engine::TouchPhase::Ended, 1, p);
    }
    // A node's position is given in its parent's coordinates, so the parent converts it. The node
    // must have a parent.
    static engine::Vec2 at(const engine::Node* node) {
        return node->getParent()->convertToWorldSpace(node->getPosition());
    }

    std::unique_ptr<World> world;
    engine::Ref<engine::Scene> scene;
    engine::Ref<engine::Layer> screen;
    engine::Ref<engine::Node> mover;
    game::SharedControls dropDown;
    game::PausePanel panel;
    int ticks = 0, screenTouches = 0, resumed = 0, restarts = 0, levels = 0;
    // Keeps the values in order, so one comparison checks both how often the clock was switched
    // and to what.
    std::vector<bool> clockSwitched;
};

TEST_F(PausePanelTest, OpeningFreezesTheScreenTakesItsTouchesAndQuietsTheSound) {
    frames(59);  // one second in
    const int ticksBefore = ticks;
    // The child covers 600 units in 10 seconds, so after one second it stands near 60 and has far
    // to go. It cannot seem frozen merely because it has arrived.
    const float xBefore = mover->getPositionX();
    panel.open();
    EXPECT_TRUE(panel.isPaused());
    EXPECT_TRUE(panel.pauseLayer->isVisible());
    EXPECT_EQ(world->audio.effectsStopped, 1);
    EXPECT_FLOAT_EQ(world->audio.musicVolume, game::PausePanel::kLoweredMusic);
    // Ten seconds, in which a running timer of 0.1 s would tick about a hundred times.
    frames(600);
    EXPECT_EQ(ticks, ticksBefore) << "no tick of the level's clock while paused";
    EXPECT_FLOAT_EQ(mover->getPositionX(), xBefore) << "no animation steps";
    tap({100, 100});
    tap({911, 565});
    EXPECT_EQ(screenTouches, 0) << "the frozen screen gets no touch, its drop-down neither";
    EXPECT_EQ(dropDown.settingsPanel->getTag(), 1);
}

TEST_F(PausePanelTest, ResumeCountsInThreeSecondsThenTheScreenGoesOnFromWhereItStood) {
    frames(59);
    const int ticksBefore = ticks;
    const float xBefore = mover->getPositionX();
    panel.open();
    // Two seconds pass in the pause before Resume. Neither the clock nor the movement may make
    // them up later.
    frames(120);
    tap(at(panel.resumeButton));
    EXPECT_TRUE(panel.isCountingIn());
    EXPECT_FALSE(panel.pausePanel->isVisible()) << "the numbers stand alone";
    std::vector<int> seen;
    // 179 frames, one short of three seconds. The single frame stepped further down must be the
    // one that ends the count.
    for (int frame = 0; frame < 3 * 60 - 1; ++frame) {
        // Looks before stepping and keeps changes only, so the first entry is the number that
        // stands right after the tap.
        if (seen.empty() || seen.back() != panel.countIn) seen.push_back(panel.countIn);
        frames(1);
    }
    EXPECT_EQ(seen, (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(panel.isPaused()) << "still counting just before the third second ends";
    EXPECT_EQ(ticks, ticksBefore);
    tap({100, 100});
    EXPECT_EQ(screenTouches, 0) << "no touch reaches the screen before it runs";
    frames(1);
    EXPECT_FALSE(panel.isPaused());
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(panel.pauseLayer->isVisible());
    EXPECT_FLOAT_EQ(world->audio.musicVolume, 1.0f) << "the music is back to the player's volume";
    // The frame that ends the count does not also move the screen on: ticks and position are still
    // those from before the pause.
    EXPECT_EQ(ticks, ticksBefore);
    EXPECT_FLOAT_EQ(mover->getPositionX(), xBefore);
    // Six frames are 0.1 s, one interval of the timer, so exactly one tick is due.
    frames(6);
    EXPECT_EQ(ticks, ticksBefore + 1) << "the clock goes on with its own next tick";
    tap({100, 100});
    EXPECT_EQ(screenTouches, 1);
}

TEST_F(PausePanelTest, ThePauseKeyOpensAndResumesAndPausingDuringTheCountShowsThePanelAgain) {
    panel.togglePause();
    EXPECT_TRUE(panel.pausePanel->isVisible());
    // The same call does three things by state: it opens the panel on a running screen, starts the
    // count when the panel is open, and goes back to the panel during the count.
    panel.togglePause();
    EXPECT_TRUE(panel.isCountingIn());
    // A second and a half, the middle of the count.
    frames(90);
    panel.togglePause();
    EXPECT_FALSE(panel.isCountingIn());
    EXPECT_TRUE(panel.pausePanel->isVisible());
    EXPECT_EQ(panel.countIn, 0);
    // Five seconds, longer than a whole count, so one still running in secret would have resumed
    // the screen.
    frames(300);
    EXPECT_EQ(resumed, 0) << "the stopped count never resumes the screen";
    EXPECT_FLOAT_EQ(world->audio.musicVolume, game::PausePanel::kLoweredMusic);
}

// One way of leaving. The button is a pointer to member, since the table is made before any panel
// exists. The two numbers are the expected calls of each callback, so a button that also triggers
// the other one fails.
struct LeaveCase {
    const char* name;
    engine::MenuItem* game::PausePanel::*button;
    int restarts, levels;
};
class PanelLeaves : public PausePanelTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(PanelLeaves, WithThePlayersSoundAndTheScreenStillFrozen) {
    panel.open();
    // The dot binds tighter than the pointer-to-member operator, so this reads the button member
    // of the parameter first and then applies it to the panel.
    tap(at(panel.*GetParam().button));
    EXPECT_EQ(restarts, GetParam().restarts);
    EXPECT_EQ(levels, GetParam().levels);
    EXPECT_FLOAT_EQ(world->audio.musicVolume, 1.0f);
    EXPECT_TRUE(screen->isFrozen()) << "the level does not run on while it fades out";
    EXPECT_EQ(resumed, 0);
    // Losing the focus during the fade out pauses nothing and keeps the player's music.
    panel.open();
    EXPECT_FLOAT_EQ(world->audio.musicVolume, 1.0f);
    EXPECT_FALSE(panel.pauseMenu->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Buttons, PanelLeaves,
                         ::testing::Values(LeaveCase{"Restart", &game::PausePanel::restartButton, 1, 0},
                                           LeaveCase{"Levels", &game::PausePanel::levelsButton, 0, 1}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(PausePanelTest, SwitchesSetTheVolumesTheDropDownShowsAfterwardsAndTheClock) {
    panel.open();
    tap(at(panel.pauseMusicToggle));
    EXPECT_FALSE(panel.isPauseMusicOn);
    // Off means 0 even while the panel is open, not the lowered volume of the pause.
    EXPECT_FLOAT_EQ(world->audio.musicVolume, 0.0f);
    tap(at(panel.pauseEffectsToggle));
    EXPECT_FALSE(panel.isPauseEffectsOn);
    EXPECT_FLOAT_EQ(world->audio.effectsVolume, 0.0f);
    tap(at(panel.clockToggle));
    EXPECT_EQ(clockSwitched, std::vector<bool>{false});
    EXPECT_EQ(panel.clockToggle->getTexturePath(), "ui/pause/clockOff.png");
    tap(at(panel.resumeButton));
    // One frame more than the count of three seconds, so the screen is running again when the
    // volumes are checked.
    frames(3 * 60 + 1);
    EXPECT_FLOAT_EQ(world->audio.musicVolume, 0.0f) << "switched off while paused stays off";
    // The panel's switches must carry over to the drop-down, or it would show music and effects as
    // on while they are silent.
    EXPECT_FALSE(dropDown.isMusicOn);
    EXPECT_FALSE(dropDown.isEffectsOn);
    EXPECT_EQ(dropDown.musicToggle->getTexturePath(), "setting btns/sound/2.png");
}

}  // namespace
}  // namespace kitchentest
