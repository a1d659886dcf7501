// The storm is only as good as its checks: each broken invariant below, planted in an
// otherwise sound kitchen, must be reported, and the sound kitchen must pass.
#include <gtest/gtest.h>

#include <functional>

#include "Invariants.h"

namespace reliability {
namespace {

// A kitchen with a raw round base on the front plate, a baking pizza in oven place 1 (made
// on the back heart plate), a customer with two open order items and a held full glass.
struct Kitchen {
    // Refers to nodes by id; the constructor builds a tree with the same ids, so the two must be
    // changed together. Values agree across them as well: coins 120 with the text of label 72,
    // servedCustomerCount 2 with label 71, numOfCustomer 27 with label 70. The held glass, 51, is
    // the orange one, whose flags say it is full.
    Json state = Json::parse(R"({
      "scene": "PlayingScene", "time": 10.0, "frame": 600,
      "statics": {"sceneNum": 1, "currentTime": 12.0, "isUnityAdInitialized": false, "isUnityAdShouldShow": false},
      "level": {"levelNum": 25, "numOfCustomer": 27},
      "progress": 25.0,
      "screen": {
        "oven": 20, "dustbin": 21, "ingredients": [30,31,32,33,34,35,36,37,38,39,40,41],
        "orderPool": [900, 901],
        "bananaJuiceGlass": 50, "orangeJuiceGlass": 51, "strawberryJuiceGlass": 52,
        "friesPack1": 55, "friesPack2": 56, "friesPack3": 57,
        "customer1": 60, "customer2": null, "customer3": null,
        "customer1OrderItems": [62, 63], "customer2OrderItems": [], "customer3OrderItems": [],
        "customer1Order": "1 14", "customer2Order": "", "customer3Order": "",
        "targetCustomerLabel": 70, "servedCustomerLabel": 71, "coinLabel": 72,
        "pizzas": [80, 81],
        "draggedTopping": null, "draggedCheese": null, "draggedKetchupBrush": null,
        "draggedFries": null, "draggedGlass": 51, "draggedPizza": null,
        "servedCustomerCount": 2.0, "coins": 120.0,
        "isPart1Free": false, "isPart2Free": true,
        "roundPlate1Flags": {"isEmpty": false}, "roundPlate2Flags": {"isEmpty": true},
        "heartPlate1Flags": {"isEmpty": true}, "heartPlate2Flags": {"isEmpty": true},
        "bananaJuiceGlassFlags": {"isFilled": false, "canDrag": false, "isFillStarted": false},
        "orangeJuiceGlassFlags": {"isFilled": true, "canDrag": true, "isFillStarted": true},
        "strawberryJuiceGlassFlags": {"isFilled": false, "canDrag": false, "isFillStarted": true},
        "pizzaStates": [
          {"node": 80, "name": "frontPlatePizza", "tag": -1.0, "isContainedKetchup": true, "isContainedCheez": false,
           "isContainedIngredient": false, "isBaked": false, "isBaking": false, "isHeartType": false,
           "isRoundType": true, "isInOvenPart1": false, "isInOvenPart2": false, "isOnFrontPlate": true,
           "isOnBackPlate": false},
          {"node": 81, "name": "backPlatePizza", "tag": -1.0, "isContainedKetchup": true, "isContainedCheez": true,
           "isContainedIngredient": true, "isBaked": false, "isBaking": true, "isHeartType": true,
           "isRoundType": false, "isInOvenPart1": true, "isInOvenPart2": false, "isOnFrontPlate": false,
           "isOnBackPlate": true}],
        "friesPlaces": {"grillBusy": false, "place1Ready": true, "place2Ready": false, "place3Ready": false,
                        "place2Locked": false, "place3Locked": true}
      }})");

    // The node tree that goes with state: a root whose one child is a layer holding everything
    // else.
    Json dump;

