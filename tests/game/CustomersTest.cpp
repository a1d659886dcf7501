// Customers: when they come, how they walk in, what they order, and how many a level
// brings.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>

#include "game/levels/SelectionScene.h"
#include "game/screens/LoadingScene.h"
#include "tests/game/KitchenFixture.h"

namespace kitchentest {
namespace {

class CustomersTest : public KitchenTest {};

TEST_F(CustomersTest, TheFirstThreeArriveAtHalfSecondSteps) {
    start(1);
    std::array<double, 3> created{-1, -1, -1}, grown{-1, -1, -1};
    std::array<float, 3> entryX{};
    while (world->engine.time() < 4.5) {
        const double before = world->engine.time();
        frames(1);
        for (int place = 1; place <= 3; ++place) {
            const size_t i = static_cast<size_t>(place - 1);
            engine::Sprite* c = customer(place);
            if (!c) continue;
            if (created[i] < 0) {
                created[i] = before;
                entryX[i] = c->getPositionX();
            }
            if (grown[i] < 0 && bubble(place)->getScale() > 0) grown[i] = before;
            if (c->getLocalZOrder() == 1) {
                EXPECT_FLOAT_EQ(c->getPositionX(), static_cast<float>(layout::kCounterStopX[i])) << "place " << place;
            }
        }
    }
    for (int place = 1; place <= 3; ++place) {
        const size_t i = static_cast<size_t>(place - 1);
        const double due = 0.5 + (place - 1);
        EXPECT_NEAR(created[i], due, 1.0 / 60 + 1e-9) << "place " << place;
        EXPECT_GE(grown[i], created[i] + 1.0 - 1.0 / 60 - 1e-9) << "the bubble shows only after the 1 s walk";
        EXPECT_TRUE(entryX[i] == static_cast<float>(layout::kEnterLeftX) ||
                    entryX[i] == static_cast<float>(layout::kEnterRightX))
            << entryX[i];
        EXPECT_EQ(customer(place)->getLocalZOrder(), 1);
        EXPECT_FLOAT_EQ(bubble(place)->getScale(), marks::kBubble);
    }
    EXPECT_EQ(sounds("sound/customer served - 3.mp3"), 3);
}

TEST_F(CustomersTest, AnOrderHasOneToThreePoolItemsStackedInTheBubble) {
    start(25);
    std::set<int> pool;
    for (const auto& item : kitchen->orderPool)
        pool.insert(item->getTag());
    // Several customers at each place, each from a new wall-clock second.
    for (int round = 0; round < 8; ++round) {
        world->wallStart += 1;
        for (int place = 1; place <= 3; ++place) {
            if (place == 1) kitchen->createCustomer1();
            if (place == 2) kitchen->createCustomer2();
            if (place == 3) kitchen->createCustomer3();
            const auto& items = orderItems(place);
            ASSERT_GE(items.size(), 1u);
            ASSERT_LE(items.size(), 3u);
            const engine::Size bubbleSize = bubble(place)->getContentSize();
            // The balloon is drawn for the order's length, in a picture of one size.
            const char* const kBubbles[] = {"playing scene/demands/grid1.png", "playing scene/demands/grid2.png",
                                            "playing scene/demands/grid.png"};
            const auto* picture = dynamic_cast<const engine::Sprite*>(bubble(place));
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->getTexturePath(), kBubbles[items.size() - 1]);
            EXPECT_EQ(bubbleSize.width, 100);
            EXPECT_EQ(bubbleSize.height, 156);
            constexpr std::array<float, 3> kRows = {5.0f / 6, 0.5f, 1.0f / 6};
            for (size_t k = 0; k < items.size(); ++k) {
                EXPECT_EQ(pool.count(items[k]->getTag()), 1u) << items[k]->getTag();
                EXPECT_EQ(items[k]->getParent(), bubble(place));
                EXPECT_FLOAT_EQ(items[k]->getPositionX(), bubbleSize.width / 2 + 14);
                EXPECT_FLOAT_EQ(items[k]->getPositionY(), bubbleSize.height * kRows[k]);
            }
        }
    }
}

// Two customers of one look at the counter are dressed apart by their places: the second
// and third places lay other clothes over the body, as the body's last child, so the
// children the rules name keep their places.
TEST_F(CustomersTest, TheSecondAndThirdPlacesDressTheirCustomersInOtherClothes) {
    start(25);
    for (int round = 0; round < 4; ++round) {
        world->wallStart += 1;
        kitchen->createCustomer1();
        kitchen->createCustomer2();
        kitchen->createCustomer3();
        for (int place = 1; place <= 3; ++place) {
            const auto* body = dynamic_cast<const engine::Sprite*>(customer(place));
            ASSERT_NE(body, nullptr);
            const engine::Node* outfit = body->getChildByName("outfit");
            if (place == 1) {
                EXPECT_EQ(outfit, nullptr);
                continue;
            }
            ASSERT_NE(outfit, nullptr) << "place " << place;
            const std::string folder = body->getTexturePath().substr(0, body->getTexturePath().rfind('/') + 1);
            EXPECT_EQ(dynamic_cast<const engine::Sprite*>(outfit)->getTexturePath(),
                      folder + "outfit" + std::to_string(place) + ".png");
            EXPECT_EQ(body->getChildren().back().get(), outfit);
            EXPECT_EQ(outfit->getContentSize().width, body->getContentSize().width);
            EXPECT_EQ(outfit->getContentSize().height, body->getContentSize().height);
        }
    }
}

// The kitchen's generator is seeded from the wall clock once, when the level is built; every
// customer then draws on from it: the look, the two sad-face delays and the item count, in
// that order, and the walk-in draws the side. Customers made within one second (here two in
// the same frame, as when two orders are completed together) therefore differ as any two
// customers do. The expected values come from the same POSIX generator.
struct Draws {
    long look, sadHidden, sadShown, count, side;
};
Draws nextDraws() {
    Draws d{};
    d.look = lrand48();
    d.sadHidden = lrand48();
    d.sadShown = lrand48();
    d.count = lrand48();
    d.side = lrand48();
    return d;
}

class DrawOrderTest : public KitchenTest, public ::testing::WithParamInterface<int64_t> {};

TEST_P(DrawOrderTest, CustomersDrawOnFromTheOneSeedTheLevelTookWhenItWasBuilt) {
    const int64_t wall = GetParam();
    world->wallStart = wall - static_cast<int64_t>(world->engine.time());
    srand48(static_cast<long>(wall));
    for (int first = 0; first < 3; ++first)
        nextDraws();  // the three first customers
    const std::array<Draws, 2> expected = {nextDraws(), nextDraws()};

    start(1);
    waitForCustomers();
    world->wallStart += 1000;  // the clock no longer matters
    kitchen->createCustomer1();
    kitchen->createCustomer2();
    for (int place = 1; place <= 2; ++place) {
        const Draws& d = expected[static_cast<size_t>(place - 1)];
        const int character = 1 + static_cast<int>(d.look % 10);
        const std::string folder = "playing scene/characters/" + std::to_string(character) + "/";
        EXPECT_EQ(customer(place)->getTexturePath(), folder + "character" + std::to_string(character) + ".png")
            << "place " << place;
        EXPECT_EQ(orderItems(place).size(), static_cast<size_t>(1 + d.count % 3)) << "place " << place;
        EXPECT_FLOAT_EQ(customer(place)->getPositionX(),
                        static_cast<float>(d.side % 2 == 0 ? layout::kEnterLeftX : layout::kEnterRightX))
            << "place " << place;
    }

    // The second customer's sad face is faded out for d1 seconds, then shown for d2.
    const Draws& d = expected[1];
    const double d1 = 10 + static_cast<double>(d.sadHidden % 9), d2 = 10 + static_cast<double>(d.sadShown % 9);
    const engine::Node* sad = kitchen->customer2->getChildByName(names::kSadFace);
    wait(d1 - 0.1);
    EXPECT_EQ(sad->getOpacity(), 0);
    wait(0.2);
    EXPECT_EQ(sad->getOpacity(), 255);
    wait(d2 - 0.2);
    EXPECT_EQ(sad->getOpacity(), 255);
    wait(0.2);
    EXPECT_EQ(sad->getOpacity(), 0);
}

INSTANTIATE_TEST_SUITE_P(WallClocks, DrawOrderTest,
                         ::testing::Values<int64_t>(1000021, 1000100, 1700000123, 1234567, 4102444800),
                         [](const auto& tc) { return "At" + std::to_string(tc.param); });

class ReplacementTest : public KitchenTest, public ::testing::WithParamInterface<int> {};

TEST_P(ReplacementTest, ACompletedOrderBringsANewCustomerWhileThreeMoreAreNeeded) {
    const int needed = GetParam();
    start(1, [&](game::LevelInfo& level) {
        level.setNumOfCustomer(needed);
        level.setLevelTime(1000);
    });
    std::array<uint64_t, 3> seen{};
    std::set<uint64_t> everyone;
    int replacements = 0;
    while (kitchen->servedCustomerCount < needed && world->engine.time() < 200) {
        frames(1);
        for (int place = 1; place <= 3 && kitchen->servedCustomerCount < needed; ++place) {
            engine::Sprite* c = customer(place);
            if (!c) continue;
            const size_t i = static_cast<size_t>(place - 1);
            if (seen[i] != 0 && seen[i] != c->id()) ++replacements;
            seen[i] = c->id();
            everyone.insert(c->id());
            if (c->isVisible() && c->getLocalZOrder() == 1 && !orderItems(place).empty()) serveWholeOrder(place);
        }
    }
    ASSERT_EQ(kitchen->servedCustomerCount, needed);
    EXPECT_EQ(replacements, std::max(0, needed - 3));
    if (needed >= 3) {
        EXPECT_EQ(static_cast<int>(everyone.size()), needed);
    }
    EXPECT_GE(kitchen->coins, 30 * needed);
    EXPECT_LE(kitchen->coins, 99 * needed);
    EXPECT_EQ(kitchen->servedCustomerLabel->getString(), std::to_string(needed));
    EXPECT_EQ(kitchen->coinLabel->getString(), std::to_string(kitchen->coins));

    // A further completed order (an array of no place) counts but neither shows nor pays.
    const int coins = kitchen->coins;
    game::PlayingScene::SpriteArray nobody;
    kitchen->CheckPlayerStatus(nobody);
    EXPECT_EQ(kitchen->servedCustomerLabel->getString(), std::to_string(needed));
    EXPECT_EQ(kitchen->coins, coins);

    wait(0.6);
    EXPECT_EQ(game::LoadingScene::sceneNum, 2);
}

INSTANTIATE_TEST_SUITE_P(Counts, ReplacementTest, ::testing::Values(1, 2, 3, 4, 5, 9),
                         [](const auto& tc) { return "Customers" + std::to_string(tc.param); });

}  // namespace
}  // namespace kitchentest
