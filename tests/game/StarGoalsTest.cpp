// What the game says a star needs, checked against how stars are actually given: the star
// marks on the time bar stand exactly where the rating of a win changes, the result
// screens' next-star line names a share of time that earns that star (and a little less does
// not), and the goal card names the level and its customers. Also the clock option's own
// key and the rating of a win without the clock.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/GameOver.h"
#include "game/levels/LevelCompleted.h"
#include "game/levels/LevelResult.h"
#include "game/levels/LevelTable.h"
#include "game/levels/RelaxedTime.h"
#include "game/levels/SelectionScene.h"
#include "game/levels/StarGoal.h"
#include "game/levels/StarRating.h"
#include "game/levels/StarStore.h"
#include "game/levels/TimeBarStars.h"
#include "tests/game/ScreenTest.h"

namespace kitchentest {
namespace {

class StarGoalsTest : public ScreenTest {
protected:
    // The open screen is known by the type name of the running scene's first child. With no scene
    // running, or one without children, the result is an empty string, so a comparison fails
    // instead of crashing.
    std::string runningScreen() const {
        engine::Scene* running = world->engine.getRunningScene();
        return running && !running->getChildren().empty() ? running->getChildren().front()->typeName() : "";
    }
};

// The shares of used time (0 at the start, 1 when the time is up) where a win's rating
// changes, found by playing the rating over the whole bar.
std::vector<float> ratingChanges(float levelTime) {
    std::vector<float> changes;
    // Ten thousand steps make one step 0.0001 of the bar. The 0.0002 allowed where the marks are
    // compared leaves room for one step plus float rounding.
    constexpr int kSteps = 10000;
    // The scan starts from the rating with the whole time left, so only real changes are recorded,
    // not the starting value.
    int previous = game::starsForTimeLeft(levelTime, levelTime);
    for (int i = 1; i <= kSteps; ++i) {
        // Worked out from i instead of added up, so rounding errors do not pile up over the steps.
        const float used = static_cast<float>(i) / kSteps;
        const int stars = game::starsForTimeLeft(levelTime * (1 - used), levelTime);
        // Records the first step that has the new rating, so the true edge lies at most one step
        // earlier. By the rating table this happens just past 0.4 used (60% left) and just past
        // 0.7 used (30% left). The last step, with no time left, still rates one star and adds no
        // third entry.
        if (stars != previous) changes.push_back(used);
        previous = stars;
    }
    return changes;
}

TEST_F(StarGoalsTest, TheMarksStandWhereTheRatingOfAWinChanges) {
    // A bar that starts away from zero shows whether the marks are placed from its left end. With
    // a length of 250 the first mark belongs near 261.3 + 0.4 * 250 = 361.3, which the loop turns
    // back into a share of 0.4.
    const float left = 261.3f, length = 250, levelTime = 100;
    auto parent = engine::Node::create();
    game::TimeBarStars marks;
    marks.build(parent, {left, 30}, length, 16);
    const std::vector<float> changes = ratingChanges(levelTime);
    // Must stop the test on failure, because the loop below uses the index of a change to reach
    // into the marks.
    ASSERT_EQ(changes.size(), marks.starMarks.size()) << "one mark for every change of rating";
    for (size_t i = 0; i < changes.size(); ++i) {
        const float share = (marks.starMarks[i]->getPositionX() - left) / length;
        EXPECT_NEAR(share, changes[i], 0.0002) << "mark " << i + 1;
        EXPECT_FLOAT_EQ(marks.starTicks[i]->getPositionX(), marks.starMarks[i]->getPositionX());
        EXPECT_GT(marks.starMarks[i]->getPositionY(), 30) << "the star stands above the bar's middle";
    }
}

TEST_F(StarGoalsTest, AMarkGreysOnceItsLinePassesAndAllAreGreyAfterTheTime) {
    auto parent = engine::Node::create();
    game::TimeBarStars marks;
    marks.build(parent, {0, 0}, 250, 16);
    const float levelTime = 60;
    const std::vector<float> changes = ratingChanges(levelTime);
    // Shows the marks for one share of used time and returns their lit flags, checking on the way
    // that the texture of a mark agrees with its flag. The same marks are reused from call to
    // call, so the calls below play one level forward in time.
    auto lit = [&](float used) {
        marks.show(levelTime * (1 - used), levelTime);
        std::vector<bool> out;
        for (size_t i = 0; i < marks.starMarks.size(); ++i) {
            EXPECT_EQ(marks.starMarks[i]->getTexturePath(),
                      marks.starMarkLit[i] ? "ui/time bar/star.png" : "ui/time bar/starGrey.png");
            out.push_back(marks.starMarkLit[i]);
        }
        return out;
    };
    EXPECT_EQ(lit(0), (std::vector<bool>{true, true}));
    // The 0.01 is 0.6 s of this 60 s level, a hundred scan steps, so these checks stay clear of
    // the edge itself. Around the first change they stand at about 36.6 s and 35.4 s left.
    EXPECT_EQ(lit(changes[0] - 0.01f), (std::vector<bool>{true, true}));
    EXPECT_EQ(lit(changes[0] + 0.01f), (std::vector<bool>{false, true}));
    EXPECT_EQ(lit(changes[1] + 0.01f), (std::vector<bool>{false, false}));
    // A share of 1.2 gives 60 * (1 - 1.2), about 12 s below zero.
    EXPECT_EQ(lit(1.2f), (std::vector<bool>{false, false})) << "past the time, as without the clock";
}

struct GoalCase {
    const char* name;
    // With a level time of 100 s this number is also the percentage left.
    float timeLeft;  // of 100 s
};
class NextStarGoal : public StarGoalsTest, public ::testing::WithParamInterface<GoalCase> {};

// The line names the next star and a share of time left; winning with that share earns it
// and winning with a little less does not.
TEST_P(NextStarGoal, NamesAShareThatEarnsTheNextStar) {
    game::fillLevel(3, 20.0f);
    const game::LevelResult& result = game::rateWonLevel(3, 5, 5, 200, GetParam().timeLeft, 100);
    const std::string goal = game::nextStarGoal(result);
    std::smatch m;
    // The match object points into the goal string, which is why that string is kept in a
    // variable. The whole line has to match, and a failure must end the test here, since the
    // number conversions below would throw on empty groups.
    ASSERT_TRUE(
        std::regex_match(goal, m, std::regex(R"((\d) stars?: serve the last customer with (\d+)% of the time left)")))
        << goal;
    const int next = std::stoi(m[1]);
    // Turns the percentage in the text back into a share. A win with 10 s left has one star, so
    // the line should name two stars and 30%: 30 s of 100 earns them and 29 s does not.
    const float share = std::stof(m[2]) / 100;
    EXPECT_EQ(next, result.stars + 1);
    EXPECT_EQ(game::starsForTimeLeft(share * 100, 100), next);
    EXPECT_LT(game::starsForTimeLeft((share - 0.01f) * 100, 100), next);
}

// Ten seconds of 100 is below the 30% line and 45 lies between 30% and 60%, so the cases cover the
// steps from one star to two and from two to three.
INSTANTIATE_TEST_SUITE_P(Wins, NextStarGoal, ::testing::Values(GoalCase{"OneStar", 10}, GoalCase{"TwoStars", 45}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(StarGoalsTest, TheOtherResultsSayWhatTheFirstStarNeedsOrNothing) {
    // Lost after serving 2 of 5 customers: time left plays no part yet, so the line asks for all
    // of them.
    EXPECT_EQ(game::nextStarGoal(game::noteLostLevel(3, 2, 5, 80)),
              "1 star: serve all 5 customers before the time runs out");
    EXPECT_EQ(game::nextStarGoal(game::rateWonLevel(3, 5, 5, 200, 80, 100)), "") << "three stars: nothing more";
    const game::LevelResult& late = game::rateWonLevel(3, 5, 5, 200, -30, 100, game::Clock::OffPastTime);
    EXPECT_EQ(game::nextStarGoal(late), "1 star: serve the last customer in the level's time");
    EXPECT_EQ(game::levelGoal(3, 5), "Level 3 - serve 5 customers");
    EXPECT_EQ(game::levelGoal(1, 1), "Level 1 - serve 1 customer");
}

TEST_F(StarGoalsTest, AWinWithoutTheClockIsRatedAgainstTheNormalTime) {
    world->store->setIntegerForKey(game::starKey(4), 1);
    // 80 of 120 s is two thirds of the time, above the 60% line, so the stored single star is
    // raised to three.
    const game::LevelResult& inTime = game::rateWonLevel(4, 6, 6, 300, 80, 120, game::Clock::OffInTime);
    EXPECT_EQ(inTime.stars, 3) << "stars still count against the level's own time";
    EXPECT_TRUE(inTime.withoutClock);
    EXPECT_EQ(game::storedStars(*world->store, 4), 3);

    // The rating table still gives one star slightly below zero time, so the zero here has to come
    // from the clock being off past the time.
    const game::LevelResult& late = game::rateWonLevel(5, 7, 7, 300, -50, 140, game::Clock::OffPastTime);
    EXPECT_EQ(late.stars, 0);
    EXPECT_TRUE(late.pastNormalTime);
    // The share is held at zero instead of becoming -50 / 140.
    EXPECT_FLOAT_EQ(late.shareOfTimeLeft, 0);
    EXPECT_EQ(game::storedStars(*world->store, 5), 0) << "no star is stored";
    EXPECT_FALSE(late.isNewBest());
}

TEST_F(StarGoalsTest, TheClockOptionHasAKeyOfItsOwnAndIsOffUntilTurnedOn) {
    EXPECT_FALSE(game::relaxed_time::isOn());
    // The default of -1 is a value the option does not write, so it tells a missing key from a
    // stored 0.
    EXPECT_EQ(world->store->getIntegerForKey("relaxedTime", -1), -1) << "nothing stored until chosen";
    game::relaxed_time::setOn(true);
    EXPECT_TRUE(game::relaxed_time::isOn());
    EXPECT_EQ(world->store->getIntegerForKey("relaxedTime", -1), 1);
    EXPECT_EQ(world->store->getIntegerForKey(game::SelectionScene::UNLOCK_LEVEL_NUM, -1), -1)
        << "the progress value is not touched";
    game::relaxed_time::setOn(false);
    // Turning the option off stores a 0 and does not remove the key, or the default of -1 would
    // come back.
    EXPECT_EQ(world->store->getIntegerForKey("relaxedTime", -1), 0);
}

TEST_F(StarGoalsTest, GameOverOffersToPlayWithoutTheClockAndReplaysTheLevelSo) {
    // Twenty seconds per customer; level 7 has 9 customers, the same number the lost result and
    // the expected line use.
    game::fillLevel(7, 20.0f);
    game::noteLostLevel(7, 3, 9, 150);
    auto* screen = open<game::GameOver>();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->playWithoutClockButton, nullptr);
    ASSERT_NE(screen->nextStarLabel, nullptr);
    EXPECT_EQ(screen->nextStarLabel->getString(), "1 star: serve all 9 customers before the time runs out");
    const engine::Vec2 p = screen->playWithoutClockButton->getPosition();
    world->engine.handleTouch(engine::TouchPhase::Began, 1, p);
    world->engine.handleTouch(engine::TouchPhase::Ended, 1, p);
    // Checked before any waiting: the option is switched by the tap itself, ahead of the change of
    // scene.
    EXPECT_TRUE(game::relaxed_time::isOn());
    wait(1.0);
    EXPECT_EQ(runningScreen(), "PlayingScene");
    EXPECT_EQ(game::currentLevel().getLevelNum(), 7) << "the same level again";

    // The option is still on from the tap above, and that is the only thing that differs from the
    // first game over screen.
    game::noteLostLevel(7, 3, 9, 150);
    auto* again = open<game::GameOver>();
    EXPECT_EQ(again->playWithoutClockButton, nullptr) << "not offered while the clock is off already";
}

TEST_F(StarGoalsTest, TheCompletedScreenShowsAWinPastTheTimeWithNoStar) {
    game::fillLevel(2, 20.0f);
    game::rateWonLevel(2, 4, 4, 200, -20, 80, game::Clock::OffPastTime);
    auto* screen = open<game::LevelCompleted>();
    ASSERT_NE(screen, nullptr);
    // Gives the screen three seconds, so a star that appears with a delay would be caught too.
    wait(3.0);
    EXPECT_EQ(screen->starsEarned, 0);
    for (const engine::Sprite* star : screen->starSprites)
        EXPECT_FALSE(star->isVisible());
    // The stored option was not turned on in this test; only the result says that the clock was
    // off.
    EXPECT_EQ(screen->playWithoutClockButton, nullptr);
    ASSERT_NE(screen->nextStarLabel, nullptr);
    EXPECT_EQ(screen->nextStarLabel->getString(), "1 star: serve the last customer in the level's time");
}

}  // namespace
}  // namespace kitchentest
