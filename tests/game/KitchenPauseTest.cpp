// Pausing a level: the top bar's button, P and Space, and the background open the panel over
// the frozen kitchen. While paused no timer tick, no customer step and no cooking process
// moves; after Resume and its count-in every state field and every node of the kitchen is as
// it was before the pause (only the clock moved). Restart plays the same level, Level
// selection leaves, the drop-down is no pause, and a level played without the clock runs
// past its normal time and is rated against it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/runtime/StateWriter.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/kitchen/TapToMoveOption.h"
#include "game/levels/GoalCard.h"
#include "game/levels/LevelResult.h"
#include "game/levels/Progress.h"
#include "game/levels/RelaxedTime.h"
#include "game/levels/StarStore.h"
#include "tests/game/KitchenFixture.h"

namespace kitchentest {
namespace {

// A screen's description as "name=value" lines, in order.
class LinesWriter : public engine::StateWriter {
public:
    void number(const std::string& name, double value) override { add(name, std::to_string(value)); }
    void flag(const std::string& name, bool value) override { add(name, value ? "true" : "false"); }
    void text(const std::string& name, const std::string& value) override { add(name, value); }
    void node(const std::string& name, const engine::Node* node) override {
        add(name, node ? std::to_string(node->id()) : "null");
    }
    void nodes(const std::string& name, const std::vector<const engine::Node*>& list) override {
        std::string ids;
        for (const engine::Node* n : list)
            ids += (n ? std::to_string(n->id()) : "null") + " ";
        add(name, ids);
    }
    void beginObject(const std::string& name) override { prefix_.push_back(name); }
    void endObject() override { prefix_.pop_back(); }
    std::vector<std::string> lines;

private:
    void add(const std::string& name, const std::string& value) {
        std::string full;
        for (const std::string& p : prefix_)
            full += p + ".";
        lines.push_back(full + name + "=" + value);
    }
    std::vector<std::string> prefix_;
};

// Everything a player could see of a node and its subtree, and its running work.
void dumpTree(const engine::Node* node, std::vector<std::string>& out) {
    std::ostringstream s;
    s << node->id() << " " << node->typeName() << " " << node->getName() << " p" << node->getPositionX() << ","
      << node->getPositionY() << " s" << node->getScaleX() << "," << node->getScaleY() << " r" << node->getRotation()
      << " o" << static_cast<int>(node->getOpacity()) << " v" << node->isVisible() << " a"
      << node->getNumberOfRunningActions();
    if (const auto* sprite = dynamic_cast<const engine::Sprite*>(node)) s << " t" << sprite->getTexturePath();
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) s << " l" << label->getString();
    out.push_back(s.str());
    for (const auto& child : node->getChildren())
        dumpTree(child, out);
}

// The lines of `after` that differ from `before`, position by position ("" when none).
std::string differences(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    std::string out;
    if (before.size() != after.size())
        out += "sizes " + std::to_string(before.size()) + " and " + std::to_string(after.size()) + "\n";
    for (size_t i = 0; i < std::min(before.size(), after.size()); ++i)
        if (before[i] != after[i]) out += before[i] + "  ->  " + after[i] + "\n";
    return out;
}

class KitchenPauseTest : public KitchenTest {
public:
    void TearDown() override {
        game::relaxed_time::setOn(false);
        game::tap_to_move::setOn(false);
        KitchenTest::TearDown();
    }
    std::vector<std::string> snapshot() const {
        LinesWriter w;
        kitchen->describe(w);
        std::vector<std::string> all = w.lines;
        dumpTree(kitchen, all);
        return all;
    }
    // A busy moment: juice filling, fries on the grill, a pizza in the oven, customers
    // walking and waiting.
    void getBusy() {
        waitForCustomers();
        dragIntoOven(rawPizza(false, "leave"));
        tap(centre(kitchen->orangeJuiceButton));
        tap(centre(kitchen->grill));
        frames(20);
        ASSERT_TRUE(kitchen->orangeJuiceGlass->isFillStarted);
        ASSERT_FALSE(kitchen->oven->getIsPart1Free() && kitchen->oven->getIsPart2Free());
    }
    // Through the engine's dispatch, as a finger does (the fixture's helpers call the
    // kitchen's handlers directly, past the panel above it).
    void fingerDown(engine::Vec2 p) { world->engine.handleTouch(engine::TouchPhase::Began, 1, p); }
    void fingerMove(engine::Vec2 p) { world->engine.handleTouch(engine::TouchPhase::Moved, 1, p); }
    void fingerUp(engine::Vec2 p) { world->engine.handleTouch(engine::TouchPhase::Ended, 1, p); }
    void press(engine::Vec2 p) {
        fingerDown(p);
        fingerUp(p);
    }
    void resumeAndCountIn() {
        press(centre(kitchen->pause.resumeButton));
        frames(static_cast<int>(game::PausePanel::kCountFrom * game::PausePanel::kCountSeconds * 60));
    }
};

struct PauseWay {
    const char* name;
    std::function<void(KitchenPauseTest&)> pause;
};
class PauseWays : public KitchenPauseTest, public ::testing::WithParamInterface<PauseWay> {};

TEST_P(PauseWays, FreezeTheKitchenAndResumeItExactlyWhereItStood) {
    start(4);
    getBusy();
    const std::vector<std::string> before = snapshot();
    const float timeLeft = kitchen->timeLeft;
    GetParam().pause(*this);
    ASSERT_TRUE(kitchen->pause.isPaused());
    EXPECT_TRUE(kitchen->isPlayPaused());
    EXPECT_TRUE(kitchen->showsOwnPause()) << "the window puts no banner over the panel";
    EXPECT_FLOAT_EQ(world->audio.musicVolume, game::PausePanel::kLoweredMusic);

    wait(30);
    EXPECT_FLOAT_EQ(kitchen->timeLeft, timeLeft) << "no timer tick while paused";
    // Touches land on the panel, never on the kitchen below it.
    press(centre(kitchen->roundBreadButton));
    press(centre(kitchen->strawberryJuiceButton));
    std::vector<std::string> paused = snapshot();
    std::vector<std::string> stillBefore = before;
    // While paused only the panel's own fields differ.
    std::erase_if(paused, [](const std::string& l) { return l.rfind("isPaused=", 0) == 0; });
    std::erase_if(stillBefore, [](const std::string& l) { return l.rfind("isPaused=", 0) == 0; });
    EXPECT_EQ(differences(stillBefore, paused), "")
        << "no customer step, no process progress, no animation while paused";

    resumeAndCountIn();
    EXPECT_FALSE(kitchen->pause.isPaused());
    EXPECT_EQ(differences(before, snapshot()), "") << "every field and node as before the pause; only the clock moved";
    EXPECT_FLOAT_EQ(world->audio.musicVolume, 1.0f);
    wait(0.2);
    EXPECT_LT(kitchen->timeLeft, timeLeft) << "and the timer runs again";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PauseWays,
    ::testing::Values(
        PauseWay{"TopBarButton", [](KitchenPauseTest& k) { k.press(k.centre(k.kitchen->pauseButton)); }},
        PauseWay{"KeyP", [](KitchenPauseTest& k) { k.world->engine.handleKeyReleased(engine::KeyCode::P); }},
        PauseWay{"KeySpace", [](KitchenPauseTest& k) { k.world->engine.handleKeyReleased(engine::KeyCode::Space); }},
        PauseWay{"Background", [](KitchenPauseTest& k) { k.kitchen->onEnterBackground(); }}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(KitchenPauseTest, AHeldItemStaysHeldAndFrozenWhileTheFingerMovesOnAPausedKitchen) {
    start(1);
    game::JuiceGlass* glass = fullGlass(2);
    fingerDown(centre(glass));
    fingerMove({400, 300});
    ASSERT_EQ(kitchen->draggedGlass, glass);
    const engine::Vec2 held = glass->getPosition();
    world->engine.handleKeyReleased(engine::KeyCode::P);
    fingerMove({600, 200});
    fingerUp({600, 200});
    EXPECT_EQ(glass->getPosition(), held) << "the paused kitchen takes no part of a touch already under way";
    EXPECT_EQ(kitchen->draggedGlass, glass);
}

TEST_F(KitchenPauseTest, ThePauseKeyResumesAndTheDropDownIsNoPause) {
    start(2);
    waitForCustomers();
    press(kitchen->controls.settingsPanel->getPosition());
    EXPECT_EQ(kitchen->controls.settingsPanel->getTag(), 2);
    const float timeLeft = kitchen->timeLeft;
    wait(1);
    EXPECT_LT(kitchen->timeLeft, timeLeft) << "the kitchen goes on under the drop-down";
    EXPECT_FALSE(kitchen->pause.isPaused());
    world->engine.handleKeyReleased(engine::KeyCode::Space);
    EXPECT_TRUE(kitchen->pause.isPaused());
    world->engine.handleKeyReleased(engine::KeyCode::P);
    EXPECT_TRUE(kitchen->pause.isCountingIn());
    wait(3.1);
    EXPECT_FALSE(kitchen->pause.isPaused());
}

TEST_F(KitchenPauseTest, TheTapToMoveMessageShowsAndFadesOverAPausedLevel) {
    start(1);
    world->engine.handleKeyReleased(engine::KeyCode::P);
    world->engine.handleKeyReleased(engine::KeyCode::T);
    engine::Node* scene = kitchen->getParent();
    engine::Node* message = scene->getChildByName("tapToMoveMessage");
    ASSERT_NE(message, nullptr);
    EXPECT_GT(message->getLocalZOrder(), kitchen->pause.pauseLayer->getLocalZOrder()) << "above the panel";
    wait(2);
    EXPECT_EQ(scene->getChildByName("tapToMoveMessage"), nullptr) << "gone while the level is still paused";
    EXPECT_TRUE(kitchen->pause.isPaused());
}

TEST_F(KitchenPauseTest, RestartPlaysTheSameLevelAgainFromItsStart) {
    start(5);
    waitForCustomers();
    serveWholeOrder(1);
    ASSERT_EQ(kitchen->servedCustomerCount, 1);
    press(centre(kitchen->pauseButton));
    press(centre(kitchen->pause.restartButton));
    EXPECT_FLOAT_EQ(world->audio.musicVolume, 1.0f);
    wait(0.6);
    engine::Scene* running = world->engine.getRunningScene();
    ASSERT_NE(running, nullptr);
    auto* fresh = dynamic_cast<game::PlayingScene*>(running->getChildren().front().get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, kitchen);
    EXPECT_EQ(fresh->servedCustomerCount, 0);
    EXPECT_GT(fresh->timeLeft, fresh->timeLimit - 1) << "a fresh timer";
    EXPECT_EQ(fresh->levelLabel->getString(), "Level 5");
    EXPECT_FALSE(fresh->pause.isPaused());
}

TEST_F(KitchenPauseTest, LevelSelectionLeavesForTheLevelMap) {
    start(3);
    press(centre(kitchen->pauseButton));
    press(centre(kitchen->pause.levelsButton));
    wait(0.6);
    engine::Scene* running = world->engine.getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_STREQ(running->getChildren().front()->typeName(), "SelectionScene");
    EXPECT_EQ(game::storedProgress(), 0) << "leaving is no win";
}

TEST_F(KitchenPauseTest, AnEndingLevelIsNotPaused) {
    start(1);
    waitForCustomers();
    for (int place = 1; place <= 3; ++place)
        serveWholeOrder(place);
    ASSERT_TRUE(kitchen->isLevelOver);
    world->engine.handleKeyReleased(engine::KeyCode::P);
    EXPECT_FALSE(kitchen->pause.isPaused());
}

TEST_F(KitchenPauseTest, TheTopBarShowsTheLevelAndTheStarMarksGreyAsTheirLinesPass) {
    start(1);  // 60 s: the 3-star line passes at 24 s, the 2-star line at 42 s
    EXPECT_EQ(kitchen->levelLabel->getString(), "Level 1");
    EXPECT_EQ(kitchen->timeBarStars.starMarkLit, (std::array<bool, 2>{true, true}));
    wait(23);
    EXPECT_EQ(kitchen->timeBarStars.starMarkLit, (std::array<bool, 2>{true, true}));
    wait(2);
    EXPECT_EQ(kitchen->timeBarStars.starMarkLit, (std::array<bool, 2>{false, true}));
    wait(18);
    EXPECT_EQ(kitchen->timeBarStars.starMarkLit, (std::array<bool, 2>{false, false}));
    // The marks stand on the bar itself: between its ends, in the top bar's space.
    for (const engine::Sprite* mark : kitchen->timeBarStars.starMarks) {
        EXPECT_EQ(mark->getParent(), kitchen->topBar);
        EXPECT_GT(mark->getPositionX(), kitchen->timeBar->getPositionX());
        EXPECT_LT(mark->getPositionX(), kitchen->timeBar->getPositionX() + kitchen->timeBar->getContentSize().width);
    }
}

TEST_F(KitchenPauseTest, TheGoalCardNamesTheLevelFadesByItselfAndCostsNoTime) {
    start(3);
    engine::Node* card = kitchen->getChildByName("goalCard");
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->getChildren().size(), 1u);
    const auto* text = dynamic_cast<const engine::Label*>(card->getChildren().front().get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "Level 3 - serve 5 customers");
    EXPECT_TRUE(card->touchListeners().empty()) << "it holds no touch up";
    wait(1);
    EXPECT_LT(kitchen->timeLeft, kitchen->timeLimit - 0.8f) << "the level's time runs from the start";
    EXPECT_EQ(card->getOpacity(), 255);
    wait(game::kGoalCardSeconds - 1 + 0.1);
    EXPECT_EQ(kitchen->getChildByName("goalCard"), nullptr) << "gone by itself";
}

struct RelaxedCase {
    const char* name;
    double playSeconds;  // of level 1's 60
    int stars;
    bool pastNormalTime;
};
class RelaxedWin : public KitchenPauseTest, public ::testing::WithParamInterface<RelaxedCase> {};

// Without the clock the level outlives its time; the win is rated against the normal time,
// and past it completes the level (progress opens the next) without a star.
TEST_P(RelaxedWin, IsRatedAgainstTheNormalTime) {
    game::relaxed_time::setOn(true);
    start(1);
    EXPECT_TRUE(kitchen->isClockOff);
    waitForCustomers();
    wait(GetParam().playSeconds - 3);
    ASSERT_FALSE(kitchen->hasLeftLevel()) << "no game over without the clock";
    for (int place = 1; place <= 3; ++place)
        serveWholeOrder(place);
    wait(1.0);
    const game::LevelResult* result = game::lastLevelResult();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->won);
    EXPECT_TRUE(result->withoutClock);
    EXPECT_EQ(result->stars, GetParam().stars);
    EXPECT_EQ(result->pastNormalTime, GetParam().pastNormalTime);
    EXPECT_EQ(game::storedProgress(), 2) << "the next level opens";
    EXPECT_EQ(game::storedStars(*world->store, 1), GetParam().stars);
}

INSTANTIATE_TEST_SUITE_P(Times, RelaxedWin,
                         ::testing::Values(RelaxedCase{"InTime", 10, 3, false}, RelaxedCase{"Late", 38, 2, false},
                                           RelaxedCase{"PastTheTime", 75, 0, true},
                                           RelaxedCase{"LongPastTheTime", 600, 0, true}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// Every level outlives its time without the clock (its time shortened to 2 s here, so that
// the run stays short), and the same level with the clock ends.
class EveryLevelWithoutTheClock : public KitchenPauseTest, public ::testing::WithParamInterface<int> {};

TEST_P(EveryLevelWithoutTheClock, OutlivesItsTime) {
    game::relaxed_time::setOn(true);
    start(GetParam(), [](game::LevelInfo& level) { level.setLevelTime(2); });
    wait(4);
    EXPECT_FALSE(kitchen->hasLeftLevel());
    EXPECT_TRUE(kitchen->isPastNormalTime);
    game::relaxed_time::setOn(false);
    start(GetParam(), [](game::LevelInfo& level) { level.setLevelTime(2); });
    wait(4);
    // The ended level's scene is gone by now: only the running screen can be asked.
    kitchen = nullptr;
    const engine::Scene* running = world->engine.getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_STRNE(running->getChildren().front()->typeName(), "PlayingScene") << "with the clock the same level ends";
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelWithoutTheClock, ::testing::Range(1, 46));

TEST_F(KitchenPauseTest, TheClockSwitchInThePanelTurnsTheLimitOffAndIsKept) {
    start(1);
    ASSERT_FALSE(kitchen->isClockOff);
    press(centre(kitchen->pauseButton));
    ASSERT_TRUE(kitchen->pause.isPaused());
    press(centre(kitchen->pause.clockToggle));
    EXPECT_TRUE(kitchen->isClockOff);
    EXPECT_TRUE(game::relaxed_time::isOn());
    EXPECT_EQ(world->store->getIntegerForKey("relaxedTime", -1), 1);
    resumeAndCountIn();
    wait(70);
    EXPECT_FALSE(kitchen->hasLeftLevel()) << "the level outlives its time";
    EXPECT_TRUE(kitchen->isPastNormalTime);
    // Past the normal time the clock cannot come back for this level.
    press(centre(kitchen->pauseButton));
    press(centre(kitchen->pause.clockToggle));
    EXPECT_FALSE(game::relaxed_time::isOn()) << "kept off for the levels to come";
    EXPECT_TRUE(kitchen->isClockOff);
    resumeAndCountIn();
    wait(5);
    EXPECT_FALSE(kitchen->hasLeftLevel());
}

}  // namespace
}  // namespace kitchentest