    Kitchen() {
        // Defaults describe an ordinary node: visible, unscaled, tag -1. Nodes that need something
        // else are changed after they are built.
        auto node = [](int64_t id, const char* name, Json children = Json::array()) {
            return Json{
                {"id", id},      {"name", name},          {"tag", -1},           {"visible", true}, {"scaleX", 1.0},
                {"scaleY", 1.0}, {"box", {0, 0, 10, 10}}, {"children", children}};
        };
        Json layer = node(2, "");
        // Refers into layer, so layer must stay in place until it is copied into dump at the end.
        auto& kids = layer["children"];
        Json oven = node(20, "");
        Json baking = node(81, "backPlatePizza");
        // A pizza in the oven is drawn at 0.9, while the base on its plate keeps 1.0.
        // BaseLostItsPlateScale gives the base this same 0.9 to plant its fault.
        baking["scaleX"] = baking["scaleY"] = 0.9;
        oven["children"].push_back(baking);
        kids.push_back(oven);
        kids.push_back(node(21, ""));
        // Stops at 40 because the twelfth ingredient, 41, is the ketchup bottle and needs a brush
        // as its child. BrushOutOfTheBottleWhileNotHeld hides that brush, node 42.
        for (int64_t id = 30; id <= 40; ++id)
            kids.push_back(node(id, ""));
        kids.push_back(node(41, "ketchup", Json::array({node(42, "brush1")})));
        for (int64_t id : {50, 51, 52, 55, 56, 57})
            kids.push_back(node(id, ""));
        Json item1 = node(62, ""), item2 = node(63, "");
        // Tags 1 and 14 repeat customer1Order "1 14" in the same order as customer1OrderItems. The
        // items hang under the grid, 61, which is the bubble of customer 60.
        item1["tag"] = 1;
        item2["tag"] = 14;
        kids.push_back(node(60, "", Json::array({node(61, "grid", Json::array({item1, item2}))})));
        for (auto [id, text] : {std::pair<int64_t, const char*>{70, "27"}, {71, "2"}, {72, "120"}}) {
            Json label = node(id, "");
            label["text"] = text;
            kids.push_back(label);
        }
        kids.push_back(node(80, "frontPlatePizza"));
        dump = Json{{"root", node(1, "", Json::array({layer}))}};
    }

