// What a level opens: toppings and their padlocks, back plates, fries places, banana
// juice, and the order pool that decides what customers can ask for.
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "game/kitchen/OrderTable.h"
#include "tests/game/KitchenFixture.h"

namespace kitchentest {
namespace {

// Starts kitchens from level records and checks what each record opens. UnlockTest takes real
// level numbers and compares the visible toppings, padlocks, plates and fries places with a table.
// OrderPoolTest instead rewrites the record of level 1 through the callback of start, then
// compares the order pool with the expected ids and checks that the open tray can make each pizza
// in it. One further test follows the second fish through its timed swim.
struct UnlockCase {
    int level;
    std::set<std::string> toppings;  // visible on the tray
    // True means the plate is shown, whereas for the locks below true means still closed.
    bool roundPlate2, heartPlate2;
    bool friesLock2, friesLock3, bananaLock;  // shown
};
// GoogleTest finds this overload by the argument's type and uses it to name the case in a failure,
// instead of dumping the struct's bytes.
void PrintTo(const UnlockCase& c, std::ostream* os) {
    *os << "level " << c.level;
}

// The toppings open in each row of the table; basicPlus copies this set and adds the unlocked
// ones.
const std::set<std::string> kBasic = {"leave", "chicken", "pineApple", "chilly"};
std::set<std::string> basicPlus(std::initializer_list<const char*> more) {
    std::set<std::string> s = kBasic;
    s.insert(more.begin(), more.end());
    return s;
}

class UnlockTest : public KitchenTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(UnlockTest, TheLevelRecordOpensItsStations) {
    const UnlockCase& c = GetParam();
    start(c.level);
    // Pairs each padlock with the topping it covers. The four basic toppings have none, so they do
    // not appear here.
    const std::vector<std::pair<engine::Sprite*, const char*>> padlocks = {
        {kitchen->amlaLock, "amla"},     {kitchen->onionLock, "onion"},     {kitchen->mushroomLock, "mushroom"},
        {kitchen->tomatoLock, "tomato"}, {kitchen->seaFoodLock, "seaFood"}, {kitchen->candyLock, "candy"},
    };
    // Goes through all toppings, not just the expected ones, so one that opens too early fails as
    // well.
    for (int i = 0; i < game::orders::kToppingCount; ++i) {
        const std::string name = game::orders::ingredientName(i);
        EXPECT_EQ(tray(name)->isVisible(), c.toppings.count(name) == 1) << name;
    }
    for (const auto& [lock, covers] : padlocks)
        EXPECT_EQ(lock->isVisible(), !tray(covers)->isVisible()) << "padlock over " << covers;
    EXPECT_TRUE(tray("cheez")->isVisible());
    EXPECT_TRUE(tray("ketchup")->isVisible());
    EXPECT_TRUE(kitchen->roundPlate1->isVisible());
    EXPECT_TRUE(kitchen->heartPlate1->isVisible());
    EXPECT_EQ(kitchen->roundPlate2->isVisible(), c.roundPlate2);
    EXPECT_EQ(kitchen->heartPlate2->isVisible(), c.heartPlate2);
    EXPECT_EQ(kitchen->friesLock2->isVisible(), c.friesLock2);
    EXPECT_EQ(kitchen->friesLock3->isVisible(), c.friesLock3);
    EXPECT_EQ(kitchen->bananaJuiceButton->getChildByName(names::kBananaJuiceLock)->isVisible(), c.bananaLock);
    EXPECT_TRUE(kitchen->bananaJuiceGlass->isVisible()) << "the banana glass is placed even while locked";
}

// The second plates do not simply add up: level 14 shows only the second round plate, level 15
// only the second heart plate, and level 25 both. The fries places open one by one, the second by
// level 6 and the third by level 35.
INSTANTIATE_TEST_SUITE_P(
    Levels, UnlockTest,
    ::testing::Values(
        UnlockCase{1, kBasic, false, false, true, true, true},
        UnlockCase{6, basicPlus({"amla"}), false, false, false, true, true},
        UnlockCase{9, basicPlus({"amla", "onion"}), false, false, false, true, true},
        UnlockCase{14, basicPlus({"amla", "onion", "mushroom"}), true, false, false, true, true},
        UnlockCase{15, basicPlus({"amla", "onion", "mushroom"}), false, true, false, true, true},
        UnlockCase{25, basicPlus({"amla", "onion", "mushroom", "tomato"}), true, true, false, true, false},
        UnlockCase{30, basicPlus({"amla", "onion", "mushroom", "tomato", "seaFood"}), true, true, false, true, false},
        UnlockCase{35, basicPlus({"amla", "onion", "mushroom", "tomato", "seaFood"}), true, true, false, false, false},
        UnlockCase{40, basicPlus({"amla", "onion", "mushroom", "tomato", "seaFood", "candy"}), true, true, false, false,
                   false}),
    [](const auto& tc) { return "Level" + std::to_string(tc.param.level); });

class StationsTest : public KitchenTest {};

TEST_F(StationsTest, TheSecondFishTurnsAtTheFarEndAndRestsThreeSecondsBeforeTurningBack) {
    start(1);
    const engine::Sprite* fish = kitchen->fish2;
    EXPECT_TRUE(fish->isFlippedX());
    wait(9.9);
    EXPECT_TRUE(fish->isFlippedX());
    wait(0.2);  // the first 10 s swim is over
    EXPECT_FALSE(fish->isFlippedX());
    // About 20.1 s in: the swim back ended at 20 s, and the rest runs until 23 s. The checks at
    // 22.9 s and 23.1 s below sit on either side of that turn.
    wait(10.0);  // back home, resting
    EXPECT_FLOAT_EQ(fish->getPositionX(), 974.398f);
    EXPECT_FALSE(fish->isFlippedX());
    wait(2.8);
    EXPECT_FALSE(fish->isFlippedX());
    wait(0.2);
    EXPECT_TRUE(fish->isFlippedX());
}

struct PoolCase {
    const char* name;
    bool banana;
    int toppings;
    std::vector<int> ids;
};
void PrintTo(const PoolCase& c, std::ostream* os) {
    *os << c.name;
}

class OrderPoolTest : public KitchenTest, public ::testing::WithParamInterface<PoolCase> {};

// The ids are compared as a list, so a duplicate or a wrong order fails just like a missing id.
TEST_P(OrderPoolTest, HoldsOneTemplatePerOrderableIdInIdOrder) {
    const PoolCase& c = GetParam();
    start(1, [&](game::LevelInfo& level) {
        level.setIsBananaJuiceUnLock(c.banana);
        level.setNumOfUnlockPizaIngredient(c.toppings);
    });
    std::vector<int> ids;
    for (const auto& item : kitchen->orderPool) {
        ids.push_back(item->getTag());
        EXPECT_EQ(item->getTexturePath(), "playing scene/demands/" + std::to_string(item->getTag()) + ".png");
        EXPECT_EQ(item->getParent(), nullptr) << "pool sprites are templates, never shown";
    }
    EXPECT_EQ(ids, c.ids);
    // Every pizza a customer may order can be made from the open tray.
    for (int id : ids) {
        // Ids 1 to 3 and the fries are not pizzas and have no topping to look up.
        if (id < 4 || id == game::orders::kFries) continue;
        // Two runs of pizza ids share the same topping indexes: 4 to 13 and 15 to 24 both give 0
        // to 9. Orders 10 and 21, for example, both need topping 6.
        const int topping = id < 15 ? id - 4 : id - 15;
        EXPECT_TRUE(tray(game::orders::ingredientName(topping))->isVisible()) << "order " << id;
    }
}

// Each extra topping adds two ids, one per run of pizzas: the first adds 10 and 21, the fifth 9
// and 20, the sixth 8 and 19. Id 3 depends on the banana flag alone, and a count of 7 opens no
// more than 6 does.
INSTANTIATE_TEST_SUITE_P(
    Records, OrderPoolTest,
    ::testing::Values(
        PoolCase{"NothingExtra", false, 0, {1, 2, 4, 5, 6, 7, 14, 15, 16, 17, 18}},
        PoolCase{"BananaAndAmla", true, 1, {1, 2, 3, 4, 5, 6, 7, 10, 14, 15, 16, 17, 18, 21}},
        PoolCase{"FourToppings", false, 4, {1, 2, 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 24}},
        PoolCase{"FiveToppingsOpenSeaFoodBeforeCandy", false, 5, {1,  2,  4,  5,  6,  7,  9,  10, 11, 12, 13,
                                                                  14, 15, 16, 17, 18, 20, 21, 22, 23, 24}},
        PoolCase{"Everything", true, 6, {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12,
                                         13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
        PoolCase{"MoreThanSixOpensEverything", false, 7, {1,  2,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                                          14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}}),
    [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
}  // namespace kitchentest
