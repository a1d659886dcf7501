// The serving check, driven directly: a voice per delivered item; a completed order
// counts, pays, sends two coins to the counter and hides that place's customer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "tests/game/KitchenFixture.h"

namespace kitchentest {
namespace {

class ServingTest : public KitchenTest, public ::testing::WithParamInterface<int> {
protected:
    // Coins are recognised by draw order 10 and a scale below 0.61, as nothing else marks them
    // here. If the kitchen changes either for its coins, this stops finding them.
    std::vector<engine::Node*> coinsInFlight() const {
        std::vector<engine::Node*> out;
        for (const auto& child : kitchen->getChildren())
            if (child->getLocalZOrder() == 10 && child->getScale() < 0.61f) out.push_back(child.get());
        return out;
    }
    // The order must not be empty. The item leaves the scene first, then the list, and the check
    // then sees the shortened list: an empty one means the order is complete.
    void deliverFirst(int place) {
        auto& items = orderItems(place);
        items.front()->removeFromParent();
        items.erase(items.begin());
        kitchen->CheckPlayerStatus(items);
    }
};

TEST_P(ServingTest, TheLastItemOfAnOrderCompletesItAtThatPlaceOnly) {
    const int place = GetParam();
    start(1);
    waitForCustomers();
    setOrder(place, {1, 14});

    deliverFirst(place);
    EXPECT_EQ(world->audio.countPrefix("sound/child/"), 1);
    EXPECT_EQ(kitchen->servedCustomerCount, 0);
    EXPECT_TRUE(customer(place)->isVisible());

    deliverFirst(place);
    EXPECT_EQ(world->audio.countPrefix("sound/child/"), 2);
    EXPECT_EQ(kitchen->servedCustomerCount, 1);
    EXPECT_EQ(sounds("sound/small_decorative_bell_ring_version_4.mp3"), 1);
    // The reward is 30 plus a remainder of 70, hence 30 to 99.
    EXPECT_GE(kitchen->coins, 30);
    EXPECT_LE(kitchen->coins, 99);
    for (int other = 1; other <= 3; ++other)
        EXPECT_EQ(customer(other)->isVisible(), other != place) << "place " << other;
    EXPECT_EQ(coinsInFlight().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Places, ServingTest, ::testing::Values(1, 2, 3),
                         [](const auto& tc) { return "Place" + std::to_string(tc.param); });

// A delivery draws the voice first; a completed order then draws its coins.
class ServingDrawTest : public ServingTest {};

TEST_P(ServingDrawTest, TheVoiceIsDrawnBeforeTheCoins) {
    const long seed = GetParam();
    // The expected draws come from the C library's generator, so the test relies on Rand48 giving
    // the same sequence for the same seed.
    srand48(seed);
    const long voice = lrand48(), reward = lrand48();
    start(1);
    waitForCustomers();
    setOrder(2, {14});
    // Seeded only now, because random numbers drawn during the start or the wait for customers
    // would use up the two expected ones.
    engine::Rand48::seed(seed);
    deliverFirst(2);
    EXPECT_EQ(world->audio.count("sound/child/" + std::to_string(1 + voice % 7) + ".mp3"), 1);
    // For draws of 100 and 100 the voice would be file 3 (1 + 100 % 7) and the reward 60 (30 + 100
    // % 70).
    EXPECT_EQ(kitchen->coins, 30 + reward % 70);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ServingDrawTest, ::testing::Values(1, 77, 1000021),
                         [](const auto& tc) { return "Seed" + std::to_string(tc.param); });

// TEST_F works on this parameterised fixture as long as GetParam is not called.
TEST_F(ServingTest, TheCoinsShrinkInPointEightSecondsAndArriveAPointTwoApart) {
    start(1);
    waitForCustomers();
    setOrder(2, {14});
    // The label sits in the top bar but the coins are children of the kitchen, so its position is
    // converted through world space.
    const engine::Vec2 counter =
        kitchen->convertToNodeSpace(kitchen->topBar->convertToWorldSpace(kitchen->coinLabel->getPosition()));
    const engine::Vec2 target(counter.x - 40, counter.y);
    deliverFirst(2);

    // Both coins must already be at scale 0.3, even the one still under way; only position decides
    // which has arrived.
    auto arrived = [&] {
        int n = 0;
        for (engine::Node* coin : coinsInFlight()) {
            EXPECT_FLOAT_EQ(coin->getScale(), 0.3f);
            if (std::abs(coin->getPositionX() - target.x) < 0.01f && std::abs(coin->getPositionY() - target.y) < 0.01f)
                ++n;
        }
        return n;
    };
    frames(49);  // 0.82 s
    ASSERT_EQ(coinsInFlight().size(), 2u);
    EXPECT_EQ(arrived(), 1);
    frames(12);  // 1.02 s: the first has faded, the second is there
    EXPECT_GE(arrived(), 1);
}

}  // namespace
}  // namespace kitchentest
