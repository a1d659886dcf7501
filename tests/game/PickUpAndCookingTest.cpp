// The began phase (station buttons and lifting) and the timed processes it starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "game/kitchen/items/Pizza.h"
#include "tests/game/KitchenFixture.h"

namespace kitchentest {
namespace {

using engine::Vec2;

// A release point away from the trays, so that letting go there does not count as a drop on one of
// them.
constexpr Vec2 kNowhere{480, 600};

class PickUpTest : public KitchenTest {
protected:
    // Each kind of item has its own held pointer, so an empty hand means that all six are null.
    bool nothingHeld() const {
        return !kitchen->draggedTopping && !kitchen->draggedCheese && !kitchen->draggedKetchupBrush &&
               !kitchen->draggedFries && !kitchen->draggedGlass && !kitchen->draggedPizza;
    }
    engine::Node* smoke() const { return kitchen->grill->getChildByName(names::kGrillSmoke); }
};

TEST_F(PickUpTest, ATouchOnNothingChangesNothingAndIsClaimed) {
    start(1);
    // The handler claims a touch even when it hits nothing, so the result of down() does not tell
    // whether something was picked up.
    EXPECT_TRUE(down({480, 470}));
    up({480, 470});
    EXPECT_TRUE(nothingHeld());
    EXPECT_TRUE(kitchen->pizzas.empty());
    EXPECT_TRUE(world->audio.effects.empty());
}

struct JuiceCase {
    int level;
    int glass;  // 1 banana, 2 orange, 3 strawberry
    bool fills;
};
void PrintTo(const JuiceCase& c, std::ostream* os) {
    *os << "level " << c.level << " glass " << c.glass;
}

class JuiceButtonTest : public PickUpTest, public ::testing::WithParamInterface<JuiceCase> {};

TEST_P(JuiceButtonTest, AButtonFillsItsGlassInThreePointFourSeconds) {
    const JuiceCase& c = GetParam();
    start(c.level);
    engine::Sprite* button = kitchen->juiceButtonAt(c.glass);
    game::JuiceGlass* glass = kitchen->glassAt(c.glass);
    tap(centre(button));
    // The locked banana glass on level 1 must neither start filling nor make the pouring sound.
    // The checks after the early return apply to unlocked glasses only.
    EXPECT_EQ(glass->isFillStarted, c.fills);
    EXPECT_EQ(sounds("sound/pour_water_into_glass.mp3"), c.fills ? 1 : 0);
    if (!c.fills) return;
    EXPECT_TRUE(glass->getChildByName(names::kGlassFill)->isVisible());

    // While filling: the glass stays put and the button does nothing.
    tap(centre(glass));
    EXPECT_EQ(kitchen->draggedGlass, nullptr);
    tap(centre(button));
    // The count stays at the one clink of the first press, which shows that the second press was
    // ignored.
    EXPECT_EQ(sounds("sound/bottles_clinking_together.mp3"), 1);

    // The two waits bracket the end of the fill: 198 frames is short of 3.4 s (204 frames), and
    // nine more make 207, just past it.
    wait(3.3);
    EXPECT_FALSE(glass->getIsFilled());
    wait(0.15);
    EXPECT_TRUE(glass->getIsFilled());
    EXPECT_TRUE(glass->getCanDrag());
    EXPECT_EQ(sounds("sound/right item served.wav"), 1);
    engine::Sprite* lamp = kitchen->juiceLightAt(c.glass);
    EXPECT_EQ(lamp->getOpacity(), 255);
    // The lamp is lit when the fill ends, then flashes; this wait outlasts the flashes so that its
    // final state can be read.
    wait(1.6);
    EXPECT_EQ(lamp->getOpacity(), 0) << "the lamp ends dark";

    // Full: lifted just above the finger, in front of everything; the button stays idle.
    const Vec2 p = centre(glass);
    down(p);
    EXPECT_EQ(kitchen->draggedGlass, glass);
    // A held item sits 15 units above the finger, the same offset that fingerFor() takes away.
    EXPECT_EQ(glass->getPosition(), Vec2(p.x, p.y + 15));
    EXPECT_EQ(glass->getLocalZOrder(), 10);
    // Releasing at the pick-up point sends the glass home, so the press that follows meets a full
    // glass in its place.
    up(p);
    tap(centre(button));
    EXPECT_EQ(sounds("sound/bottles_clinking_together.mp3"), 1) << "a full glass at home is not refilled";
}

INSTANTIATE_TEST_SUITE_P(Glasses, JuiceButtonTest,
                         ::testing::Values(JuiceCase{1, 1, false}, JuiceCase{25, 1, true}, JuiceCase{1, 2, true},
                                           JuiceCase{1, 3, true}),
                         [](const auto& tc) {
                             return "Level" + std::to_string(tc.param.level) + "Glass" + std::to_string(tc.param.glass);
                         });

TEST_F(PickUpTest, TheGrillCooksEachFreeUnlockedPlaceInTurn) {
    start(6);  // two fries places
    const Vec2 grill = centre(kitchen->grill);
    tap(grill);
    EXPECT_TRUE(smoke()->isVisible());
    EXPECT_EQ(sounds("sound/burning item.mp3"), 1);
    tap(grill);
    EXPECT_EQ(sounds("sound/shelf btn.mp3"), 1) << "a busy grill ignores presses, even the sound";

    // The waits add up to 1.45 s and 1.55 s, one on each side of the 1.5 s a batch takes.
    wait(1.45);
    EXPECT_FALSE(kitchen->friesPack1->isVisible());
    wait(0.1);
    EXPECT_TRUE(kitchen->friesPack1->isVisible());
    EXPECT_FALSE(smoke()->isVisible());
    auto* basket = dynamic_cast<engine::Sprite*>(kitchen->grill->getChildByName(names::kFriesBasket));
    EXPECT_EQ(basket->getTexturePath(), "playing scene/fries/cookFries.png");

    tap(grill);
    // The basket still showed the cooked picture from the first batch, so the press has to reset
    // it.
    EXPECT_EQ(basket->getTexturePath(), "playing scene/fries/fries.png") << "every batch starts raw";
    wait(1.6);
    EXPECT_TRUE(kitchen->friesPack2->isVisible());
    EXPECT_EQ(basket->getTexturePath(), "playing scene/fries/cookFries.png");

    // Place 3 is locked: the press is only a sound.
    tap(grill);
    // Three presses were heard: two that started batches and this one. The press on the busy grill
    // made no sound, and only the two batches sizzled.
    EXPECT_EQ(sounds("sound/shelf btn.mp3"), 3);
    EXPECT_EQ(sounds("sound/burning item.mp3"), 2);
    EXPECT_FALSE(smoke()->isVisible());

    const Vec2 pack = centre(kitchen->friesPack2);
    down(pack);
    EXPECT_EQ(kitchen->draggedFries, kitchen->friesPack2);
    // Puts the pack down again where it was lifted, so the test ends with the touch closed.
    up(pack);
}

struct BreadCase {
    int level;
    bool heart;
    bool backPlateOpen;
};
void PrintTo(const BreadCase& c, std::ostream* os) {
    *os << "level " << c.level << (c.heart ? " heart" : " round");
}

class BreadTest : public PickUpTest, public ::testing::WithParamInterface<BreadCase> {};

TEST_P(BreadTest, BasesGoOnTheFrontPlateThenTheOpenBackPlate) {
    const BreadCase& c = GetParam();
    start(c.level);
    engine::Sprite* button = c.heart ? kitchen->heartBreadButton : kitchen->roundBreadButton;
    // Three presses are one more than the two plates of a shape can hold, so at least one press
    // always finds no free plate.
    for (int i = 0; i < 3; ++i)
        tap(centre(button));

    const size_t expected = c.backPlateOpen ? 2 : 1;
    ASSERT_EQ(kitchen->pizzas.size(), expected);
    // The number of sounds equals the number of bases, so a press that makes no base is silent.
    EXPECT_EQ(sounds("sound/shelf btn.mp3"), static_cast<int>(expected));
    const Vec2 frontSpot =
        c.heart ? game::kitchen::at(layout::kFrontHeartSpot) : game::kitchen::at(layout::kFrontRoundSpot);
    const Vec2 backSpot =
        c.heart ? game::kitchen::at(layout::kBackHeartSpot) : game::kitchen::at(layout::kBackRoundSpot);
    for (size_t i = 0; i < expected; ++i) {
        const game::Pizza* p = kitchen->pizzas[i];
        // Bases are appended as they are made and the front plate fills first, so index 1 is the
        // one on the back plate.
        const bool back = i == 1;
        EXPECT_EQ(p->getName(), back ? names::kBackPlatePizza : names::kFrontPlatePizza);
        EXPECT_EQ(p->getPosition(), back ? backSpot : frontSpot);
        // The scale depends on the plate, so a base has to get the scale that belongs to its spot.
        EXPECT_FLOAT_EQ(p->getScale(), back ? marks::kBackBase : marks::kFrontBase);
        EXPECT_EQ(p->getIsHeartType(), c.heart);
        EXPECT_EQ(p->getIsRoundType(), !c.heart);
        EXPECT_EQ(p->isOnBackPlate, back);
        EXPECT_EQ(p->isOnFrontPlate, !back);
        // A base is a child of the kitchen and not of its plate, so its position is in the
        // kitchen's coordinates.
        EXPECT_EQ(p->getParent(), kitchen);
        EXPECT_EQ(p->getLocalZOrder(), 2);
    }
    EXPECT_EQ(kitchen->draggedPizza, nullptr) << "a new base is not lifted";
}

INSTANTIATE_TEST_SUITE_P(Plates, BreadTest,
                         ::testing::Values(BreadCase{1, false, false}, BreadCase{14, false, true},
                                           BreadCase{1, true, false}, BreadCase{15, true, true}),
                         [](const auto& tc) {
                             return std::string(tc.param.heart ? "Heart" : "Round") + "Level" +
                                    std::to_string(tc.param.level);
                         });

struct TrayCase {
    const char* name;
    const char* picture;  // of the held sprite; null when the item is locked
};
void PrintTo(const TrayCase& c, std::ostream* os) {
    *os << c.name;
}

class TrayTest : public PickUpTest, public ::testing::WithParamInterface<TrayCase> {};

TEST_P(TrayTest, AVisibleTrayItemGivesANewHeldSprite) {
    const TrayCase& c = GetParam();
    start(1);
    const Vec2 p = centre(tray(c.name));
    down(p);
    // Toppings, cheese and the ketchup brush are held through separate pointers; this takes the
    // first one set, or null when none is.
    engine::Sprite* held = kitchen->draggedTopping  ? kitchen->draggedTopping
                           : kitchen->draggedCheese ? kitchen->draggedCheese
                                                    : kitchen->draggedKetchupBrush;
    // On a locked item the touch gives no sprite and no pick sound, and nothing further can be
    // checked.
    if (!c.picture) {
        EXPECT_EQ(held, nullptr);
        EXPECT_EQ(sounds("sound/salad btn.mp3"), 0);
        return;
    }
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->getName(), c.name);
    EXPECT_EQ(held->getTexturePath(), c.picture);
    EXPECT_EQ(held->getPosition(), Vec2(p.x, p.y + 15));
    EXPECT_EQ(sounds("sound/salad btn.mp3"), 1);
    EXPECT_TRUE(tray(c.name)->isVisible()) << "the tray is never used up";
    engine::Node* brush = tray("ketchup")->getChildByName(names::kKetchupBrush);
    // The brush is hidden only while ketchup itself is held, because the held sprite stands in for
    // it. Picking up another item must leave it in the bottle.
    EXPECT_EQ(brush->isVisible(), std::string(c.name) != "ketchup") << "the brush leaves the bottle";
    up(p);
    EXPECT_TRUE(nothingHeld());
    EXPECT_TRUE(brush->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Items, TrayTest,
                         ::testing::Values(TrayCase{"leave", "playing scene/tray items/1.png"},
                                           TrayCase{"chilly", "playing scene/tray items/4.png"},
                                           TrayCase{"cheez", "playing scene/tray items/11.png"},
                                           TrayCase{"ketchup", "playing scene/tray items/ketchup/brush1.png"},
                                           TrayCase{"amla", nullptr}),
                         [](const auto& tc) { return std::string(tc.param.name); });

// Where neighbouring tray pictures overlap, one touch takes one item, the one drawn on top
// (the later of the two), with one pick sound.
TEST_F(PickUpTest, ATouchWhereTwoTrayPicturesOverlapTakesTheUpperOneOnly) {
    start(40);  // every topping open
    int overlaps = 0;
    for (size_t lower = 0; lower < kitchen->ingredients.size(); ++lower) {
        // Starting at lower + 1 visits each pair once, and the later item is the one drawn on top.
        for (size_t upper = lower + 1; upper < kitchen->ingredients.size(); ++upper) {
            const engine::Rect a = kitchen->ingredients[lower]->getBoundingBox();
            const engine::Rect b = kitchen->ingredients[upper]->getBoundingBox();
            // The overlap runs from the larger left edge to the smaller right edge: spans 10 to 50
            // and 40 to 90 share 40 to 50, with the middle at 45.
            const float x0 = std::max(a.minX(), b.minX()), x1 = std::min(a.maxX(), b.maxX());
            const float y0 = std::max(a.minY(), b.minY()), y1 = std::min(a.maxY(), b.maxY());
            // Equal edges only touch and share no area, so they do not count as an overlap.
            if (x0 >= x1 || y0 >= y1) continue;
            ++overlaps;
            const Vec2 p((x0 + x1) / 2, (y0 + y1) / 2);
            // The topmost picture there: the last one added that holds the point.
            std::string upperName;
            // A third picture may also cover the point, so the expected item is searched for again
            // instead of taking upper. The loop keeps its last match, which is the topmost.
            for (const auto& item : kitchen->ingredients)
                if (item->getBoundingBox().containsPoint(p)) upperName = item->getName();
            // The count grows from pair to pair, so each touch is compared with the value just
            // before it.
            const int picks = sounds("sound/salad btn.mp3");
            down(p);
            EXPECT_EQ(sounds("sound/salad btn.mp3"), picks + 1)
                << kitchen->ingredients[lower]->getName() << " under " << upperName;
            engine::Sprite* held = kitchen->draggedTopping  ? kitchen->draggedTopping
                                   : kitchen->draggedCheese ? kitchen->draggedCheese
                                                            : kitchen->draggedKetchupBrush;
            ASSERT_NE(held, nullptr);
            EXPECT_EQ(held->getName(), upperName);
            // The held sprite above is only the first pointer found; this count also catches a
            // touch that lifted two kinds at once.
            const int heldCount = (kitchen->draggedTopping ? 1 : 0) + (kitchen->draggedCheese ? 1 : 0) +
                                  (kitchen->draggedKetchupBrush ? 1 : 0);
            EXPECT_EQ(heldCount, 1) << "one touch, one item";
            up(kNowhere);
        }
    }
    // Without this check the test would pass without testing anything if the layout stopped
    // overlapping.
    EXPECT_GT(overlaps, 0) << "no two tray pictures overlap: the case is gone";
}

// The oven's lamp and its ready text are dark from the first frame, flash when a bake
// finishes and end dark.
class OvenSignalTest : public PickUpTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(OvenSignalTest, IsDarkUntilABakeFinishesThenFlashesAndEndsDark) {
    start(1);
    engine::Node* signal = ovenPart(GetParam());
    EXPECT_EQ(signal->getOpacity(), 0) << "dark on the first frame";
    game::Pizza* pizza = rawPizza(false, "leave");
    dragIntoOven(pizza);
    // Stops six frames before the 3 s bake ends, so a signal that lights early is caught.
    wait(2.9);
    EXPECT_EQ(signal->getOpacity(), 0) << "dark while baking";
    bool lit = false;
    // Looks at every frame because the signal is fully lit only for moments. The 100 frames run
    // from 2.9 s to about 4.6 s, past the end of the flashes.
    for (int i = 0; i < 100; ++i) {
        frames(1);
        lit = lit || signal->getOpacity() == 255;
    }
    EXPECT_TRUE(pizza->getIsBaked());
    EXPECT_TRUE(lit);
    EXPECT_EQ(signal->getOpacity(), 0) << "dark after the flashes";
}

INSTANTIATE_TEST_SUITE_P(Signals, OvenSignalTest, ::testing::Values(names::kOvenLamp, names::kReadyText),
                         [](const auto& tc) { return std::string(tc.param); });

// tag is the order id that the pizza carries once it is lifted. In both heart rows it is the
// picture number plus 14: picture 1 gives 15 and picture 10 gives 24.
struct BakeCase {
    int level;
    bool heart;
    const char* topping;
    int tag;
    const char* baked;
};
void PrintTo(const BakeCase& c, std::ostream* os) {
    *os << c.topping;
}

class BakeTest : public PickUpTest, public ::testing::WithParamInterface<BakeCase> {};

TEST_P(BakeTest, ABakedPizzaIsLiftedThroughItsOpenDoorWithItsOrderId) {
    const BakeCase& c = GetParam();
    start(c.level);
    game::Pizza* pizza = rawPizza(c.heart, c.topping);
    ASSERT_NE(pizza, nullptr);
    dragIntoOven(pizza);
    ASSERT_TRUE(pizza->getIsBaking());
    // The pizza becomes a child of the oven, so the spot it is compared with is in the oven's
    // coordinates.
    EXPECT_EQ(pizza->getParent(), kitchen->oven);
    EXPECT_EQ(pizza->getPosition(), game::kitchen::at(layout::kOvenSpots[0]));
    EXPECT_TRUE(ovenPart(names::kOvenLight1)->isVisible());

    // Baking, door shown: not to be lifted.
    const Vec2 inOven = centre(pizza);
    tap(inOven);
    EXPECT_EQ(kitchen->draggedPizza, nullptr);
    // 177 frames is just short of the 3 s bake (180 frames), and the next wait brings it to 183.
    wait(2.95);
    EXPECT_FALSE(pizza->getIsBaked());
    wait(0.1);
    ASSERT_TRUE(pizza->getIsBaked());
    EXPECT_FALSE(pizza->getIsBaking());
    EXPECT_EQ(pizza->getTexturePath(), c.baked);
    // The baked picture shows the whole pizza, so the three raw layers on top of it have to be
    // hidden or they would cover it.
    for (int tag = 1; tag <= 3; ++tag)
        EXPECT_FALSE(pizza->getChildByTag(tag)->isVisible()) << "layer " << tag;
    // The hidden mirror is the open door through which the pizza can be lifted.
    EXPECT_FALSE(ovenPart(names::kMirror1)->isVisible());
    EXPECT_FALSE(ovenPart(names::kOvenLight1)->isVisible());
    // The knob stops here because no other place is baking.
    EXPECT_EQ(ovenPart(names::kOvenKnob)->getNumberOfRunningActions(), 0);

    const int picks = sounds("sound/cooking food pick.mp3");
    down(inOven);
    EXPECT_EQ(kitchen->draggedPizza, pizza);
    // The order id is read after the lift, and it is what lets the pizza be matched with a
    // customer's order.
    EXPECT_EQ(pizza->getTag(), c.tag);
    EXPECT_EQ(pizza->getParent(), kitchen);
    EXPECT_EQ(pizza->getLocalZOrder(), 10);
    EXPECT_EQ(sounds("sound/cooking food pick.mp3"), picks + 1);
    // As long as the place is kept, no other pizza can move in while this one might still be put
    // back.
    EXPECT_FALSE(kitchen->oven->getIsPart1Free()) << "the place is kept while the pizza is held";
}

INSTANTIATE_TEST_SUITE_P(Pizzas, BakeTest,
                         ::testing::Values(BakeCase{1, false, "chicken", 5, "playing scene/pizza/round/pizza/2.png"},
                                           BakeCase{1, true, "leave", 15, "playing scene/pizza/heart/pizza/1.png"},
                                           BakeCase{25, true, "tomato", 24, "playing scene/pizza/heart/pizza/10.png"}),
                         [](const auto& tc) {
                             return std::string(tc.param.heart ? "Heart" : "Round") + tc.param.topping;
                         });

TEST_F(PickUpTest, TheOvenFillsPlaceOneFirstAndTheKnobTurnsWhileAnyPlaceBakes) {
    start(21);  // both back plates open
    game::Pizza* first = rawPizza(false, "leave");
    dragIntoOven(first);
    ASSERT_TRUE(first->isInOvenPart1);
    EXPECT_TRUE(kitchen->roundPlate1->getIsEmpty()) << "the plate is free at once";
    EXPECT_GT(ovenPart(names::kOvenKnob)->getNumberOfRunningActions(), 0);

    // Staggers the two bakes by a second so that later checks can see one finished and the other
    // still going. Making and dragging pizzas takes no engine time.
    wait(1.0);
    game::Pizza* second = rawPizza(false, "chicken");
    EXPECT_TRUE(second->isOnFrontPlate) << "a new base went onto the freed plate";
    dragIntoOven(second);
    ASSERT_TRUE(second->isInOvenPart2);
    EXPECT_FALSE(kitchen->oven->getIsPart2Free());

    // A third stays in the hand over the full oven and goes back to its plate.
    game::Pizza* third = rawPizza(true, "chilly");
    // Written as separate touches instead of drag(), so the pizza can be checked while it is still
    // held over the full oven.
    down(centre(third));
    move(fingerFor(centre(kitchen->oven)));
    EXPECT_EQ(kitchen->draggedPizza, third);
    EXPECT_FALSE(third->getIsBaking());
    up(fingerFor(centre(kitchen->oven)));
    EXPECT_EQ(third->getPosition(), game::kitchen::at(layout::kFrontHeartSpot));

    // The first bake is now at 3.1 s and the second at 2.1 s, so only the first has passed its 3
    // s.
    wait(2.1);  // the first is done, the second bakes on
    EXPECT_TRUE(first->getIsBaked());
    EXPECT_TRUE(second->getIsBaking());
    EXPECT_GT(ovenPart(names::kOvenKnob)->getNumberOfRunningActions(), 0) << "the second still bakes";
    // Brings the second bake to 3.1 s as well. With both places done, the knob has no reason to
    // turn.
    wait(1.0);
    EXPECT_TRUE(second->getIsBaked());
    EXPECT_EQ(ovenPart(names::kOvenKnob)->getNumberOfRunningActions(), 0);

    // The first is thrown away: place 1 is free again and takes the next pizza.
    drag(centre(first), fingerFor(centre(kitchen->dustbin->getChildByName(names::kDustbinCap))));
    ASSERT_TRUE(kitchen->oven->getIsPart1Free());
    // The third pizza was refused earlier only because the oven was full; it now goes in from its
    // plate, into the place just freed.
    dragIntoOven(third);
    EXPECT_TRUE(third->isInOvenPart1);
}

}  // namespace
}  // namespace kitchentest
