// The kitchen items: their creators and their flags' starting values.
#include <gtest/gtest.h>

#include "game/kitchen/items/JuiceGlass.h"
#include "game/kitchen/items/Oven.h"
#include "game/kitchen/items/Pizza.h"
#include "game/kitchen/items/Plate.h"
#include "tests/game/KitchenFixture.h"

namespace kitchentest {
namespace {

// GoogleTest builds a new fixture object for each test, so every test gets its own World and no
// loaded picture carries over from the one before.
class ItemsTest : public ::testing::Test {
protected:
    // Must exist before a creator is called: its constructor sets the asset root and the texture
    // source that picture loading needs.
    World world;
};

TEST_F(ItemsTest, CreatorsLoadTheFileEvenWithNoFrameOfThatName) {
    // Proves the premise first. With no frame registered under this name, a plate that is not null
    // below can only have come from the picture file.
    ASSERT_EQ(world.engine.assets().spriteFrame("playing scene/roundPlate1.png"), nullptr);
    auto plate = game::Plate::createWithSpriteFrameName("playing scene/roundPlate1.png");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plate->getTexturePath(), "playing scene/roundPlate1.png");
    EXPECT_GT(plate->getContentSize().width, 0);
}

TEST_F(ItemsTest, FreshItemsStartWithTheirDefaults) {
    auto pizza = game::Pizza::createPizza("playing scene/pizza/round/bread.png");
    auto plate = game::Plate::createWithSpriteFrameName("playing scene/roundPlate1.png");
    auto oven = game::Oven::createWithSpriteFrameName("playing scene/oven/oven.png");
    auto glass = game::JuiceGlass::createWithSpriteFrameName("playing scene/juiceMachine/glass.png");
    ASSERT_TRUE(pizza && plate && oven && glass);

    // One check covers eleven flags: a single set flag makes the whole expression true and fails
    // it.
    EXPECT_FALSE(pizza->getIsContainedKetchup() || pizza->getIsContainedCheez() || pizza->getIsContainedIngredient() ||
                 pizza->getIsBaked() || pizza->getIsBaking() || pizza->getIsHeartType() || pizza->getIsRoundType() ||
                 pizza->isInOvenPart1 || pizza->isInOvenPart2 || pizza->isOnFrontPlate || pizza->isOnBackPlate);
    EXPECT_TRUE(plate->getIsEmpty());
    EXPECT_TRUE(oven->getIsPart1Free());
    EXPECT_TRUE(oven->getIsPart2Free());
    // A fresh glass counts as filled yet cannot be dragged, so being filled is not by itself
    // enough to lift it.
    EXPECT_TRUE(glass->getIsFilled());
    EXPECT_FALSE(glass->getCanDrag());
    EXPECT_FALSE(glass->isFillStarted);
}

TEST_F(ItemsTest, CreatorsGiveNullForAMissingFile) {
    // A missing picture gives null, not an item without a texture, so callers can rely on testing
    // the pointer.
    EXPECT_EQ(game::Pizza::createPizza("playing scene/pizza/round/no-such.png"), nullptr);
    EXPECT_EQ(game::Plate::createWithSpriteFrameName("playing scene/no-such-plate.png"), nullptr);
    EXPECT_EQ(game::Oven::createWithSpriteFrameName("playing scene/oven/no-such.png"), nullptr);
    EXPECT_EQ(game::JuiceGlass::createWithSpriteFrameName("no-such-glass.png"), nullptr);
}

}  // namespace
}  // namespace kitchentest
