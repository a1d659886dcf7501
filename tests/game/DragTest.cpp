// The move phase: the marks it sets, the oven's intake and the dustbin.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "tests/game/KitchenFixture.h"

namespace kitchentest {
namespace {

using engine::Vec2;

constexpr const char* kBeep = "sound/multimedia_beep.mp3";

class DragTest : public KitchenTest {
protected:
    // Aims at the cap, the same child whose flapping shows that a throw was noticed.
    Vec2 dustbinFinger() const { return fingerFor(centre(kitchen->dustbin->getChildByName(names::kDustbinCap))); }
    // A point over no customer, no bubble and no station.
    static constexpr Vec2 kNowhere{480, 600};
};

TEST_F(DragTest, AHeldGlassMarksTheBubbleUnderTheFingerAndBeepsOnEntering) {
    start(1);
    // Glasses are counted from 1 here but from 0 in the layout: glass 2 is the orange one, whose
    // home is kGlasses[1].
    game::JuiceGlass* glass = fullGlass(2);
    waitForCustomers();
    down(centre(glass));
    move(bubbleCentre(2));
    // A step of one point stays inside the same bubble, so the count must remain 1: the beep
    // belongs to entering a bubble, not to each move over it.
    move(bubbleCentre(2) + Vec2(1, 1));
    EXPECT_FLOAT_EQ(bubble(2)->getScale(), marks::kMarkedBubble);
    EXPECT_EQ(sounds(kBeep), 1);
    move(bubbleCentre(3));
    // Going straight from one bubble to the next must mark the new one and restore the old one in
    // a single move, with one more beep.
    EXPECT_FLOAT_EQ(bubble(3)->getScale(), marks::kMarkedBubble);
    EXPECT_FLOAT_EQ(bubble(2)->getScale(), marks::kBubble);
    EXPECT_EQ(sounds(kBeep), 2);
    move(kNowhere);
    for (int place = 1; place <= 3; ++place)
        EXPECT_FLOAT_EQ(bubble(place)->getScale(), marks::kBubble);
    // A held item rides 15 points above the finger: with the finger at (480, 600) the glass is at
    // (480, 615).
    EXPECT_EQ(glass->getPosition(), Vec2(kNowhere.x, kNowhere.y + 15));
    up(kNowhere);
}

TEST_F(DragTest, CustomersNotYetWaitingAreLeftAlone) {
    start(1);
    tap(centre(kitchen->grill));
    wait(1.6);  // fries ready; customer 1 waits, customer 2 walks in, place 3 is empty
    // These two checks guard the timing the test rests on. Customers come at about 0.5, 1.5 and
    // 2.5 s and walk for 1 s, so at 1.6 s the second has just entered and the third is not there
    // yet.
    ASSERT_EQ(customer(3), nullptr);
    ASSERT_NE(customer(2), nullptr);
    down(centre(kitchen->friesPack1));
    move(centre(customer(2)));
    // Moving away matters as much as moving over: clearing a mark sets a bubble to marks::kBubble,
    // which would show the bubble of a customer who is still walking.
    move(kNowhere);
    EXPECT_FLOAT_EQ(bubble(2)->getScale(), 0.0f) << "a walking customer's bubble stays hidden";
    up(kNowhere);
    EXPECT_FLOAT_EQ(bubble(2)->getScale(), 0.0f);
}

// One kind of item that can be thrown away. The test starts level 1 before it calls hold, and
// calls check only after the finger has lifted.
struct BinCase {
    const char* name;
    std::function<engine::Node*(KitchenTest&)> hold;  // prepares the item, returns it
    std::function<void(KitchenTest&)> check;          // after the throw
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const BinCase& c, std::ostream* os) {
    *os << c.name;
}

class DustbinTest : public DragTest, public ::testing::WithParamInterface<BinCase> {};

TEST_P(DustbinTest, AnItemOverTheDustbinIsThrownAwayBeforeTheFingerLifts) {
    start(1);
    engine::Node* item = GetParam().hold(*this);
    ASSERT_NE(item, nullptr);
    engine::Node* cap = kitchen->dustbin->getChildByName(names::kDustbinCap);
    down(centre(item));
    move(dustbinFinger());
    // Everything from here to the release is checked while the finger is still down, because the
    // move alone must throw the item away.
    EXPECT_EQ(sounds("sound/metal_bin_lid_close.mp3"), 1);
    EXPECT_GT(cap->getNumberOfRunningActions(), 0) << "the lid flaps";
    // With all three pointers null, the release that follows has no item left to serve or to put
    // back.
    EXPECT_TRUE(!kitchen->draggedGlass && !kitchen->draggedFries && !kitchen->draggedPizza);
    up(dustbinFinger());
    GetParam().check(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Items, DustbinTest,
    ::testing::Values(BinCase{"Glass", [](KitchenTest& kt) -> engine::Node* { return kt.fullGlass(2); },
                              [](KitchenTest& kt) {
                                  game::JuiceGlass* g = kt.kitchen->orangeJuiceGlass;
                                  EXPECT_FALSE(g->getIsFilled());
                                  // This has to be false now, or the last check, that the button
                                  // sets it again, would prove nothing.
                                  EXPECT_FALSE(g->isFillStarted);
                                  EXPECT_FALSE(g->getChildByName(names::kGlassFill)->isVisible());
                                  EXPECT_EQ(g->getPosition(), game::kitchen::at(layout::kGlasses[1]));
                                  kt.tap(KitchenTest::centre(kt.kitchen->orangeJuiceButton));
                                  EXPECT_TRUE(g->isFillStarted) << "its button fills it again at once";
                              }},
                      BinCase{"Fries",
                              [](KitchenTest& kt) -> engine::Node* {
                                  kt.tap(KitchenTest::centre(kt.kitchen->grill));
                                  kt.wait(1.6);
                                  return kt.kitchen->friesPack1;
                              },
                              [](KitchenTest& kt) {
                                  EXPECT_FALSE(kt.kitchen->friesPack1->isVisible());
                                  EXPECT_EQ(kt.kitchen->friesPack1->getPosition(),
                                            game::kitchen::at(layout::kFriesPacks[0]));
                                  kt.tap(KitchenTest::centre(kt.kitchen->grill));
                                  // The tap in hold made the first of these sounds, so a total of
                                  // 2 means that this tap started new fries.
                                  EXPECT_EQ(kt.sounds("sound/burning item.mp3"), 2) << "its place cooks again";
                              }},
                      BinCase{"RawPizza", [](KitchenTest& kt) -> engine::Node* { return kt.rawPizza(false, "leave"); },
                              [](KitchenTest& kt) {
                                  EXPECT_TRUE(kt.kitchen->pizzas.empty());
                                  // A raw pizza still occupies its plate, so throwing it away has
                                  // to free the plate as well as drop the pizza from the list.
                                  EXPECT_TRUE(kt.kitchen->roundPlate1->getIsEmpty());
                              }},
                      BinCase{"BakedPizza",
                              [](KitchenTest& kt) -> engine::Node* {
                                  game::Pizza* baked = kt.bakedPizza(true, "chicken");
                                  kt.makeBase(true);  // the freed plate holds a new base meanwhile
                                  return baked;
                              },
                              [](KitchenTest& kt) {
                                  // Two pizzas existed before the throw. The one left must be the
                                  // unbaked base, which shows that the right one was removed.
                                  ASSERT_EQ(kt.kitchen->pizzas.size(), 1u);
                                  EXPECT_FALSE(kt.kitchen->pizzas.front()->getIsBaked());
                                  EXPECT_TRUE(kt.kitchen->oven->getIsPart1Free());
                                  // The mirror is the closed door: it is visible when the place is
                                  // shut and hidden while a baked pizza waits behind it.
                                  EXPECT_TRUE(kt.ovenPart(names::kMirror1)->isVisible());
                                  // The plate now belongs to the new base. If throwing the baked
                                  // pizza freed it, a further base could be laid on top of that
                                  // one.
                                  EXPECT_FALSE(kt.kitchen->heartPlate1->getIsEmpty())
                                      << "a baked pizza leaves the plates alone";
                              }}),
    [](const auto& tc) { return std::string(tc.param.name); });

class OvenIntakeTest : public DragTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(OvenIntakeTest, ARawPizzaLackingALayerPassesOverTheOven) {
    const std::string missing = GetParam();
    start(1);
    game::Pizza* pizza = makeBase(false);
    // Spreads the other two layers: for "cheez" the pizza gets ketchup and "leave", so only the
    // one missing layer can be what keeps it out of the oven.
    for (const char* layer : {"ketchup", "cheez", "leave"})
        if (missing != layer) spread(layer, pizza);
    down(centre(pizza));
    move(fingerFor(centre(kitchen->oven)));
    // The oven takes a complete pizza, so a pizza that is still held after the move was turned
    // down.
    EXPECT_EQ(kitchen->draggedPizza, pizza);
    EXPECT_TRUE(kitchen->oven->getIsPart1Free());
    up(fingerFor(centre(kitchen->oven)));
    EXPECT_EQ(pizza->getPosition(), game::kitchen::at(layout::kFrontRoundSpot));
}

INSTANTIATE_TEST_SUITE_P(Layers, OvenIntakeTest, ::testing::Values("ketchup", "cheez", "leave"),
                         [](const auto& tc) { return "Without_" + std::string(tc.param); });

TEST_F(DragTest, HeldToppingsMarkEachBaseUnderThemThatLacksTheirLayer) {
    start(14);  // two round plates
    // The order of these two calls decides the places: the first base takes the front plate and
    // the second the back one.
    game::Pizza* front = makeBase(false);
    game::Pizza* back = makeBase(false);
    spread("leave", front);
    ASSERT_TRUE(front->getIsContainedIngredient());
    // Spreading the first topping may have beeped already, so the later checks count from here.
    const int beeps = sounds(kBeep);

    down(centre(tray("chicken")));
    move(fingerFor(centre(front)));
    EXPECT_FLOAT_EQ(front->getScale(), marks::kFrontBase) << "a base with a topping is not marked by another";
    move(fingerFor(centre(back)));
    EXPECT_FLOAT_EQ(back->getScale(), marks::kBackBaseMarked);
    EXPECT_EQ(sounds(kBeep), beeps + 1);
    move(fingerFor(centre(back)) + Vec2(1, 0));
    EXPECT_EQ(sounds(kBeep), beeps + 1) << "a marked base stays quiet";
    move(kNowhere);
    EXPECT_FLOAT_EQ(back->getScale(), marks::kBackBase);
    up(kNowhere);

    // Cheese marks the topped base, silently.
    down(centre(tray("cheez")));
    // The front base has a topping but no cheese, so the same base that refused the chicken is
    // marked now: only the layer being held counts.
    move(fingerFor(centre(front)));
    EXPECT_FLOAT_EQ(front->getScale(), marks::kFrontBaseMarked);
    EXPECT_EQ(sounds(kBeep), beeps + 1);
    up(fingerFor(centre(front)));
    EXPECT_FLOAT_EQ(front->getScale(), marks::kFrontBase);
    EXPECT_TRUE(front->getIsContainedCheez());
    // Only the base marked at the release gets the layer, although both lacked cheese.
    EXPECT_FALSE(back->getIsContainedCheez());
}

}  // namespace
}  // namespace kitchentest
