/*
 * Judges a reported game state, and the node tree dumped with it if there is one, against a set of
 * rules and returns a line of text for each breach found. Tree flattens the dump into two maps, so
 * that a node and its parent can be looked up by id. check runs checkShared first, then
 * checkKitchen for the playing scene, which goes on to checkKitchenTree when a tree is present;
 * all of them append to one list. The highest progress and the last oven, served count and coins
 * stay in the checker between calls, so states must be passed in the order they happened.
 */
#include "Invariants.h"

#include <cmath>
#include <set>
#include <sstream>

#include "game/kitchen/KitchenNames.h"

namespace reliability {

namespace {

// Screen members that own nodes outside the tree on purpose (not yet shown).
const std::set<std::string> kDetachedMembers = {"orderPool"};

// Walks depth first and stores pointers into the dump, not copies. A node without an id is dropped
// together with its whole subtree. A parent of -1 marks the root, which gets no parentOf entry;
// reallyVisible relies on that to know where to stop climbing.
void collect(const Json& node, int64_t parent, Tree& tree) {
    if (!node.is_object() || !node.contains("id")) return;
    const int64_t id = node["id"].get<int64_t>();
    tree.byId[id] = &node;
    if (parent >= 0) tree.parentOf[id] = parent;
    if (node.contains("children"))
        for (const auto& child : node["children"])
            collect(child, id, tree);
}

// The integer type is what tells a node from a count: 12 is taken as a node id, 12.0 as a plain
// number. A count printed as an integer would be looked up in the tree by checkShared as if it
// were a node.
bool isNodeId(const Json& v) {
    return v.is_number_integer() || v.is_number_unsigned();
}

// Every node id a screen names (members print nodes as integers, numbers as decimals).
void nodeIdsIn(const Json& v, const std::string& path, std::vector<std::pair<std::string, int64_t>>& out) {
    // The path grows on the way down so that a report can name the exact spot: the second entry of
    // pizzas comes out as screen.pizzas[1]. Strings, booleans, decimals and null match no branch
    // and add nothing.
    if (isNodeId(v)) {
        out.emplace_back(path, v.get<int64_t>());
    } else if (v.is_array()) {
        for (size_t i = 0; i < v.size(); ++i)
            nodeIdsIn(v[i], path + "[" + std::to_string(i) + "]", out);
    } else if (v.is_object()) {
        for (const auto& [key, value] : v.items()) {
            // Skips the key at whatever depth it appears, along with everything under it.
            if (kDetachedMembers.count(key)) continue;
            nodeIdsIn(value, path + "." + key, out);
        }
    }
}

// A missing or non-boolean member reads as false, so a record that lacks a flag is still judged,
// as if that flag were off.
bool flag(const Json& obj, const char* name) {
    return obj.contains(name) && obj[name].is_boolean() && obj[name];
}

// Missing, null and decimal members all give nullopt. A caller that must tell an absent slot from
// an empty one has to test for the key itself, as the held-item loop in checkKitchen does.
std::optional<int64_t> idAt(const Json& screen, const char* name) {
    if (!screen.contains(name) || !isNodeId(screen[name])) return std::nullopt;
    return screen[name].get<int64_t>();
}

double numberAt(const Json& obj, const char* name, double fallback = 0) {
    return obj.contains(name) && obj[name].is_number() ? obj[name].get<double>() : fallback;
}

}  // namespace

Tree::Tree(const Json& dump) {
    if (dump.contains("root")) collect(dump["root"], -1, *this);
}

const Json* Tree::node(int64_t id) const {
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
}

// Climbs from the node to the root; one hidden ancestor is enough for a no, and an id that is not
// in the tree counts as hidden. Each node on the way must carry a boolean visible member.
bool Tree::reallyVisible(int64_t id) const {
    for (;;) {
        const Json* n = node(id);
        if (!n || !(*n)["visible"].get<bool>()) return false;
        auto up = parentOf.find(id);
        if (up == parentOf.end()) return true;
        id = up->second;
    }
}

// Looks at direct children only and returns the first match, so a later child of the same name is
// not seen. The pointer leads into the dump and is valid only as long as the dump is.
const Json* Tree::childNamed(int64_t id, const std::string& name) const {
    const Json* n = node(id);
    if (!n) return nullptr;
    for (const auto& child : (*n)["children"])
        if (child["name"] == name) return &child;
    return nullptr;
}

// checkShared has to run first, because it takes an empty list as the sign that none of its keys
// is missing. States of other scenes leave the kitchen memory as it was.
std::vector<std::string> InvariantChecker::check(const Json& state, const Tree* tree) {
    std::vector<std::string> out;
    checkShared(state, tree, out);
    if (state.value("scene", "") == "PlayingScene") checkKitchen(state, tree, out);
    return out;
}

void InvariantChecker::checkShared(const Json& state, const Tree* tree, std::vector<std::string>& out) {
    for (const char* key : {"scene", "screen", "statics", "level", "progress"})
        if (!state.contains(key)) out.push_back(std::string("state has no '") + key + "'");
    // The lines below index these keys directly on a const object, which nlohmann::json does not
    // allow for an absent key, so a missing one ends the shared checks here.
    if (!out.empty()) return;

    const Json& progress = state["progress"];
    if (progress.is_number()) {
        const double p = progress.get<double>();
        // progress_ holds the highest value seen and is not lowered by a drop. After a 5, a 3 and
        // a following 4 are both reported, each against 5.
        if (progress_ && p < *progress_)
            out.push_back("stored progress went down from " + std::to_string(*progress_) + " to " + std::to_string(p));
        if (!progress_ || p > *progress_) progress_ = p;
    } else if (!progress.is_null()) {
        out.push_back("progress is neither a number nor null: " + progress.dump());
    } else if (progress_) {
        // Null is accepted until a number has been seen; from then on each null state is reported.
        out.push_back("stored progress " + std::to_string(*progress_) + " vanished (reads as absent)");
    }

    // An absent or non-numeric sceneNum becomes -1, which lies outside the accepted values and so
    // is reported instead of slipping through.
    const double sceneNum = numberAt(state["statics"], "sceneNum", -1);
    if (sceneNum != 1 && sceneNum != 2 && sceneNum != 3)
        out.push_back("LoadingScene::sceneNum is " + std::to_string(sceneNum) + ", not 1, 2 or 3");

    // A member naming a node that has left the tree points at a node that may be gone.
    if (tree) {
        std::vector<std::pair<std::string, int64_t>> ids;
        nodeIdsIn(state["screen"], "screen", ids);
        for (const auto& [path, id] : ids)
            if (!tree->node(id))
                out.push_back(path + " names node " + std::to_string(id) + ", which is not in the running scene");
    }
}

void InvariantChecker::checkKitchen(const Json& state, const Tree* tree, std::vector<std::string>& out) {
    const Json& s = state["screen"];
    const Json& level = state["level"];
    auto fail = [&](const std::string& what) { out.push_back(what); };

    // Held-item slots: null, or a node of the running scene.
    for (const char* slot :
         {"draggedTopping", "draggedCheese", "draggedKetchupBrush", "draggedFries", "draggedGlass", "draggedPizza"}) {
        // An absent slot is a breach of its own, since null is how a state says that nothing is
        // held.
        if (!s.contains(slot)) {
            fail(std::string("kitchen state has no '") + slot + "'");
            continue;
        }
        if (s[slot].is_null()) continue;
        if (!isNodeId(s[slot])) {
            fail(std::string(slot) + " is neither null nor a node: " + s[slot].dump());
            continue;
        }
        if (tree && !tree->node(s[slot].get<int64_t>()))
            fail(std::string(slot) + " holds node " + s[slot].dump() + ", which is not in the running scene");
    }

    // Pizzas: one record per pizza, flags that agree with each other.
    const Json& pizzas = s.value("pizzas", Json::array());
    // value() returns a copy, and binding it to a const reference keeps that copy alive to the end
    // of the function.
    const Json& records = s.value("pizzaStates", Json::array());
    if (pizzas.size() != records.size())
        fail("pizzas has " + std::to_string(pizzas.size()) + " entries but pizzaStates " +
             std::to_string(records.size()));
    if (pizzas.size() > 6) fail("more than six pizzas exist: " + pizzas.dump());
    // insert() reports false for an id it already has, which exposes duplicates. The filled set
    // then serves the next check, where a held pizza must still be listed among the pizzas.
    std::set<int64_t> seen;
    for (const auto& p : pizzas)
        if (isNodeId(p) && !seen.insert(p.get<int64_t>()).second) fail("pizza " + p.dump() + " is in pizzas twice");
    if (auto held = idAt(s, "draggedPizza"); held && !seen.count(*held))
        fail("draggedPizza " + std::to_string(*held) + " is not one of pizzas " + pizzas.dump());

    int inPlace1 = 0, inPlace2 = 0;
    // Raw pizzas lying on (or lifted from) each plate: [round, heart] x [front, back].
    int onPlate[2][2] = {{0, 0}, {0, 0}};
    for (const auto& r : records) {
        const std::string who = "pizza " + r.value("node", Json()).dump() + " (" + r.value("name", "") + ")";
        const bool p1 = flag(r, "isInOvenPart1"), p2 = flag(r, "isInOvenPart2");
        const bool heart = flag(r, "isHeartType"), round = flag(r, "isRoundType");
        const bool front = flag(r, "isOnFrontPlate"), back = flag(r, "isOnBackPlate");
        const bool baking = flag(r, "isBaking"), baked = flag(r, "isBaked");
        const bool complete =
            flag(r, "isContainedKetchup") && flag(r, "isContainedCheez") && flag(r, "isContainedIngredient");
        // Three stages pass these rules: raw without an oven place, baking in one place with all
        // three parts on, and baked in one place. A baked pizza therefore still occupies its
        // place. The rules are tested separately, so one bad record can give several lines.
        if (p1 && p2) fail(who + " is in both oven places");
        if (heart == round) fail(who + " is " + (heart ? "both heart and round" : "neither heart nor round"));
        if (front == back) fail(who + " is on " + (front ? "both plates" : "neither plate"));
        if (baking && baked) fail(who + " is baking and baked at once");
        if ((baking || baked) && !p1 && !p2) fail(who + " is baking or baked but has no oven place");
        if (baking && !complete) fail(who + " bakes without ketchup, cheese and a topping");
        if (!baking && !baked && (p1 || p2)) fail(who + " holds an oven place but is raw");
        inPlace1 += p1;
        inPlace2 += p2;
        // Only a pizza outside the oven whose shape and side are unambiguous can be put down to
        // one of the four plates. A heart pizza on the back plate raises onPlate[1][1], the cell
        // matched with heartPlate2Flags below; the two tables must keep the same layout.
        if (!p1 && !p2 && heart != round && front != back) ++onPlate[heart ? 1 : 0][back ? 1 : 0];
    }

    // Oven places are free exactly when no pizza occupies them.
    if (inPlace1 > 1) fail(std::to_string(inPlace1) + " pizzas occupy oven place 1");
    if (inPlace2 > 1) fail(std::to_string(inPlace2) + " pizzas occupy oven place 2");
    // Catches both directions: a place marked free with a pizza in it, and a busy place with none.
    // An absent flag reads as busy.
    if (flag(s, "isPart1Free") != (inPlace1 == 0))
        fail(std::string("oven place 1 is ") + (flag(s, "isPart1Free") ? "free" : "busy") + " but " +
             std::to_string(inPlace1) + " pizzas occupy it");
    if (flag(s, "isPart2Free") != (inPlace2 == 0))
        fail(std::string("oven place 2 is ") + (flag(s, "isPart2Free") ? "free" : "busy") + " but " +
             std::to_string(inPlace2) + " pizzas occupy it");

    // A plate is empty exactly when no raw pizza made on it is still about.
    const char* plates[2][2] = {{"roundPlate1Flags", "roundPlate2Flags"}, {"heartPlate1Flags", "heartPlate2Flags"}};
    for (int shape = 0; shape < 2; ++shape) {
        for (int b = 0; b < 2; ++b) {
            const Json& plate = s.value(plates[shape][b], Json::object());
            const int raw = onPlate[shape][b];
            if (raw > 1) fail(std::to_string(raw) + " raw pizzas were made on " + plates[shape][b]);
            // A plate without an isEmpty member is taken as one this kitchen does not have, which
            // is fine as long as no raw pizza claims it.
            if (!plate.contains("isEmpty")) {
                if (raw) fail(std::string(plates[shape][b]) + " does not exist but a pizza lies on it");
                continue;
            }
            if (flag(plate, "isEmpty") != (raw == 0))
                fail(std::string(plates[shape][b]) + ".isEmpty is " + (flag(plate, "isEmpty") ? "true" : "false") +
                     " with " + std::to_string(raw) + " raw pizzas made on it");
        }
    }

    // Glasses: full only after a fill started; a held glass is a full one.
    const char* glasses[3][2] = {{"bananaJuiceGlass", "bananaJuiceGlassFlags"},
                                 {"orangeJuiceGlass", "orangeJuiceGlassFlags"},
                                 {"strawberryJuiceGlass", "strawberryJuiceGlassFlags"}};
    const auto heldGlass = idAt(s, "draggedGlass");
    // With nothing held there is nothing to identify, so this starts out true; otherwise one of
    // the three glasses has to turn it true.
    bool heldGlassKnown = !heldGlass;
    for (const auto& [member, flagsName] : glasses) {
        const Json& g = s.value(flagsName, Json::object());
        if (flag(g, "isFilled") && !flag(g, "isFillStarted"))
            fail(std::string(member) + " is full although no fill was started");
        // heldGlass is tested first because two empty optionals compare equal: without that, a
        // missing glass would match an empty hand.
        if (heldGlass && idAt(s, member) == heldGlass) {
            heldGlassKnown = true;
            if (!flag(g, "isFilled")) fail(std::string(member) + " is held but not full");
        }
    }
    if (!heldGlassKnown) fail("draggedGlass " + std::to_string(*heldGlass) + " is none of the three glasses");

    // Fries: a waiting pack only at an open place; a held pack is one of the three.
    const Json& fries = s.value("friesPlaces", Json::object());
    if (flag(fries, "place2Ready") && flag(fries, "place2Locked")) fail("a fries pack waits at locked place 2");
    if (flag(fries, "place3Ready") && flag(fries, "place3Locked")) fail("a fries pack waits at locked place 3");
    if (auto held = idAt(s, "draggedFries")) {
        // held has a value here, so a pack member that is absent or null gives nullopt and cannot
        // match it.
        if (held != idAt(s, "friesPack1") && held != idAt(s, "friesPack2") && held != idAt(s, "friesPack3"))
            fail("draggedFries " + std::to_string(*held) + " is none of the three fries packs");
        else if (tree && !tree->reallyVisible(*held))
            fail("draggedFries " + std::to_string(*held) + " is held but hidden");
    }

    // The ketchup brush is out of its bottle exactly while it is held.
    if (tree && s.contains("ingredients") && s["ingredients"].size() == 12 && isNodeId(s["ingredients"][11])) {
        if (const Json* brush =
                tree->childNamed(s["ingredients"][11].get<int64_t>(), game::kitchen::names::kKetchupBrush)) {
            const bool inBottle = (*brush)["visible"].get<bool>();
            const bool held = !s["draggedKetchupBrush"].is_null();
            // Exactly one of the two may be true, so equality is the failure: visible in the
            // bottle while held, or hidden while not held.
            if (inBottle == held)
                fail(std::string("the ketchup brush is ") + (inBottle ? "in its bottle" : "out of its bottle") +
                     " while draggedKetchupBrush is " + (held ? "set" : "null"));
        }
    }

    if (tree) checkKitchenTree(state, *tree, out);

    // Counts: never more served than the level asks, never negative coins, and within one
    // level neither ever goes back.
    const double served = numberAt(s, "servedCustomerCount"), coins = numberAt(s, "coins");
    const double target = numberAt(level, "numOfCustomer", -1);
    if (served < 0 || served != std::floor(served)) fail("servedCustomerCount is " + std::to_string(served));
    if (served > target)
        fail("servedCustomerCount " + std::to_string(served) + " exceeds numOfCustomer " + std::to_string(target));
    if (coins < 0) fail("coins are negative: " + std::to_string(coins));
    // The fallback -2 differs from the initial -1, so even a first state without an oven sets a
    // fresh baseline and is not measured against the starting zeros.
    const int64_t oven = idAt(s, "oven").value_or(-2);
    if (oven == kitchenOven_) {
        if (served < served_)
            fail("servedCustomerCount fell from " + std::to_string(served_) + " to " + std::to_string(served));
        // Every completed order pays 30 to 99 coins, and nothing else pays.
        const double newlyServed = served - served_, paid = coins - coins_;
        // The bounds apply to the sum, since several orders may complete between two states: two
        // newly served customers must have paid 60 to 198 coins together. With none newly served
        // both bounds are 0, so the coins must not have moved at all.
        if (paid < 30 * newlyServed || paid > 99 * newlyServed)
            fail(std::to_string(newlyServed) + " newly served customers paid " + std::to_string(paid) +
                 " coins (from " + std::to_string(coins_) + " to " + std::to_string(coins) + ")");
    }
    // Taken over even after a failure, so a drop is reported once and the next state is measured
    // from the new values.
    kitchenOven_ = oven;
    served_ = served;
    coins_ = coins;
}

void InvariantChecker::checkKitchenTree(const Json& state, const Tree& tree, std::vector<std::string>& out) {
    const Json& s = state["screen"];
    auto fail = [&](const std::string& what) { out.push_back(what); };
    auto number = [](const Json& n, const char* key) { return n.contains(key) ? n[key].get<double>() : 0.0; };

    // What the top bar shows is what the level counts.
    auto shows = [&](const char* label, double value) {
        // A label that is absent, null or without text is passed over. One whose node has left the
        // tree is passed over too, as checkShared already reports it.
        const auto id = idAt(s, label);
        const Json* n = id ? tree.node(*id) : nullptr;
        if (!n || !n->contains("text")) return;
        // Counts are decimals in the state while the label shows whole digits: 3.0 has to appear
        // as the text 3.
        const std::string expected = std::to_string(static_cast<long long>(std::llround(value)));
        if ((*n)["text"] != expected)
            fail(std::string(label) + " shows " + (*n)["text"].dump() + " but the level counts " + expected);
    };
    shows("targetCustomerLabel", numberAt(state["level"], "numOfCustomer"));
    shows("servedCustomerLabel", numberAt(s, "servedCustomerCount"));
    shows("coinLabel", numberAt(s, "coins"));

    // Every open order item sits in its own customer's bubble and asks for what the order says;
    // at most one bubble carries the serving mark.
    int marked = 0;
    for (int k = 1; k <= 3; ++k) {
        const std::string customer = "customer" + std::to_string(k);
        const std::string items = customer + "OrderItems";
        const auto id = idAt(s, customer.c_str());
        const Json* grid = id ? tree.childNamed(*id, game::kitchen::names::kBubble) : nullptr;
        const auto isMarked = [&](const char* axis) {
            return static_cast<float>(number(*grid, axis)) == game::kitchen::marks::kMarkedBubble;
        };
        // grid is tested first because isMarked dereferences it. Both axes must carry the mark, so
        // a bubble stretched along one axis is not counted.
        if (grid && isMarked("scaleX") && isMarked("scaleY")) ++marked;
        // Cutting the five letters of Items turns customer1OrderItems into customer1Order, the
        // member that holds the order as text. The text 4 16 gives the tags 4 and 16; an empty or
        // missing order gives none.
        std::istringstream order(s.value(items.substr(0, items.size() - 5), ""));
        std::vector<double> tags;
        for (double t; order >> t;)
            tags.push_back(t);
        const Json& list = s.value(items, Json::array());
        if (list.size() != tags.size())
            fail(items + " has " + std::to_string(list.size()) + " items but the order lists " +
                 std::to_string(tags.size()));
        for (size_t i = 0; i < list.size(); ++i) {
            if (!isNodeId(list[i])) continue;
            const int64_t item = list[i].get<int64_t>();
            auto up = tree.parentOf.find(item);
            // An item that is not in the tree has no parent entry, so it is reported here as well,
            // as is any item whose customer has no bubble.
            if (!grid || up == tree.parentOf.end() || up->second != (*grid)["id"].get<int64_t>())
                fail(items + "[" + std::to_string(i) + "] (node " + std::to_string(item) + ") is not in " + customer +
                     "'s bubble");
            // The lists may differ in length, which is reported above; the test on i keeps the
            // surplus items from reading past the end of tags.
            if (const Json* n = tree.node(item); n && i < tags.size() && number(*n, "tag") != tags[i])
                fail(items + "[" + std::to_string(i) + "] has tag " + (*n)["tag"].dump() + " but the order says " +
                     std::to_string(tags[i]));
        }
    }
    if (marked > 1) fail(std::to_string(marked) + " order bubbles carry the serving mark (scale 1.2) at once");

    // A base's scale remembers its plate: front 1.0 (1.1 while marked), back 0.9 (1.0 while marked).
    for (const auto& p : s.value("pizzas", Json::array())) {
        const Json* n = isNodeId(p) ? tree.node(p.get<int64_t>()) : nullptr;
        if (!n) continue;
        const double scale = number(*n, "scaleX");
        const std::string name = (*n)["name"].get<std::string>();
        namespace marks = game::kitchen::marks;
        // The dump prints the float scale as a decimal; read back as a float it is the mark exactly.
        const auto is = [scale](float mark) { return static_cast<float>(scale) == mark; };
        // Any name other than the two plate names makes ok false, so such a pizza is reported
        // whatever its scale.
        const bool ok =
            name == game::kitchen::names::kFrontPlatePizza  ? (is(marks::kFrontBase) || is(marks::kFrontBaseMarked))
            : name == game::kitchen::names::kBackPlatePizza ? (is(marks::kBackBase) || is(marks::kBackBaseMarked))
                                                            : false;
        if (!ok) fail("pizza " + p.dump() + " named '" + name + "' has scale " + std::to_string(scale));
    }
}

}  // namespace reliability