    Json& screen() { return state["screen"]; }
    Json& pizza(size_t i) { return screen()["pizzaStates"][i]; }
    // The node with this id in the dump.
    Json& treeNode(int64_t id) {
        // Searches depth first; std::function is there because the lambda has to call itself. The
        // id must be in the tree, since the result is dereferenced without a check.
        std::function<Json*(Json&)> find = [&](Json& n) -> Json* {
            if (n["id"] == id) return &n;
            for (auto& c : n["children"])
                if (Json* hit = find(c)) return hit;
            return nullptr;
        };
        return *find(dump["root"]);
    }
};

std::vector<std::string> problems(const Kitchen& k) {
    // A new checker has no earlier step to compare with, so these cases exercise only the checks
    // that a single state can fail.
    InvariantChecker checker;
    Tree tree(k.dump);
    return checker.check(k.state, &tree);
}

// The baseline for the planted faults: if the sound kitchen were reported too, a case could find
// its text without its fault having been noticed.
TEST(InvariantChecker, PassesASoundKitchen) {
    Kitchen k;
    EXPECT_EQ(problems(k), std::vector<std::string>{});
}

// One planted fault. plant turns a sound kitchen into a broken one, and name becomes part of the
// test's name, so it must be unique and made of letters and digits.
struct Breakage {
    const char* name;
    std::function<void(Kitchen&)> plant;
    const char* reported;  // part of the line that must name the fault
};

// GoogleTest prints a parameter through this operator; without it, failures would show the struct
// as raw bytes.
std::ostream& operator<<(std::ostream& os, const Breakage& b) {
    return os << b.name;
}

class InvariantCheckerFinds : public testing::TestWithParam<Breakage> {};

TEST_P(InvariantCheckerFinds, ThePlantedFault) {
    Kitchen k;
    GetParam().plant(k);
    const auto found = problems(k);
    bool named = false;
    // One fault may upset several checks, so a single matching line is enough and further lines do
    // not fail the case.
    for (const auto& line : found)
        named = named || line.find(GetParam().reported) != std::string::npos;
    EXPECT_TRUE(named) << "expected a line containing '" << GetParam().reported << "', got "
                       << testing::PrintToString(found);
}

// Each case breaks the agreement between values that match in the sound kitchen. Pizza 0 is round
// and on the front plate, so it answers for roundPlate1Flags; pizza 1 is a heart from the back
// plate and already in the oven, so heartPlate2Flags must say empty. A count of 28 passes the 27
// customers by one, and label text "119" misses the 120 coins by one. Ids 999 and 777 are in no
// node, while 50 is a real node, a glass, so that case tests membership in pizzas and not mere
// existence.
INSTANTIATE_TEST_SUITE_P(
    Kitchen, InvariantCheckerFinds,
    testing::Values(
        Breakage{"HeldSlotNamesAGoneNode", [](Kitchen& k) { k.screen()["draggedTopping"] = 999; },
                 "draggedTopping holds node 999"},
        Breakage{"HeldPizzaNotInPizzas", [](Kitchen& k) { k.screen()["draggedPizza"] = 50; }, "is not one of pizzas"},
        Breakage{"PizzaInBothOvenPlaces", [](Kitchen& k) { k.pizza(1)["isInOvenPart2"] = true; },
                 "in both oven places"},
        Breakage{"OvenPlaceFreeUnderAPizza", [](Kitchen& k) { k.screen()["isPart1Free"] = true; },
                 "oven place 1 is free"},
        Breakage{"OvenPlaceBusyWithoutPizza", [](Kitchen& k) { k.screen()["isPart2Free"] = false; },
                 "oven place 2 is busy"},
        Breakage{"PlateEmptyUnderARawPizza", [](Kitchen& k) { k.screen()["roundPlate1Flags"]["isEmpty"] = true; },
                 "roundPlate1Flags.isEmpty is true"},
        Breakage{"PlateStillFullAfterThePizzaWentIn",
                 [](Kitchen& k) { k.screen()["heartPlate2Flags"]["isEmpty"] = false; },
                 "heartPlate2Flags.isEmpty is false"},
        Breakage{"BakingWithoutTopping", [](Kitchen& k) { k.pizza(1)["isContainedIngredient"] = false; },
                 "bakes without"},
        Breakage{"RawPizzaHoldsAnOvenPlace", [](Kitchen& k) { k.pizza(0)["isInOvenPart2"] = true; },
                 "holds an oven place but is raw"},
        Breakage{"HeldGlassIsEmpty", [](Kitchen& k) { k.screen()["orangeJuiceGlassFlags"]["isFilled"] = false; },
                 "is held but not full"},
        Breakage{"FullGlassWithoutFill", [](Kitchen& k) { k.screen()["bananaJuiceGlassFlags"]["isFilled"] = true; },
                 "no fill was started"},
        Breakage{"FriesAtALockedPlace", [](Kitchen& k) { k.screen()["friesPlaces"]["place3Ready"] = true; },
                 "locked place 3"},
        Breakage{"BrushOutOfTheBottleWhileNotHeld", [](Kitchen& k) { k.treeNode(42)["visible"] = false; },
                 "out of its bottle"},
        Breakage{"MoreServedThanAsked", [](Kitchen& k) { k.screen()["servedCustomerCount"] = 28.0; },
                 "exceeds numOfCustomer"},
        Breakage{"NegativeCoins", [](Kitchen& k) { k.screen()["coins"] = -5.0; }, "coins are negative"},
        Breakage{"LabelShowsOtherCoins", [](Kitchen& k) { k.treeNode(72)["text"] = "119"; }, "coinLabel shows"},
        Breakage{"OrderItemOutsideItsBubble",
                 [](Kitchen& k) {
                     // Node 80 exists, but as a pizza directly under the layer and not under grid
                     // 61. The item is thus in the tree yet outside the bubble.
                     k.screen()["customer1OrderItems"] = {62, 80};
                 },
                 "is not in customer1's bubble"},
        Breakage{"TwoBubblesMarked",
                 [](Kitchen& k) {
                     // Pizza node 80 poses as a second customer and gets a child named "grid" at
                     // scale 1.2. The real bubble, grid 61, is set to 1.2 below; only both
                     // together make the two marked bubbles that the message counts.
                     k.screen()["customer2"] = 80;
                     k.treeNode(80)["children"].push_back({{"id", 85},
                                                           {"name", "grid"},
                                                           {"visible", true},
                                                           {"scaleX", 1.2},
                                                           {"scaleY", 1.2},
                                                           {"children", Json::array()},
                                                           {"box", {0, 0, 1, 1}}});
                     k.treeNode(61)["scaleX"] = k.treeNode(61)["scaleY"] = 1.2;
                 },
                 "2 order bubbles"},
        Breakage{"BaseLostItsPlateScale", [](Kitchen& k) { k.treeNode(80)["scaleX"] = 0.9; }, "has scale 0.9"},
        Breakage{"MemberLeftTheTree", [](Kitchen& k) { k.screen()["dustbin"] = 777; }, "screen.dustbin names node 777"},
        Breakage{"BadSceneNum", [](Kitchen& k) { k.state["statics"]["sceneNum"] = 0; }, "sceneNum is 0"}),
    [](const testing::TestParamInfo<Breakage>& i) { return std::string(i.param.name); });

// What must never go back is compared across steps.
TEST(InvariantChecker, FindsWhatWentBackBetweenSteps) {
    // A change made to a kitchen that the same checker has already passed, with the text its
    // report must contain.
    struct Step {
        const char* name;
        std::function<void(Kitchen&)> change;
        const char* reported;
    };
    // The starting values are progress 25, 2 served and 120 coins. So 24 and 1 are falls, 125
    // coins with still 2 served is money without a serve, and 220 coins with 3 served is 100 for
    // one serve.
    const Step steps[] = {
        {"progress lowered", [](Kitchen& k) { k.state["progress"] = 24.0; }, "progress went down"},
        {"progress vanished", [](Kitchen& k) { k.state["progress"] = nullptr; }, "vanished"},
        {"served fell", [](Kitchen& k) { k.screen()["servedCustomerCount"] = 1.0; }, "servedCustomerCount fell"},
        {"coins without a serve", [](Kitchen& k) { k.screen()["coins"] = 125.0; }, "0.000000 newly served"},
        {"a serve paid too much",
         [](Kitchen& k) {
             k.screen()["servedCustomerCount"] = 3.0;
             k.screen()["coins"] = 220.0;
         },
         "paid 100"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // A new kitchen and checker per step keep one change from leaking into the next
        // comparison.
        Kitchen k;
        InvariantChecker checker;
        Tree tree(k.dump);
        // This passing check also gives the checker the earlier step that the next call is
        // compared with. If it fails, the whole test stops, as the later results would mean
        // nothing.
        ASSERT_EQ(checker.check(k.state, &tree), std::vector<std::string>{});
        step.change(k);
        // Without a tree too: these checks need only the state.
        const auto found = checker.check(k.state, nullptr);
        bool named = false;
        for (const auto& line : found)
            named = named || line.find(step.reported) != std::string::npos;
        EXPECT_TRUE(named) << testing::PrintToString(found);
    }
}

TEST(InvariantChecker, AcceptsAPaidServeAndANewLevel) {
    Kitchen k;
    InvariantChecker checker;
    ASSERT_EQ(checker.check(k.state, nullptr), std::vector<std::string>{});
    k.screen()["servedCustomerCount"] = 3.0;
    // One more serve for 219 - 120 = 99 coins, one less than the 100 refused in the test above;
    // together the two cases pin down the limit.
    k.screen()["coins"] = 219.0;
    EXPECT_EQ(checker.check(k.state, nullptr), std::vector<std::string>{});
    // A replayed level starts from nothing: its nodes are new.
    k.screen()["oven"] = 120;
    k.screen()["servedCustomerCount"] = 0.0;
    k.screen()["coins"] = 0.0;
    EXPECT_EQ(checker.check(k.state, nullptr), std::vector<std::string>{});
}

}  // namespace
}  // namespace reliability
