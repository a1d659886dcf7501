// Playing by taps: two taps end exactly like a drag released at the second tap, whatever
// was lifted and wherever it goes; and the option is remembered under a key of its own.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sstream>
#include <string>

#include "engine/backend/sqlite/SqliteStore.h"
#include "engine/runtime/Engine.h"
#include "game/kitchen/KitchenNames.h"
#include "game/kitchen/TapToMoveOption.h"
#include "game/levels/SelectionScene.h"
#include "tests/game/KitchenFixture.h"

namespace kitchentest {
namespace {

using engine::TouchPhase;
using engine::Vec2;

// The drop point of the cases where nothing takes the item, so it has to stay clear of customers,
// bases, oven and dustbin.
constexpr Vec2 kNowhere{700, 60};

// Everything a drop can change, as text, so that two runs compare in one assertion and a
// difference shows where it is.
std::string outcome(KitchenTest& t) {
    game::PlayingScene* k = t.kitchen;
    std::ostringstream o;
    o << "served " << k->servedCustomerCount << "\n";
    for (int place = 1; place <= 3; ++place) {
        o << "customer " << place << " wants";
        // Tags are written in the order of the list, so an item that was served, or taken from the
        // wrong place, changes the line.
        for (const auto& item : t.orderItems(place))
            o << " " << item->getTag();
        // The scale is included so that a bubble left enlarged after the drop counts as a
        // difference.
        if (const engine::Node* bubble = t.bubble(place)) o << ", bubble at " << bubble->getScale();
        o << "\n";
    }
    // Six digits in a set order: topping, cheese, ketchup brush, fries, glass, pizza. A held
    // topping alone reads "held 100000". The tests search for "held 000000", so a digit added here
    // must be added to those searches as well.
    o << "held " << (k->draggedTopping != nullptr) << (k->draggedCheese != nullptr)
      << (k->draggedKetchupBrush != nullptr) << (k->draggedFries != nullptr) << (k->draggedGlass != nullptr)
      << (k->draggedPizza != nullptr) << "\n";
    for (int g = 1; g <= 3; ++g) {
        const game::JuiceGlass* glass = k->glassAt(g);
        // Positions are written with the stream's usual six significant digits, so tiny float
        // differences between the two runs do not show.
        o << "glass " << g << " at " << glass->getPositionX() << "," << glass->getPositionY() << " filled "
          << glass->getIsFilled() << " started " << glass->isFillStarted << "\n";
    }
    for (int f = 1; f <= 3; ++f) {
        const engine::Sprite* pack = k->friesPackAt(f);
        o << "fries " << f << " at " << pack->getPositionX() << "," << pack->getPositionY() << " shown "
          << pack->isVisible() << "\n";
    }
    // The three layer digits are ketchup, cheese and ingredient. The number of children also
    // reveals a node left behind on the pizza that no flag mentions.
    for (const auto& pizza : k->pizzas)
        o << "pizza at " << pizza->getPositionX() << "," << pizza->getPositionY() << " scale " << pizza->getScale()
          << " in oven " << (pizza->getParent() == k->oven) << " layers " << pizza->getIsContainedKetchup()
          << pizza->getIsContainedCheez() << pizza->getIsContainedIngredient() << " baking " << pizza->getIsBaking()
          << " baked " << pizza->getIsBaked() << " children " << pizza->getChildren().size() << "\n";
    o << "oven free " << k->oven->getIsPart1Free() << k->oven->getIsPart2Free() << "\n";
    // Shows whether the brush is back in its bottle, which the held digits alone do not tell.
    o << "brush in the bottle " << k->ingredients[11]->getChildByName(game::kitchen::names::kKetchupBrush)->isVisible()
      << "\n";
    return o.str();
}

// The two functions run in this order on the same kitchen, and both before the item is touched. A
// target may therefore rely on what the preparation made, as the first base does.
struct DropCase {
    const char* name;
    // Readies the kitchen and says where the item to lift is.
    std::function<Vec2(KitchenTest&)> prepare;
    // Where the finger lets go (or taps the second time).
    std::function<Vec2(KitchenTest&)> target;
};
void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.name;
}

// Fills glass 2 and makes the third customer want a single item, then returns where to lift the
// glass. Tag 1 is passed where the glass is wanted; 14, the tag the fries case orders, where it is
// not.
Vec2 glassForThirdCustomer(KitchenTest& t, int wanted) {
    game::JuiceGlass* glass = t.fullGlass(2);
    t.waitForCustomers();
    // Set after the customers have come in, so that the case, not the level, decides what is
    // wanted.
    t.setOrder(3, {wanted});
    return KitchenTest::centre(glass);
}

// Drop targets in the kitchen go through fingerFor, while the item to lift is touched at its plain
// centre.
Vec2 dustbin(KitchenTest& t) {
    return KitchenTest::fingerFor(KitchenTest::centre(t.kitchen->dustbin->getChildByName("dustBinCap")));
}

// Needs a preparation that has already made a pizza, because front() on an empty list is
// undefined.
Vec2 firstBase(KitchenTest& t) {
    return KitchenTest::fingerFor(KitchenTest::centre(t.kitchen->pizzas.front()));
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores. The functions are only stored here and run later, once a kitchen exists.
const DropCase kDrops[] = {
    {"GlassToTheCustomerWhoWantsIt", [](KitchenTest& t) { return glassForThirdCustomer(t, 1); },
     [](KitchenTest& t) { return t.bubbleCentre(3); }},
    {"GlassToACustomerWhoDoesNot", [](KitchenTest& t) { return glassForThirdCustomer(t, 14); },
     [](KitchenTest& t) { return t.bubbleCentre(3); }},
    {"GlassIntoTheDustbin", [](KitchenTest& t) { return glassForThirdCustomer(t, 1); }, dustbin},
    {"GlassToNowhere", [](KitchenTest& t) { return glassForThirdCustomer(t, 1); },
     [](KitchenTest&) { return kNowhere; }},
    {"FriesToTheCustomerWhoWantsThem",
     [](KitchenTest& t) {
         // The grill is tapped before the fries pack is picked as the item to lift.
         t.tap(KitchenTest::centre(t.kitchen->grill));
         t.waitForCustomers();
         t.setOrder(2, {14});
         return KitchenTest::centre(t.kitchen->friesPack1);
     },
     [](KitchenTest& t) { return t.bubbleCentre(2); }},
    {"KetchupOntoABase",
     [](KitchenTest& t) {
         t.makeBase(false);
         return KitchenTest::centre(t.tray("ketchup"));
     },
     firstBase},
    {"CheeseOntoABase",
     [](KitchenTest& t) {
         t.makeBase(false);
         return KitchenTest::centre(t.tray("cheez"));
     },
     firstBase},
    {"ToppingOntoABase",
     [](KitchenTest& t) {
         t.makeBase(false);
         return KitchenTest::centre(t.tray("pineApple"));
     },
     firstBase},
    {"ToppingToNowhere",
     [](KitchenTest& t) {
         t.makeBase(false);
         return KitchenTest::centre(t.tray("pineApple"));
     },
     [](KitchenTest&) { return kNowhere; }},
    {"FinishedPizzaIntoTheOven", [](KitchenTest& t) { return KitchenTest::centre(t.rawPizza(false, "pineApple")); },
     [](KitchenTest& t) { return KitchenTest::fingerFor(KitchenTest::centre(t.kitchen->oven)); }},
    {"RawBaseIntoTheDustbin", [](KitchenTest& t) { return KitchenTest::centre(t.makeBase(false)); }, dustbin},
    {"BakedPizzaToTheCustomerWhoWantsIt",
     [](KitchenTest& t) {
         // Baked before the customers are waited for, and the order is then set to the one item
         // this pizza is meant to answer.
         game::Pizza* pizza = t.bakedPizza(false, "pineApple");
         t.waitForCustomers();
         t.setOrder(1, {6});
         return KitchenTest::centre(pizza);
     },
     [](KitchenTest& t) { return t.bubbleCentre(1); }},
    {"BakedPizzaBackIntoItsOvenPlace",
     [](KitchenTest& t) { return KitchenTest::centre(t.bakedPizza(false, "pineApple")); },
     [](KitchenTest&) { return kNowhere; }},
};

class TapToMoveDropTest : public KitchenTest, public ::testing::WithParamInterface<DropCase> {
public:
    void touch(TouchPhase phase, Vec2 p) { world->engine.handleTouch(phase, 1, p); }
    // Both touches land on the same point with no frame between them, so there is no movement that
    // could count as a drag.
    void engineTap(Vec2 p) {
        touch(TouchPhase::Began, p);
        touch(TouchPhase::Ended, p);
    }

    // A fresh kitchen readied by the case; the item is then moved by two taps with the
    // option on, or by a drag with it off. Touches go through the engine, as a finger's do.
    std::string play(const DropCase& c, bool byTaps) {
        // The test framework has already set the fixture up once, so that world is taken down
        // before a new one is built. The second run then starts without the first one's orders,
        // pizzas or stored option, and the framework takes down the last world.
        TearDown();
        SetUp();
        // Comes after the set-up, so it reaches the new world's store, and is written for both
        // runs, so neither depends on the default.
        game::tap_to_move::setOn(byTaps);
        start(1);
        // The preparation must come first: it creates the things the target function looks up.
        const Vec2 from = c.prepare(*this);
        const Vec2 to = c.target(*this);
        if (byTaps) {
            engineTap(from);
            frames(1);
            // Without this check the drops to nowhere could pass with taps that do nothing at all,
            // since an item put back looks the same as one never lifted.
            EXPECT_EQ(outcome(*this).find("held 000000"), std::string::npos) << "the first tap left nothing lifted";
            engineTap(to);
        } else {
            touch(TouchPhase::Began, from);
            // Four equal moves with a frame after each, so the kitchen can follow the finger. From
            // x 100 to 700 they go to 250, 400, 550 and 700, so the last one is already at the
            // target when the finger lifts.
            for (int i = 1; i <= 4; ++i) {
                const float f = static_cast<float>(i) / 4;
                touch(TouchPhase::Moved, {from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f});
                frames(1);
            }
            touch(TouchPhase::Ended, to);
        }
        // One more frame after the last touch in both ways of playing. The tapped run takes two
        // frames in all and the dragged run five, so anything that changes with each frame, such
        // as the level timer, does not belong in the compared text.
        frames(1);
        return outcome(*this);
    }
};

TEST_P(TapToMoveDropTest, TwoTapsEndLikeADragReleasedAtTheSecond) {
    const std::string dragged = play(GetParam(), false);
    const std::string tapped = play(GetParam(), true);
    EXPECT_EQ(tapped, dragged);
    // Equal texts are not enough, because an item stuck to the finger in both runs would compare
    // equal too.
    EXPECT_NE(tapped.find("held 000000"), std::string::npos) << "something is still held";
}

INSTANTIATE_TEST_SUITE_P(EveryKindOfDrop, TapToMoveDropTest, ::testing::ValuesIn(kDrops),
                         [](const auto& tc) { return std::string(tc.param.name); });

class TapToMoveOptionTest : public KitchenTest {};

TEST_F(TapToMoveOptionTest, IsOffUntilTurnedOnAndThenRememberedUnderItsOwnKey) {
    EXPECT_FALSE(game::tap_to_move::isOn());
    game::tap_to_move::setOn(true);
    EXPECT_TRUE(game::tap_to_move::isOn());
    // Another connection to the same folder, as the next start of the game opens it.
    engine::SqliteStore reopened(world->dir.path());
    // The default of 0 means a 1 can only come from the file, so the option must have been written
    // out as soon as it was set, while the first store is still open.
    EXPECT_EQ(reopened.getIntegerForKey(game::tap_to_move::kStoreKey, 0), 1);
    // The default of -1 comes back only if the progress key was never written.
    EXPECT_EQ(reopened.getIntegerForKey(game::SelectionScene::UNLOCK_LEVEL_NUM, -1), -1) << "progress was written";
    game::tap_to_move::setOn(false);
    EXPECT_FALSE(game::tap_to_move::isOn());
}

// Looks at direct children only; a node of that name deeper in the tree is not counted.
int childrenNamed(const engine::Node* parent, const std::string& name) {
    int n = 0;
    for (const engine::Node* child : parent->getChildren())
        n += child->getName() == name;
    return n;
}

// A held topping rings the bases that would take it (their mark alone is a tenth larger),
// the second tap puts the topping on and takes the rings and the glow away.
class TapToMoveTargetTest : public KitchenTest {};

TEST_F(TapToMoveTargetTest, EveryBaseThatWouldTakeTheHeldToppingIsRingedUntilTheDrop) {
    // Turned on before the level starts, as in the drop tests.
    game::tap_to_move::setOn(true);
    start(1);
    makeBase(false);
    const Vec2 topping = centre(tray("pineApple"));
    world->engine.handleTouch(engine::TouchPhase::Began, 1, topping);
    world->engine.handleTouch(engine::TouchPhase::Ended, 1, topping);
    // Rings and glow are counted after the same twelve frames here and after the drop, so both get
    // equal time to appear and to go.
    frames(12);
    EXPECT_EQ(childrenNamed(kitchen, game::TapToMove::kHaloName), 1);
    // One base was made, so one ring is expected; a second base would need this number raised.
    EXPECT_EQ(childrenNamed(kitchen, game::TapToMove::kTargetName), 1) << "one base on the plates";
    const Vec2 base = fingerFor(centre(kitchen->pizzas.front()));
    world->engine.handleTouch(engine::TouchPhase::Began, 1, base);
    world->engine.handleTouch(engine::TouchPhase::Ended, 1, base);
    frames(12);
    // Both counts must return to zero, or marks would pile up on the kitchen from one move to the
    // next.
    EXPECT_EQ(childrenNamed(kitchen, game::TapToMove::kHaloName), 0);
    EXPECT_EQ(childrenNamed(kitchen, game::TapToMove::kTargetName), 0);
}

}  // namespace
}  // namespace kitchentest
