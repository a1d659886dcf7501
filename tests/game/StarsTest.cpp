// The star rating of a won level: the table at its edges, the kitchen rating the moment of
// the last serve on its own float timer, and the stored best per level, which is raised only,
// flushed with the progress and kept apart from the progress key.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/backend/sqlite/SqliteStore.h"
#include "game/levels/LevelResult.h"
#include "game/levels/Progress.h"
#include "game/levels/SelectionScene.h"
#include "game/levels/StarRating.h"
#include "game/levels/StarStore.h"
#include "tests/game/KitchenFixture.h"

namespace kitchentest {
namespace {

using game::SelectionScene;

// ---- The table ------------------------------------------------------------------------

struct RatingCase {
    float timeLeft, levelTime;
    int stars;
};
std::ostream& operator<<(std::ostream& os, const RatingCase& c) {
    return os << c.timeLeft << " of " << c.levelTime << " s left";
}

class StarRatingTable : public ::testing::TestWithParam<RatingCase> {};

TEST_P(StarRatingTable, RatesTheShareOfTimeLeft) {
    EXPECT_EQ(game::starsForTimeLeft(GetParam().timeLeft, GetParam().levelTime), GetParam().stars);
}

INSTANTIATE_TEST_SUITE_P(Edges, StarRatingTable,
                         ::testing::Values(RatingCase{60, 60, 3}, RatingCase{36, 60, 3}, RatingCase{35.99f, 60, 2},
                                           RatingCase{18, 60, 2}, RatingCase{17.99f, 60, 1}, RatingCase{0, 60, 1},
                                           // The last serve can land in the tick that finds the time used up.
                                           RatingCase{-0.05f, 60, 1}, RatingCase{564, 940, 3},
                                           RatingCase{563.9f, 940, 2}, RatingCase{282, 940, 2},
                                           RatingCase{281.9f, 940, 1},
                                           // A record without time is still a win.
                                           RatingCase{10, 0, 1}));

// ---- The store ------------------------------------------------------------------------

// The real store underneath, with every write and flush written down in order.
class RecordingStore : public engine::KeyValueStore {
public:
    explicit RecordingStore(engine::KeyValueStore& real) : real_(real) {}
    int getIntegerForKey(const std::string& key, int defaultValue) override {
        return real_.getIntegerForKey(key, defaultValue);
    }
    void setIntegerForKey(const std::string& key, int value) override {
        calls.push_back("set " + key + " " + std::to_string(value));
        real_.setIntegerForKey(key, value);
    }
    void raiseIntegerForKey(const std::string& key, int value) override {
        calls.push_back("raise " + key + " " + std::to_string(value));
        real_.raiseIntegerForKey(key, value);
    }
    // The engine flushes on every frame to retry pending writes; only a flush that follows a
    // write says something about the order of writing.
    void flush() override {
        if (!calls.empty() && calls.back() != "flush") calls.push_back("flush");
        real_.flush();
    }
    std::vector<std::string> calls;

private:
    engine::KeyValueStore& real_;
};

class StarsTest : public KitchenTest {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        game::clearLevelResult();
        recording = std::make_unique<RecordingStore>(*world->store);
        world->engine.setStore(recording.get());
    }
    void TearDown() override {
        world->engine.setStore(world->store.get());
        recording.reset();
        game::clearLevelResult();
        KitchenTest::TearDown();
    }
    // What a second connection to the store's file reads: only what was written and flushed.
    int onDisk(const std::string& key) {
        engine::SqliteStore other(world->dir.path());
        return other.getIntegerForKey(key, INT_MIN);
    }
    // Serves the first two customers, lets the level timer run `ticks` ticks from a full
    // level time, serves the third and lets the level end.
    void winLevel1After(int ticks) {
        start(1);
        waitForCustomers();
        serveWholeOrder(1);
        serveWholeOrder(2);
        kitchen->timeLeft = kitchen->timeLimit;
        for (int i = 0; i < ticks; ++i)
            kitchen->changeTime(0.1f);
        serveWholeOrder(3);
        coinsEarned = kitchen->coins;
        // The kitchen is released on the way to the result screen.
        wait(1.0);
        kitchen = nullptr;
    }

    std::unique_ptr<RecordingStore> recording;
    int coinsEarned = 0;
};

struct TickCase {
    int ticks;  // 0.1 s ticks of a 60 s level before the last serve
    int stars;
};
std::ostream& operator<<(std::ostream& os, const TickCase& c) {
    return os << "last serve after " << c.ticks << " ticks";
}

class StarsFromTheTimerTest : public StarsTest, public ::testing::WithParamInterface<TickCase> {};

// The level ends half a second after the last serve, while its timer still runs: the rating
// must come from the serve. The timer's float steps must not cost a star at the edge either.
TEST_P(StarsFromTheTimerTest, TheLastServeOnTheLevelTimerRatesTheWin) {
    winLevel1After(GetParam().ticks);
    const game::LevelResult* result = game::lastLevelResult();
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->won);
    EXPECT_EQ(result->stars, GetParam().stars);
    EXPECT_EQ(result->servedCustomers, 3);
    EXPECT_EQ(result->numOfCustomer, 3);
    EXPECT_EQ(result->coins, coinsEarned);
    EXPECT_EQ(game::storedStars(*world->store, 1), GetParam().stars);
}

