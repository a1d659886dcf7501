// What the screens show of the stars: the result screens' summary (stars filled one after
// another with their chimes, the counts, a new best) in a band that covers nothing that can
// be touched, and the level selection's best per open level and total.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/Label.h"
#include "game/levels/GameOver.h"
#include "game/levels/LevelCompleted.h"
#include "game/levels/LevelResult.h"
#include "game/levels/LevelTable.h"
#include "game/levels/SelectionScene.h"
#include "game/levels/StarStore.h"
#include "tests/game/ScreenTest.h"

namespace kitchentest {
namespace {

using game::SelectionScene;

// Sets up a level result or stored stars, opens the screen that shows them, and reads its sprites,
// labels and recorded sounds as time is stepped. For the result screens, fillLevel picks the
// current level, and the result given to rateWonLevel or noteLostLevel must belong to that same
// level or no summary appears. The layout test measures boxes instead of looking at time. The
// selection tests share the fixture but start from values written to the store, which must be
// there before the screen opens.
class ScreensStarsTest : public ScreenTest {
protected:
    // Counts the stars that exist and are visible. A screen without a summary has null entries,
    // and they count as 0.
    int shown(const game::ResultScreen* screen) const {
        int n = 0;
        for (const engine::Sprite* star : screen->starSprites)
            n += star && star->isVisible();
        return n;
    }
    std::vector<std::string> starSounds() const {
        std::vector<std::string> heard;
        // rfind with position 0 matches only at the start of the name, so this is a prefix test.
        // Other effects, such as button sounds, are left out, while the order of the rest is kept.
        for (const std::string& e : world->audio.effects)
            if (e.rfind("sound/star/", 0) == 0 || e == "sound/sparkle.mp3") heard.push_back(e);
        return heard;
    }
    // Takes the node's own box from its lower left corner through all its parents' transforms, so
    // boxes of nodes with different parents can be compared.
    static engine::Rect worldBox(const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->getNodeToWorldTransform().apply(engine::Rect(0, 0, size.width, size.height));
    }
};

TEST_F(ScreensStarsTest, TheCompletedScreenFillsTheEarnedStarsOneAfterAnotherWithAChimeEach) {
    game::fillLevel(4, 20.0f);
    // 70 of 120 s left: two stars, a first rating of the level.
    game::rateWonLevel(4, 6, 6, 312, 70, 120);
    auto* screen = open<game::LevelCompleted>();
    ASSERT_NE(screen, nullptr);
    // The rating is known at once, while the stars are filled in later, so earned and shown differ
    // here.
    EXPECT_EQ(screen->starsEarned, 2);
    EXPECT_EQ(shown(screen), 0);
    for (const engine::Sprite* socket : screen->starSockets)
        ASSERT_TRUE(socket && socket->isVisible()) << "every place shows its socket";
    ASSERT_NE(screen->newBestBadge, nullptr);
    EXPECT_FALSE(screen->newBestBadge->isVisible());

    // With the frame that open() steps, 34 frames have passed after this wait and 40 after the
    // next, so the first star must come between about 0.57 and 0.67 seconds.
    wait(0.55);
    EXPECT_EQ(shown(screen), 0) << "the first star waits for the screen to be seen";
    wait(0.1);
    EXPECT_EQ(shown(screen), 1);
    EXPECT_EQ(starSounds(), std::vector<std::string>{"sound/star/1.mp3"});
    // Each further 0.4 s, 24 frames, brings the next thing: first the second star, then the badge.
    wait(0.4);
    EXPECT_EQ(shown(screen), 2);
    EXPECT_TRUE(screen->starSprites[1]->isVisible());
    EXPECT_FALSE(screen->newBestBadge->isVisible());
    wait(0.4);
    EXPECT_TRUE(screen->newBestBadge->isVisible());
    // Long enough for a third star to come if one were wrongly due.
    wait(2.0);
    EXPECT_EQ(shown(screen), 2) << "an unearned star stays a socket";
    EXPECT_EQ(screen->starsShown, 2);
    EXPECT_EQ(starSounds(), (std::vector<std::string>{"sound/star/1.mp3", "sound/star/2.mp3", "sound/sparkle.mp3"}));
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(screen->starSprites[i]->getScaleX(), 1.0f) << "shown stars settle at their drawn size";
    // These are the numbers given to rateWonLevel above: 6 served of 6, and 312 coins.
    EXPECT_EQ(screen->servedLabel->getString(), "Served 6 of 6");
    EXPECT_EQ(screen->coinsLabel->getString(), "312");
}

TEST_F(ScreensStarsTest, AWinBelowTheStoredBestIsNoNewBest) {
    // The better rating is in the store before the win is rated and the screen opened, as the win
    // is measured against it.
    world->store->setIntegerForKey(game::starKey(2), 3);
    game::fillLevel(2, 20.0f);
    // 10 of 80 seconds left earn one star, fewer than the three stored.
    game::rateWonLevel(2, 4, 4, 150, 10, 80);
    auto* screen = open<game::LevelCompleted>();
    // Badge and tag exclude each other here: the badge is not even created, while the tag exists
    // but waits hidden until the stars are in.
    EXPECT_EQ(screen->newBestBadge, nullptr);
    ASSERT_NE(screen->bestTag, nullptr);
    EXPECT_FALSE(screen->bestTag->isVisible());
    wait(3.0);
    EXPECT_EQ(shown(screen), 1);
    EXPECT_TRUE(screen->bestTag->isVisible()) << "the best that stands is shown after the stars";
    ASSERT_EQ(screen->bestTag->getChildren().size(), 1u);
    const auto* row = dynamic_cast<const engine::Sprite*>(screen->bestTag->getChildren().front().get());
    ASSERT_NE(row, nullptr);
    // The picture shows the three stars of the stored best, not the one just earned.
    EXPECT_EQ(row->getTexturePath(), "selection/stars/3.png");
    // One chime and no sparkle, which belongs to a new best.
    EXPECT_EQ(starSounds(), std::vector<std::string>{"sound/star/1.mp3"});
    // A weaker win must not lower what is stored.
    EXPECT_EQ(game::storedStars(*world->store, 2), 3);
}

TEST_F(ScreensStarsTest, TheGameOverScreenShowsHowManyWereServedOfHowMany) {
    game::fillLevel(7, 20.0f);
    // Level 7 was lost with 4 of 9 customers served and 201 coins. The screen shows the customers
    // but has no plaque for the coins.
    game::noteLostLevel(7, 4, 9, 201);
    auto* screen = open<game::GameOver>();
    ASSERT_NE(screen->servedLabel, nullptr);
    EXPECT_EQ(screen->servedLabel->getString(), "Served 4 of 9");
    EXPECT_EQ(screen->coinsPlaque, nullptr);
    for (const engine::Sprite* star : screen->starSprites)
        EXPECT_EQ(star, nullptr);
    // Well past the time at which a completed level would have played all its sounds.
    wait(3.0);
    EXPECT_TRUE(starSounds().empty());
}

TEST_F(ScreensStarsTest, AScreenForAnotherLevelThanTheLastResultShowsNoSummary) {
    game::rateWonLevel(3, 5, 5, 200, 90, 100);
    // The result belongs to level 3 while the current level becomes 8. Showing it would credit the
    // wrong level, so the summary is not built at all.
    game::fillLevel(8, 20.0f);
    auto* screen = open<game::LevelCompleted>();
    EXPECT_EQ(screen->servedPlaque, nullptr);
    EXPECT_EQ(screen->starSockets[0], nullptr);
    wait(3.0);
    EXPECT_TRUE(starSounds().empty());
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    // The comparisons are strict, so boxes that only share an edge do not overlap: one ending at x
    // 100 and one starting there are apart.
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// The summary lies between the title and the buttons and left of the settings drop-down,
// whose icons slide down in the column under the panel. Stars and badge are measured at the
// top of their pop (1.3 times their size), the buttons at the top of their pulse (1.0).
void expectSummaryCoversNothingTouchable(const game::ResultScreen* screen) {
    // Each part is paired with the largest scale it reaches. Entries may be null, since a result
    // has only some of them.
    std::vector<std::pair<const engine::Node*, float>> summary = {{screen->servedPlaque, 1.0f},
                                                                  {screen->coinsPlaque, 1.0f},
                                                                  {screen->newBestBadge, 1.3f},
                                                                  {screen->bestTag, 1.0f},
                                                                  {screen->nextStarPlaque, 1.0f}};
    for (const engine::Sprite* socket : screen->starSockets)
        summary.push_back({socket, 1.0f});
    for (const engine::Sprite* star : screen->starSprites)
        summary.push_back({star, 1.3f});
    const engine::Node* panel = screen->controls.settingsPanel;
    // The position is the panel's middle, so half the width is taken off: a panel 80 wide at x 900
    // would begin at 860.
    const float panelLeft = panel->getPositionX() - panel->getContentSize().width / 2;
    int measured = 0;
    for (const auto& [part, grow] : summary) {
        if (!part) continue;
        ++measured;
        // The boxes are computed from plain positions, without any transform, so they can be
        // compared with the buttons only if both lie in the same coordinates.
        ASSERT_EQ(part->getParent(), screen) << "placed in the screen's own coordinates";
        const engine::Size size = part->getContentSize();
        // The box grows around its middle: a star 100 wide at 1.3 reaches 65 to either side.
        const engine::Rect box(part->getPositionX() - size.width * grow / 2,
                               part->getPositionY() - size.height * grow / 2, size.width * grow, size.height * grow);
        for (const engine::MenuItem* button :
             {screen->replayButton, screen->nextButton, screen->homeButton, screen->playWithoutClockButton}) {
            // Not every result screen has all four buttons.
            if (!button) continue;
            const engine::Size b = button->getContentSize();
            const engine::Rect full(button->getPositionX() - b.width / 2, button->getPositionY() - b.height / 2,
                                    b.width, b.height);
            EXPECT_FALSE(overlap(box, full))
                << static_cast<const engine::Sprite*>(part)->getTexturePath() << " over a button";
        }
        // Only x is compared, so the whole column stays free, however far down the icons slide.
        EXPECT_LT(box.maxX(), panelLeft) << "in the drop-down's column";
    }
    // If every part were null, the loop would check nothing and the test would pass without having
    // measured anything.
    EXPECT_GT(measured, 0);
}

TEST_F(ScreensStarsTest, TheSummaryCoversNoButtonAndNoPartOfTheDropDown) {
    game::fillLevel(5, 20.0f);
    game::rateWonLevel(5, 7, 7, 4653, 140, 140);
    // Measured right after the first frame, with stars and badge still hidden. That is enough, as
    // positions and content sizes are read whether a part is visible or not.
    expectSummaryCoversNothingTouchable(open<game::LevelCompleted>());
    world->store->setIntegerForKey(game::starKey(6), 3);
    game::fillLevel(6, 20.0f);
    // With three stars stored, 10 of 160 seconds left is no new best, so this round measures the
    // tag in place of the badge.
    game::rateWonLevel(6, 8, 8, 400, 10, 160);
    expectSummaryCoversNothingTouchable(open<game::LevelCompleted>());
    // Replaces the last result. Level 6 is still the current one, so the summary belongs to it and
    // no new fillLevel is needed.
    game::noteLostLevel(6, 6, 8, 500);
    expectSummaryCoversNothingTouchable(open<game::GameOver>());
}

TEST_F(ScreensStarsTest, TheButtonsStillAnswerWithTheSummaryShown) {
    game::fillLevel(1, 20.0f);
    game::rateWonLevel(1, 3, 3, 180, 50, 60);
    auto* screen = open<game::LevelCompleted>();
    // The summary is complete by now, so a part lying over the button and taking its touches would
    // be noticed.
    wait(3.0);
    const engine::Vec2 replay = screen->replayButton->getPosition();
    world->engine.handleTouch(engine::TouchPhase::Began, 1, replay);
    world->engine.handleTouch(engine::TouchPhase::Ended, 1, replay);
    // Leaves time for the change of scene before the running one is looked at.
    wait(1.0);
    engine::Scene* running = world->engine.getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_STREQ(running->getChildren().front()->typeName(), "PlayingScene");
}

// ---- Level selection -------------------------------------------------------------------

struct SelectionStarsCase {
    const char* name;
    // The highest open level: 4 means levels 1 to 3 are won and 4 is open but not yet won. 46 is
    // one past the last level, so all 45 are won.
    int progress;
    std::vector<std::pair<int, int>> stored;  // level, stars
    std::vector<int> shownRows;               // picture of each open level's row, level 1 first (kWon: won, no star)
    int total;
};
// Lies outside the ratings 0 to 3, so it cannot be mistaken for the 0 of a level that is open but
// not yet won.
constexpr int kWon = -1;
// GoogleTest finds this function through the argument's namespace and prints the case's name
// instead of its raw bytes.
void PrintTo(const SelectionStarsCase& c, std::ostream* os) {
    *os << c.name;
}

std::vector<std::pair<int, int>> everyLevel(int stars) {
    std::vector<std::pair<int, int>> all;
    for (int level = 1; level <= game::kLevelCount; ++level)
        all.push_back({level, stars});
    return all;
}

class SelectionStarsTest : public ScreensStarsTest, public ::testing::WithParamInterface<SelectionStarsCase> {};

TEST_P(SelectionStarsTest, ShowsEachOpenLevelsBestUnderItsButtonAndTheTotal) {
    const SelectionStarsCase& c = GetParam();
    // Progress and stars are written before open(), because the screen builds its rows and total
    // from the store.
    world->store->setIntegerForKey(SelectionScene::UNLOCK_LEVEL_NUM, c.progress);
    for (const auto& [level, stars] : c.stored)
        world->store->setIntegerForKey(game::starKey(level), stars);
    auto* selection = open<SelectionScene>();
    ASSERT_NE(selection, nullptr);
    for (int k = 1; k <= game::kLevelCount; ++k) {
        // Levels count from 1, the arrays from 0.
        const engine::Sprite* row = selection->levelStars[static_cast<size_t>(k - 1)];
        const engine::Sprite* button = selection->levelButtons[static_cast<size_t>(k - 1)];
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getParent(), button) << "level " << k << ": the row is shown and hidden with its button";
        // Levels beyond the expected rows are closed. Their button must be hidden, and the row
        // goes with it as its child, so nothing more is checked.
        if (k > static_cast<int>(c.shownRows.size())) {
            EXPECT_FALSE(button->isVisible()) << "level " << k;
            continue;
        }
        EXPECT_TRUE(button->isVisible()) << "level " << k;
        const int shown = c.shownRows[static_cast<size_t>(k - 1)];
        // A won level without a star has a picture of its own, while an open one not yet won shows
        // 0.png.
        EXPECT_EQ(row->getTexturePath(), shown == kWon ? std::string("selection/stars/won.png")
                                                       : "selection/stars/" + std::to_string(shown) + ".png")
            << "level " << k;
        // Under the button: over its lower rim at most, never over its middle where the
        // number is.
        const engine::Rect rowBox = worldBox(row), buttonBox = worldBox(button);
        // y grows upwards, so this keeps the row's top edge at least 20 below the middle of the
        // button.
        EXPECT_LT(rowBox.maxY(), buttonBox.minY() + buttonBox.size.height / 2 - 20) << "level " << k;
    }
    EXPECT_EQ(selection->totalStars, c.total);
    // 135 is three stars for each of 45 levels, whatever number of them is open.
    EXPECT_EQ(selection->starTotalLabel->getString(), std::to_string(c.total) + " / 135");
    // Opening the selection must leave the progress as it was. The default of -1 would show up if
    // the key had gone.
    EXPECT_EQ(world->store->getIntegerForKey(SelectionScene::UNLOCK_LEVEL_NUM, -1), c.progress);
}

// In SomeRated the total is 3 + 1 + 2 = 6, and the open level 4 adds nothing. In OutOfRange a
// stored 9 counts as 3 and a -4 as no star, so the total is 3.
INSTANTIATE_TEST_SUITE_P(
    Stores, SelectionStarsTest,
    // Every level below the progress value has been won: one without a star says so.
    ::testing::Values(SelectionStarsCase{"WithoutStarKeys", 5, {}, {kWon, kWon, kWon, kWon, 0}, 0},
                      SelectionStarsCase{"SomeRated", 4, {{1, 3}, {2, 1}, {3, 2}}, {3, 1, 2, 0}, 6},
                      SelectionStarsCase{"AllRated", 46, everyLevel(3), std::vector<int>(45, 3), 135},
                      // Values no version of the game writes read as the nearest valid rating.
                      SelectionStarsCase{"OutOfRange", 3, {{1, 9}, {2, -4}}, {3, kWon, 0}, 3}),
    [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
}  // namespace kitchentest
