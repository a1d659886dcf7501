// The end phase: serving to the marked customer, layering the marked bases, putting
// everything else back, and what a cancelled touch leaves for the next one.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/game/KitchenFixture.h"

namespace kitchentest {
namespace {

using engine::Vec2;

// A point where neither a customer nor a base takes what is released, so an item let go here has
// to go home or vanish.
constexpr Vec2 kNowhere{480, 600};

// The order's tags in list order, so that a whole order can be compared with a plain list and a
// wrong removal or a reordering shows.
std::vector<int> tags(const game::PlayingScene::SpriteArray& items) {
    std::vector<int> out;
    for (const auto& item : items)
        out.push_back(item->getTag());
    return out;
}

// One delivery of the orange glass, whose juice has tag 1: the order before, the order after, and
// whether it was accepted. With {1, 1, 14} just one copy goes, leaving {1, 14}.
struct GlassServeCase {
    const char* name;
    std::vector<int> order;
    std::vector<int> left;  // the order after the drop
    bool served;
};
// GoogleTest finds this by the argument's type and prints the case by its name instead of its raw
// bytes.
void PrintTo(const GlassServeCase& c, std::ostream* os) {
    *os << c.name;
}

class GlassServeTest : public KitchenTest, public ::testing::WithParamInterface<GlassServeCase> {};

TEST_P(GlassServeTest, TheOrangeGlassServesTheFirstMatchingOrderItemOfTheMarkedCustomer) {
    const GlassServeCase& c = GetParam();
    start(1);
    game::JuiceGlass* glass = fullGlass(2);
    waitForCustomers();
    setOrder(2, c.order);
    // Both copies in the twice-wanted order carry the same tag, so tags can't tell which one was
    // taken. The second item's address is kept to show that it has moved to the front.
    const engine::Sprite* second = c.order.size() > 1 ? orderItems(2)[1].get() : nullptr;

    drag(centre(glass), bubbleCentre(2));
    EXPECT_EQ(tags(orderItems(2)), c.left);
    EXPECT_EQ(world->audio.countPrefix("sound/child/"), c.served ? 1 : 0);
    EXPECT_EQ(kitchen->draggedGlass, nullptr);
    EXPECT_FLOAT_EQ(bubble(2)->getScale(), marks::kBubble);
    EXPECT_EQ(glass->getPosition(), game::kitchen::at(layout::kGlasses[1]));
    // A refused glass goes home still full, while a served one goes home empty and with its
    // filling not started, ready to be filled again.
    EXPECT_EQ(glass->getIsFilled(), !c.served);
    EXPECT_EQ(glass->isFillStarted, !c.served);
    EXPECT_TRUE(std::any_of(world->log.begin(), world->log.end(),
                            [](const std::string& line) { return line.find("tag=1") != std::string::npos; }));
    if (c.served && c.order.size() == 3) {
        EXPECT_EQ(orderItems(2).front().get(), second) << "only the first copy goes";
    }
    // A refused delivery shakes the bubble (turning it only, so the mark by scale stays
    // readable) and it comes to rest upright; a served one does not move.
    frames(3);
    // Three frames after the release a refused bubble must be caught in mid-shake, and half a
    // second later it must be upright again.
    EXPECT_EQ(bubble(2)->getRotation() != 0, !c.served) << "rotation " << bubble(2)->getRotation();
    EXPECT_FLOAT_EQ(bubble(2)->getScale(), marks::kBubble);
    wait(0.5);
    EXPECT_NEAR(bubble(2)->getRotation(), 0, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Orders, GlassServeTest,
                         ::testing::Values(GlassServeCase{"Wanted", {14, 1}, {14}, true},
                                           GlassServeCase{"NotWanted", {14, 2}, {14, 2}, false},
                                           GlassServeCase{"WantedTwice", {1, 1, 14}, {1, 14}, true}),
                         [](const auto& tc) { return std::string(tc.param.name); });

class DropTest : public KitchenTest {};

// A customer's bubble grows in for half a second after the arrival; an item dropped on it
// meanwhile is served exactly as one dropped after the grow-in. Between the last move and
// the release a frame runs, as it does under a finger.
class GrowInDropTest : public KitchenTest, public ::testing::WithParamInterface<double> {};

// The first three delays, 0.05, 0.2 and 0.4 s, fall inside the half-second grow-in and 1.5 s falls
// after it, so the same checks cover both sides.
TEST_P(GrowInDropTest, ADeliveryDuringTheBubblesGrowInIsServedLikeALaterOne) {
    start(1);
    tap(centre(kitchen->grill));  // fries for the second customer
    // The customer's z-order becomes 1 on reaching the counter. The null check comes first because
    // the customer may not have been created yet, and 600 frames bound the wait.
    for (int i = 0; i < 600 && !(customer(2) && customer(2)->getLocalZOrder() == 1); ++i)
        frames(1);
    ASSERT_EQ(customer(2)->getLocalZOrder(), 1) << "the second customer never arrived";
    wait(GetParam());
    ASSERT_TRUE(kitchen->friesPack1->isVisible());
    setOrder(2, {layout::kFries, layout::kOrangeJuice});
    // The beep may have sounded before the delivery, so the check below counts from here.
    const int beeps = sounds("sound/multimedia_beep.mp3");

    // The touch is played step by step so that a frame can run between the move and the release,
    // giving the grow-in a chance to overwrite the marked scale.
    down(centre(kitchen->friesPack1));
    move(fingerFor(bubbleCentre(2)));
    EXPECT_FLOAT_EQ(bubble(2)->getScale(), marks::kMarkedBubble);
    frames(1);
    EXPECT_FLOAT_EQ(bubble(2)->getScale(), marks::kMarkedBubble) << "the grow-in must not undo the mark";
    up(fingerFor(bubbleCentre(2)));

    EXPECT_EQ(tags(orderItems(2)), std::vector<int>{layout::kOrangeJuice});
    EXPECT_EQ(sounds("sound/multimedia_beep.mp3"), beeps + 1);
    EXPECT_EQ(world->audio.countPrefix("sound/child/"), 1);
    EXPECT_FALSE(kitchen->friesPack1->isVisible());
    EXPECT_EQ(kitchen->friesPack1->getPosition(), game::kitchen::at(layout::kFriesPacks[0]));
    wait(1);
    EXPECT_FLOAT_EQ(bubble(2)->getScale(), marks::kBubble) << "the bubble rests at its own size";
}

INSTANTIATE_TEST_SUITE_P(AfterArrival, GrowInDropTest, ::testing::Values(0.05, 0.2, 0.4, 1.5),
                         [](const auto& tc) { return std::to_string(static_cast<int>(tc.param * 100)) + "cs"; });

TEST_F(DropTest, AServedBakedPizzaFreesAndClosesItsOvenPlace) {
    start(1);
    game::Pizza* pizza = bakedPizza(false, "chicken");
    waitForCustomers();
    setOrder(1, {5, 14});
    drag(centre(pizza), bubbleCentre(1));
    EXPECT_EQ(tags(orderItems(1)), std::vector<int>{14});
    EXPECT_TRUE(kitchen->pizzas.empty());
    EXPECT_TRUE(kitchen->oven->getIsPart1Free());
    EXPECT_TRUE(ovenPart(names::kMirror1)->isVisible());
    EXPECT_EQ(kitchen->draggedPizza, nullptr);

    // A second pizza must really fit into the first place, which shows that the place is usable
    // again and not merely flagged free.
    game::Pizza* next = rawPizza(false, "leave");
    dragIntoOven(next);
    EXPECT_TRUE(next->isInOvenPart1);
}

TEST_F(DropTest, ABakedPizzaReleasedElsewhereGoesBackIntoItsPlaceWithTheDoorOpen) {
    start(1);
    game::Pizza* pizza = bakedPizza(true, "leave");
    // Taken before the drag, while the pizza lies in the oven, so it can be compared directly once
    // the oven is its parent again.
    const Vec2 spot = pizza->getPosition();
    waitForCustomers();
    setOrder(3, {14});
    drag(centre(pizza), bubbleCentre(3));  // marked, but the customer does not want it
    EXPECT_EQ(pizza->getParent(), kitchen->oven);
    EXPECT_EQ(pizza->getLocalZOrder(), -1);
    EXPECT_EQ(pizza->getPosition(), spot);
    EXPECT_FALSE(pizza->getIsBaking());
    EXPECT_FALSE(kitchen->oven->getIsPart1Free());
    EXPECT_FALSE(ovenPart(names::kMirror1)->isVisible());
    down(centre(pizza));
    EXPECT_EQ(kitchen->draggedPizza, pizza) << "it can be picked up again at once";
    up(kNowhere);
}

TEST_F(DropTest, ARawBaseComesBackToItsOwnPlateSpot) {
    start(15);  // the back heart plate is open
    // The first heart base takes the front plate, which pushes the next one to the back plate this
    // test is about.
    makeBase(true);
    game::Pizza* back = makeBase(true);
    ASSERT_TRUE(back->isOnBackPlate);
    drag(centre(back), kNowhere);
    EXPECT_EQ(back->getPosition(), game::kitchen::at(layout::kBackHeartSpot));
    EXPECT_FLOAT_EQ(back->getScale(), marks::kBackBase);
}

TEST_F(DropTest, AServedFriesPackHidesAtHomeAndAnUnservedOneStaysShown) {
    start(1);
    tap(centre(kitchen->grill));
    waitForCustomers();
    setOrder(1, {2, 14});
    // The second customer doesn't want fries (tag 14), the first does. The refusal has to come
    // first, because the served pack is hidden and couldn't be dragged again.
    setOrder(2, {1});
    drag(centre(kitchen->friesPack1), bubbleCentre(2));
    EXPECT_TRUE(kitchen->friesPack1->isVisible());
    EXPECT_EQ(kitchen->friesPack1->getPosition(), game::kitchen::at(layout::kFriesPacks[0]));
    drag(centre(kitchen->friesPack1), bubbleCentre(1));
    EXPECT_FALSE(kitchen->friesPack1->isVisible());
    EXPECT_EQ(kitchen->friesPack1->getPosition(), game::kitchen::at(layout::kFriesPacks[0]));
    EXPECT_EQ(tags(orderItems(1)), std::vector<int>{2});
}

TEST_F(DropTest, LayersStackKetchupUnderCheeseUnderToppingWhateverTheOrder) {
    start(14);
    makeBase(false);
    game::Pizza* back = makeBase(false);
    // The layers are put on in an order other than the stacking order, so that the result must
    // come from the layers' kinds and not from when they were dropped.
    spread("cheez", back);
    spread("leave", back);
    spread("ketchup", back);
    EXPECT_FLOAT_EQ(back->getScale(), marks::kBackBase) << "a marked back base is set back to its scale";
    EXPECT_EQ(sounds("sound/item catch.mp3"), 3);
    wait(0.35);
    std::vector<int> drawn;
    for (const auto& child : back->getChildren())
        drawn.push_back(child->getTag());
    // From the bottom up: ketchup has tag 3, cheese 2 and the topping 1.
    EXPECT_EQ(drawn, (std::vector<int>{3, 2, 1}));
    const auto* topping = dynamic_cast<engine::Sprite*>(back->getChildByTag(1));
    EXPECT_EQ(topping->getName(), "leave");
    EXPECT_EQ(topping->getTexturePath(), "playing scene/pizza/round/layer/1.png");
    // The position is relative to the base, so half the base's content size is its centre.
    EXPECT_EQ(topping->getPosition(), Vec2(back->getContentSize().width / 2, back->getContentSize().height / 2));
    EXPECT_FLOAT_EQ(back->getChildByTag(2)->getScale(), 1.0f);
    EXPECT_TRUE(back->getIsContainedCheez() && back->getIsContainedIngredient() && back->getIsContainedKetchup());
    EXPECT_TRUE(tray("ketchup")->getChildByName(names::kKetchupBrush)->isVisible());
}

TEST_F(DropTest, AToppingDroppedOnNoBaseIsSimplyGone) {
    start(1);
    game::Pizza* base = makeBase(false);
    // Counted before the drag, so a topping sprite left behind in the kitchen would show as one
    // child too many.
    const size_t children = kitchen->getChildren().size();
    drag(centre(tray("chilly")), kNowhere);
    EXPECT_EQ(kitchen->draggedTopping, nullptr);
    EXPECT_EQ(kitchen->getChildren().size(), children);
    EXPECT_TRUE(base->getChildren().empty());
    EXPECT_FALSE(base->getIsContainedIngredient());
}

TEST_F(DropTest, ACancelledTouchLeavesItsItemForTheNextTouch) {
    start(1);
    game::JuiceGlass* glass = fullGlass(2);
    const Vec2 p = centre(glass);
    down(p);
    move(p + Vec2(30, 40));
    cancel(p + Vec2(30, 40));
    EXPECT_EQ(kitchen->draggedGlass, glass);
    // A held glass sits 15 units above the finger: the finger moved up 40, so the glass is at p.y
    // + 55. Below, the finger ends at 600 - 10 = 590 and the glass at 605.
    EXPECT_EQ(glass->getPosition(), Vec2(p.x + 30, p.y + 55)) << "held in mid-air";

    down(kNowhere);
    move(kNowhere + Vec2(0, -10));
    EXPECT_EQ(glass->getPosition(), Vec2(kNowhere.x, kNowhere.y + 5)) << "it jumps to the new finger";
    // Only this release ends the drag that the cancelled touch left open, and the glass goes home
    // still full.
    up(kNowhere);
    EXPECT_EQ(kitchen->draggedGlass, nullptr);
    EXPECT_EQ(glass->getPosition(), game::kitchen::at(layout::kGlasses[1]));
    EXPECT_TRUE(glass->getIsFilled());
}

TEST_F(DropTest, LiftingAnotherGlassAfterACancelledTouchSendsTheFirstHome) {
    start(1);
    game::JuiceGlass* orange = fullGlass(2);
    game::JuiceGlass* strawberry = fullGlass(3);
    const Vec2 s = centre(strawberry);
    down(centre(orange));
    move(kNowhere);
    cancel(kNowhere);
    // Only one glass can be held, so picking up the strawberry one must first send home the orange
    // one left hanging by the cancelled touch.
    down(s);
    EXPECT_EQ(kitchen->draggedGlass, strawberry);
    EXPECT_EQ(orange->getPosition(), game::kitchen::at(layout::kGlasses[1]));
    up(s);
    EXPECT_EQ(strawberry->getPosition(), game::kitchen::at(layout::kGlasses[2]));
}

}  // namespace
}  // namespace kitchentest
