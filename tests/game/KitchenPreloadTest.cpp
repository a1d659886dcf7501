// The kitchen decodes every picture it can show while it is built, never during play.
#include <algorithm>
#include <filesystem>

#include "game/kitchen/KitchenPreload.h"
#include "game/kitchen/OrderTable.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/LevelTable.h"
#include "tests/game/CountingTextureSource.h"
#include "tests/game/KitchenFixture.h"

namespace kitchentest {
namespace {

using engine::Vec2;

// Plays the kitchen with a counting texture source in place of the display's own and expects no
// picture to be decoded after the level has been built. The source is swapped only once start()
// has returned, so building is not counted, and it is swapped back before the local counter goes
// out of scope. One test plays the last level broadly, another bakes one pizza of each shape on
// every level, and a third compares the preload list with the asset folder and the level's open
// toppings and orders. The text test watches the label raster count in the same before-and-after
// way.
class KitchenPreloadTest : public KitchenTest {};

TEST_F(KitchenPreloadTest, PlayingEveryStationAndManyCustomersDecodesNothing) {
    start(45);
    // This has to come after start(): pictures decoded while the kitchen is built are expected,
    // and counting them would fail the test.
    CountingTextureSource counting(world->display->textureSource());
    world->engine.assets().setTextureSource(&counting);
    waitForCustomers();

    const Vec2 bin = fingerFor(centre(kitchen->dustbin->getChildByName("dustBinCap")));
    for (bool heart : {false, true}) {
        for (int topping = 0; topping < game::orders::kToppingCount; ++topping) {
            game::Pizza* pizza = bakedPizza(heart, game::orders::ingredientName(topping));
            // ASSERT_NE leaves the test here, because centre() in the next line needs a real
            // pizza.
            ASSERT_NE(pizza, nullptr);
            drag(centre(pizza), bin);
        }
    }
    for (int k = 1; k <= 3; ++k)
        fullGlass(k);
    tap(centre(kitchen->grill));
    wait(1.6);
    // Customers of many looks: each second of the wall clock picks one.
    for (int round = 0; round < 12; ++round) {
        // Twelve rounds over three places ask for 36 orders.
        for (int place = 1; place <= 3; ++place)
            serveWholeOrder(place);
        wait(2.3);
    }
    // The engine was given a pointer to the local counter, so the display's source goes back in
    // before the counter is destroyed.
    world->engine.assets().setTextureSource(&world->display->textureSource());
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // called on an empty list.
    EXPECT_TRUE(counting.decoded.empty())
        << counting.decoded.size() << " pictures decoded during play, the first '" << counting.decoded.front() << "'";
}

TEST_F(KitchenPreloadTest, ServingRasterisesNoTextTheCountersComeFromTheGlyphAtlas) {
    start(45);
    waitForCustomers();
    // Read after the customers have come, so text rasterised for the build and for their arrival
    // is already in the number.
    const long rasterisedBefore = engine::Label::totalRasterCount();
    for (int round = 0; round < 4; ++round) {
        for (int place = 1; place <= 3; ++place)
            serveWholeOrder(place);
        wait(2.3);
    }
    // Four rounds at three places can serve 12. At least 10 are needed to give the counter two
    // digits, which the width check at the end relies on.
    ASSERT_GE(kitchen->servedCustomerCount, 10);
    EXPECT_EQ(engine::Label::totalRasterCount(), rasterisedBefore);
    // Without these two checks, labels that were never updated would also leave the raster count
    // unchanged.
    EXPECT_EQ(kitchen->servedCustomerLabel->getString(), std::to_string(kitchen->servedCustomerCount));
    EXPECT_EQ(kitchen->coinLabel->getString(), std::to_string(kitchen->coins));
    EXPECT_TRUE(kitchen->servedCustomerLabel->usesGlyphAtlas());
    EXPECT_TRUE(kitchen->coinLabel->usesGlyphAtlas());
    // Two digits are wider than one: the size follows the text.
    EXPECT_GT(kitchen->servedCustomerLabel->getContentSize().width, 15);
}

class KitchenPicturesTest : public ::testing::TestWithParam<int> {};

TEST_P(KitchenPicturesTest, EveryListedPictureExistsAndTheOpenShapesAndToppingsAreListed) {
    game::fillLevel(GetParam(), 20.0f);
    const game::LevelInfo& level = game::currentLevel();
    const std::vector<std::string> paths = game::kitchenPictures(level);
    for (const std::string& path : paths)
        EXPECT_TRUE(std::filesystem::exists(std::string(OVL_ASSET_DIR) + "/" + path)) << path;
    auto listed = [&](const std::string& p) { return std::find(paths.begin(), paths.end(), p) != paths.end(); };
    for (int t = 0; t < game::orders::kToppingCount; ++t) {
        const std::string n = std::to_string(t + 1) + ".png";
        // The comparisons below work both ways: an open topping must be listed, and a closed one
        // must not be. Toppings count from 0 but files from 1, so topping 0 is 1.png.
        const bool open = game::orders::isToppingOpen(t, level.getNumOfUnlockPizaIngredient());
        // Both shapes on every level: a front plate of each is always there.
        for (const char* shape : {"round", "heart"}) {
            EXPECT_EQ(listed(std::string("playing scene/pizza/") + shape + "/layer/" + n), open) << shape << n;
            EXPECT_EQ(listed(std::string("playing scene/pizza/") + shape + "/pizza/" + n), open) << shape << n;
        }
    }
    for (int id = game::orders::kFirstOrderId; id <= game::orders::kLastOrderId; ++id)
        EXPECT_EQ(listed("playing scene/demands/" + std::to_string(id) + ".png"),
                  game::orders::isInOrderPool(id, level));
}

// Range leaves out its end value, so the + 1 brings in the last level.
INSTANTIATE_TEST_SUITE_P(Levels, KitchenPicturesTest, ::testing::Range(1, game::kLevelCount + 1));

// On every level the first pizza of each shape, from the bread button to the baked picture,
// decodes nothing: every picture it shows was decoded while the kitchen was built.
class FirstBakeTest : public KitchenTest, public ::testing::WithParamInterface<int> {};

// The topping a level opened last (the one least likely to have been seen before).
int newestTopping(const game::LevelInfo& level) {
    // Stays 0 when no topping is open.
    int newest = 0;
    // The array runs in unlock order, so each open topping overwrites an earlier one and the last
    // to stay is the newest.
    for (int topping : layout::kToppingUnlockOrder)
        if (game::orders::isToppingOpen(topping, level.getNumOfUnlockPizaIngredient())) newest = topping;
    return newest;
}

TEST_P(FirstBakeTest, DecodesNoPictureForEitherShape) {
    start(GetParam());
    CountingTextureSource counting(world->display->textureSource());
    world->engine.assets().setTextureSource(&counting);
    const Vec2 bin = fingerFor(centre(kitchen->dustbin->getChildByName("dustBinCap")));
    // The first value says whether the pizza is a heart: a round one gets the newest topping, a
    // heart gets topping 0.
    const std::pair<bool, int> bakes[] = {{false, newestTopping(game::currentLevel())}, {true, 0}};
    for (const auto& [heart, topping] : bakes) {
        game::Pizza* pizza = bakedPizza(heart, game::orders::ingredientName(topping));
        ASSERT_NE(pizza, nullptr);
        drag(centre(pizza), bin);
    }
    world->engine.assets().setTextureSource(&world->display->textureSource());
    EXPECT_TRUE(counting.decoded.empty())
        << "level " << GetParam() << ": " << counting.decoded.size() << " pictures decoded during play, the first '"
        << (counting.decoded.empty() ? "" : counting.decoded.front()) << "'";
}

INSTANTIATE_TEST_SUITE_P(Levels, FirstBakeTest, ::testing::Range(1, game::kLevelCount + 1));

}  // namespace
}  // namespace kitchentest