INSTANTIATE_TEST_SUITE_P(Edges, StarsFromTheTimerTest,
                         ::testing::Values(TickCase{0, 3}, TickCase{240, 3}, TickCase{241, 2}, TickCase{420, 2},
                                           TickCase{421, 1}, TickCase{600, 1}));

TEST_F(StarsTest, AWinWritesTheProgressThenTheStarsUnderTheirOwnKeyEachFlushed) {
    winLevel1After(0);
    EXPECT_EQ(recording->calls, (std::vector<std::string>{"raise 1 2", "flush", "raise stars.1 3", "flush"}));
    EXPECT_EQ(onDisk(SelectionScene::UNLOCK_LEVEL_NUM), 2) << "the progress value keeps its meaning";
    EXPECT_EQ(onDisk("stars.1"), 3);
}

TEST_F(StarsTest, ALostLevelKeepsHowFarThePlayerGotAndWritesNothing) {
    world->store->setIntegerForKey(game::starKey(1), 2);
    start(1);
    waitForCustomers();
    serveWholeOrder(2);
    kitchen->timeLeft = -0.05f;
    kitchen->changeTime(0.1f);
    const game::LevelResult* result = game::lastLevelResult();
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->won);
    EXPECT_EQ(result->servedCustomers, 1);
    EXPECT_EQ(result->numOfCustomer, 3);
    EXPECT_EQ(result->stars, 0);
    EXPECT_EQ(result->previousBest, 2);
    EXPECT_FALSE(result->isNewBest());
    EXPECT_TRUE(recording->calls.empty());
}

struct BestCase {
    const char* name;
    std::optional<int> before;  // nothing: no key for the level yet
    float timeLeft;             // of 100 s
    int storedAfter, previousBest;
    bool newBest;
};
void PrintTo(const BestCase& c, std::ostream* os) {
    *os << c.name;
}

class StoredBestTest : public StarsTest, public ::testing::WithParamInterface<BestCase> {};

TEST_P(StoredBestTest, IsRaisedByABetterWinAndNeverLowered) {
    const BestCase& c = GetParam();
    world->store->setIntegerForKey(SelectionScene::UNLOCK_LEVEL_NUM, 9);
    if (c.before) world->store->setIntegerForKey(game::starKey(3), *c.before);
    const game::LevelResult& result = game::rateWonLevel(3, 5, 5, 250, c.timeLeft, 100);
    EXPECT_EQ(result.previousBest, c.previousBest);
    EXPECT_EQ(result.isNewBest(), c.newBest);
    EXPECT_EQ(onDisk(game::starKey(3)), c.storedAfter);
    // Always the store's own raise: a worse replay asks for less and the store keeps the best.
    EXPECT_EQ(recording->calls, (std::vector<std::string>{"raise stars.3 " + std::to_string(result.stars), "flush"}));
    EXPECT_EQ(onDisk(SelectionScene::UNLOCK_LEVEL_NUM), 9) << "a rating never touches the progress";
    for (int other : {1, 2, 4})
        EXPECT_EQ(onDisk(game::starKey(other)), INT_MIN) << "level " << other;
}

INSTANTIATE_TEST_SUITE_P(Replays, StoredBestTest,
                         ::testing::Values(BestCase{"FirstWin", std::nullopt, 45, 2, 0, true},
                                           BestCase{"Better", 1, 80, 3, 1, true}, BestCase{"Equal", 2, 45, 2, 2, false},
                                           BestCase{"Worse", 3, 10, 3, 3, false},
                                           // Written by no version of the game: read as the best there is, and kept.
                                           BestCase{"OutOfRangeAbove", 7, 80, 7, 3, false},
                                           BestCase{"OutOfRangeBelow", -2, 10, 1, 0, true}),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(StarsTest, AStoreWithoutStarKeysHasNoStarsAndKeepsItsProgress) {
    world->store->setIntegerForKey(SelectionScene::UNLOCK_LEVEL_NUM, 12);
    for (int level = 1; level <= 45; ++level)
        EXPECT_EQ(game::storedStars(*world->store, level), 0) << "level " << level;
    EXPECT_EQ(game::totalStoredStars(*world->store), 0);
    // Replaying an old level rates it without moving the progress.
    start(4);
    kitchen->levelCompleted();
    EXPECT_EQ(game::storedProgress(), 12);
    EXPECT_EQ(game::storedStars(*world->store, 4), 1);
    EXPECT_EQ(game::totalStoredStars(*world->store), 1);
}

}  // namespace
}  // namespace kitchentest
