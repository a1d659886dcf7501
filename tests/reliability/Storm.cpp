/*
 * Makes up random input for the game as text commands such as tap, drag, move, key and frames.
 * nextStep refreshes the lists of target boxes from the tree, then in the playing scene mostly
 * lets kitchenStep choose a purposeful action from the orders, pizzas and stations it finds;
 * otherwise, or when that action is not possible, it draws from a mix of general input. gesture
 * turns a pair of boxes into one drag or a broken-off one. frames_ adds up the frames asked for
 * along the way, through frames() and through the move counts of drags.
 */
#include "Storm.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <tuple>

namespace reliability {

namespace {

std::string coord(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

// Iterating over a JSON object yields its values, so one loop serves arrays and objects alike.
// Decimals, strings and null are passed over, as only integers name nodes.
void memberIds(const Json& v, std::vector<int64_t>& out) {
    if (v.is_number_integer() || v.is_number_unsigned())
        out.push_back(v.get<int64_t>());
    else if (v.is_array() || v.is_object())
        for (const auto& item : v)
            memberIds(item, out);
}

// The order id a pizza will carry once baked: its topping layer (the child with tag 1)
// names the topping, whose tray index counts from 4 (round) or 15 (heart). -1 when it has
// no topping yet.
double pizzaOrderId(const Tree& tree, int64_t pizza) {
    // The order matters: a name's position here is its index in the ingredients tray, which
    // kitchenStep uses with the same bases of 4 and 15. For example, chicken at index 1 is 5 on a
    // round pizza and 16 on a heart one.
    static const char* const kToppings[] = {"leave",   "chicken", "pineApple", "chilly",   "candy",
                                            "seaFood", "amla",    "onion",     "mushroom", "tomato"};
    const Json* n = tree.node(pizza);
    if (!n) return -1;
    for (const auto& child : (*n)["children"]) {
        if (child["tag"] != 1) continue;
        for (int i = 0; i < 10; ++i)
            if (child["name"] == kToppings[i])
                return (n->value("texture", "").find("heart") != std::string::npos ||
                        n->value("frame", "").find("heart") != std::string::npos)
                           ? 15 + i
                           : 4 + i;
    }
    return -1;
}

}  // namespace

// Counts the frames at the moment the text is built, so it should be called only for a command
// that is really handed out.
std::string Storm::frames(long n) {
    frames_ += n;
    return "frames " + std::to_string(n);
}

// A box at x 100 with width 50 yields an x from 105 to 145.
std::string Storm::pointIn(const Box& b) {
    // Inside the box, kept off its very edge where transforms round either way.
    const double x = b.x + b.w * uniform(0.1, 0.9), y = b.y + b.h * uniform(0.1, 0.9);
    return coord(x) + " " + coord(y);
}

std::string Storm::point() {
    const double pick = uniform(0, 1);
    // Up to 0.72 a screen member is aimed at, up to 0.9 any shown node, and the rest goes
    // anywhere. When there are no members their share passes to the shown nodes. The empty tests
    // must come first, because size() - 1 wraps round on an empty list.
    if (pick < 0.72 && !members_.empty())
        return pointIn(members_[static_cast<size_t>(between(0, members_.size() - 1))]);
    if (pick < 0.9 && !shown_.empty()) return pointIn(shown_[static_cast<size_t>(between(0, shown_.size() - 1))]);
    // Anywhere, now and then just outside the design area.
    return coord(uniform(-40, 1000)) + " " + coord(uniform(-40, 680));
}

void Storm::refreshTargets(const Json& state, const Tree* tree) {
    // Without a tree the boxes of the last dump stay in use, so targets may lag behind what is on
    // the screen.
    if (!tree) return;
    members_.clear();
    shown_.clear();
    // Fills b even when it returns false, so callers may use b only after a true. Both limits must
    // be reached for a box to count as a background: a bar of 960 by 60 is still a target.
    auto boxOf = [](const Json& n, Box& b) {
        const Json& box = n["box"];
        b = {box[0].get<double>(), box[1].get<double>(), box[2].get<double>(), box[3].get<double>()};
        // Whole-screen backgrounds are everywhere; aiming at them is aiming at nothing.
        return b.w > 1 && b.h > 1 && !(b.w >= 900 && b.h >= 600) && b.x < 960 && b.y < 640 && b.x + b.w > 0 &&
               b.y + b.h > 0;
    };
    for (const auto& [id, node] : tree->byId) {
        Box b;
        if (tree->reallyVisible(id) && boxOf(*node, b)) shown_.push_back(b);
    }
    std::vector<int64_t> ids;
    // A node named by several members appears several times in ids, and its box is then more
    // likely to be drawn.
    if (state.contains("screen")) memberIds(state["screen"], ids);
    for (int64_t id : ids) {
        const Json* node = tree->node(id);
        if (!node || !tree->reallyVisible(id)) continue;
        Box b;
        // The parent is known to be shown with all its ancestors, so the child's own visible flag
        // is enough. Only direct children are added.
        if (boxOf(*node, b)) members_.push_back(b);
        // Parts of a member count too: a customer's order bubble, the oven's doors.
        for (const auto& child : (*node)["children"])
            if (child["visible"].get<bool>() && boxOf(child, b)) members_.push_back(b);
    }
    // The tree's map order is not the insertion order: sort so a seed repeats exactly.
    auto less = [](const Box& a, const Box& b) { return std::tie(a.x, a.y, a.w, a.h) < std::tie(b.x, b.y, b.w, b.h); };
    std::sort(shown_.begin(), shown_.end(), less);
    std::sort(members_.begin(), members_.end(), less);
}

// For a box from y 200 to 300 a draw of 0.5 gives 250, and the finger goes to 235 so that the item
// arrives at 250.
std::string Storm::landingIn(const Box& b) {
    // A lifted item rides 15 units above the finger: aim the finger so the item lands.
    const double x = b.x + b.w * uniform(0.15, 0.85), y = b.y + b.h * uniform(0.15, 0.85) - 15;
    return coord(x) + " " + coord(y);
}

// Eight in ten gestures are a complete drag. The others go down and wander over the target with
// one frame per move, each time to a freshly drawn point; half of them end in cancel and half
// leave the finger down.
std::vector<std::string> Storm::gesture(const Box& from, const Box& to, bool itemLands) {
    std::vector<std::string> cmds;
    auto target = [&] { return itemLands ? landingIn(to) : pointIn(to); };
    const long moves = between(2, 12);
    const double form = uniform(0, 1);
    if (form < 0.8) {
        frames_ += moves;
        cmds.push_back("drag " + pointIn(from) + " " + target() + " " + std::to_string(moves));
        return cmds;
    }
    // The same way, but the finger is taken away (cancel) or simply never lifts.
    cmds.push_back("down " + pointIn(from));
    for (long i = 0; i < moves; ++i) {
        cmds.push_back("move " + target());
        cmds.push_back(frames(1));
    }
    if (form < 0.9) cmds.push_back("cancel");
    return cmds;
}

// Draws one kind of action and returns its commands, or nothing when the state offers no material
// for it, in which case nextStep falls back to general input.
std::vector<std::string> Storm::kitchenStep(const Json& state, const Tree& tree) {
    const Json& s = state["screen"];
    // Returns true only for a node that is in the tree, shown with all its ancestors, and larger
    // than one unit each way. Callers below rely on that when they dereference the node again.
    auto boxOfId = [&](const Json& id, Box& b) {
        if (!id.is_number_integer() && !id.is_number_unsigned()) return false;
        const Json* n = tree.node(id.get<int64_t>());
        if (!n || !tree.reallyVisible(id.get<int64_t>())) return false;
        const Json& box = (*n)["box"];
        b = {box[0].get<double>(), box[1].get<double>(), box[2].get<double>(), box[3].get<double>()};
        return b.w > 1 && b.h > 1;
    };
    auto member = [&](const char* name, Box& b) { return s.contains(name) && boxOfId(s[name], b); };
    auto childBox = [&](const char* name, const char* child, Box& b) {
        if (!s.contains(name) || !s[name].is_number_integer()) return false;
        const Json* c = tree.childNamed(s[name].get<int64_t>(), child);
        return c && boxOfId((*c)["id"], b);
    };
    // Must not be given an empty list. pick passes its second list on to it, so callers make sure
    // that one has entries; the preferred list may be empty.
    auto any = [&](const std::vector<Box>& v) { return v[static_cast<size_t>(between(0, v.size() - 1))]; };
    // Usually one of the preferred, now and then any: the storm must also do the pointless.
    auto pick = [&](const std::vector<Box>& preferred, const std::vector<Box>& all) {
        return !preferred.empty() && uniform(0, 1) < 0.8 ? any(preferred) : any(all);
    };

    // Each present customer's bubble, with the order ids it still asks for.
    std::vector<Box> customers;
    std::vector<std::vector<double>> wants;
    Box b;
    for (const char* c : {"customer1", "customer2", "customer3"}) {
        // A customer without a visible bubble is left out of both lists. customers and wants grow
        // together, so an index means the same customer in each.
        if (!childBox(c, "grid", b)) continue;
        customers.push_back(b);
        std::istringstream order(s.value(std::string(c) + "Order", ""));
        wants.emplace_back();
        for (double t; order >> t;)
            wants.back().push_back(t);
    }
    auto wanted = [&](double tag) {
        for (const auto& w : wants)
            if (std::find(w.begin(), w.end(), tag) != w.end()) return true;
        return false;
    };
    // Mostly the customer who asked for the item, so that orders do get completed.
    auto customerFor = [&](double tag) {
        std::vector<Box> asking;
        for (size_t i = 0; i < wants.size(); ++i)
            if (std::find(wants[i].begin(), wants[i].end(), tag) != wants[i].end()) asking.push_back(customers[i]);
        return pick(asking, customers);
    };

    // Pizzas by what they are ready for.
    struct PizzaAt {
        Box box;
        double orderId;
        bool raw, complete, baked, heart;
        bool has[3];  // ketchup, cheese, topping
    };
    std::vector<PizzaAt> pizzas;
    const Json& records = s.value("pizzaStates", Json::array());
    for (const auto& r : records) {
        // Hidden pizzas are skipped, so an index into pizzas is not an index into records.
        if (!r.contains("node") || !boxOfId(r["node"], b)) continue;
        PizzaAt p{b,
                  pizzaOrderId(tree, r["node"].get<int64_t>()),
                  !r.value("isBaking", false) && !r.value("isBaked", false),
                  false,
                  r.value("isBaked", false),
                  r.value("isHeartType", false),
                  {r.value("isContainedKetchup", false), r.value("isContainedCheez", false),
                   r.value("isContainedIngredient", false)}};
        // Set after construction because it is derived from the three has entries.
        p.complete = p.has[0] && p.has[1] && p.has[2];
        pizzas.push_back(p);
    }
    auto pizzaBoxes = [&](auto&& keep) {
        std::vector<Box> out;
        for (const auto& p : pizzas)
            if (keep(p)) out.push_back(p.box);
        return out;
    };
    const auto allPizzas = pizzaBoxes([](const PizzaAt&) { return true; });

    // Station buttons; a bread button counts twice when a customer wants that shape.
    std::vector<Box> buttons;
    bool wantsShape[2] = {false, false};  // round, heart
    for (const auto& w : wants)
        for (double t : w) {
            // The ranges follow pizzaOrderId: ten toppings from 4 give 4 to 13 for round pizzas,
            // and heart ones start at 15.
            wantsShape[0] = wantsShape[0] || (t >= 4 && t <= 13);
            wantsShape[1] = wantsShape[1] || t >= 15;
        }
    for (const char* name : {"roundBreadButton", "heartBreadButton", "bananaJuiceButton", "orangeJuiceButton",
                             "strawberryJuiceButton", "grill"}) {
        if (!member(name, b)) continue;
        buttons.push_back(b);
        if ((name[0] == 'r' && wantsShape[0]) || (name[0] == 'h' && wantsShape[1])) buttons.push_back(b);
    }

    // Servables: glasses and packs, the full and cooked ones preferred.
    struct Servable {
        const char* node;
        const char* ready;  // its flag object and member, or its fries place
        const char* readyKey;
    };
    const Servable kServables[] = {{"bananaJuiceGlass", "bananaJuiceGlassFlags", "isFilled"},
                                   {"orangeJuiceGlass", "orangeJuiceGlassFlags", "isFilled"},
                                   {"strawberryJuiceGlass", "strawberryJuiceGlassFlags", "isFilled"},
                                   {"friesPack1", "friesPlaces", "place1Ready"},
                                   {"friesPack2", "friesPlaces", "place2Ready"},
                                   {"friesPack3", "friesPlaces", "place3Ready"}};
    std::vector<Box> servables, readyServables;
    std::vector<double> readyTags;
    for (const auto& sv : kServables) {
        if (!member(sv.node, b)) continue;
        servables.push_back(b);
        if (s.contains(sv.ready) && s[sv.ready].value(sv.readyKey, false)) {
            // Box and tag are pushed as a pair, so case 5 can use one index for both lists.
            readyServables.push_back(b);
            readyTags.push_back((*tree.node(s[sv.node].get<int64_t>()))["tag"].get<double>());
        }
    }

    // Each number is one share of ten: two for buttons, three for ingredients, one for the oven,
    // one for serving a pizza, two for glasses and fries, one for the bin. A break leads to the
    // empty return at the end.
    switch (between(0, 9)) {
        case 0:
        case 1:
            if (!buttons.empty()) return {"tap " + pointIn(any(buttons))};
            break;
        case 2:
        case 8:
        case 9: {
            // Ketchup, cheese or a topping (one a customer asks for, mostly) onto a raw base
            // that still lacks it.
            const Json& tray = s.value("ingredients", Json::array());
            // The fixed positions used below hold only for a full tray: toppings at 0 to 9, cheese
            // at 10, ketchup at 11.
            if (tray.size() != 12 || pizzas.empty()) break;
            const int kind = static_cast<int>(between(0, 2));  // 0 ketchup, 1 cheese, 2 topping
            std::vector<size_t> bases;
            for (size_t i = 0; i < pizzas.size(); ++i)
                if (pizzas[i].raw && !pizzas[i].has[kind]) bases.push_back(i);
            // The base is settled before the source, because its shape decides which topping ids
            // count as wanted. One time in five, or when no raw base lacks the part, it is any
            // pizza, even a baked one.
            const size_t base = !bases.empty() && uniform(0, 1) < 0.8
                                    ? bases[static_cast<size_t>(between(0, bases.size() - 1))]
                                    : static_cast<size_t>(between(0, pizzas.size() - 1));
            std::vector<Box> sources, preferred;
            if (kind < 2) {
                if (boxOfId(tray[kind == 0 ? 11 : 10], b)) sources.push_back(b);
            } else {
                for (int i = 0; i < 10; ++i) {
                    if (!boxOfId(tray[static_cast<size_t>(i)], b)) continue;
                    sources.push_back(b);
                    // On a round base index 1 stands for order id 5, on a heart base for 16; the
                    // topping is preferred if some customer asks for that id.
                    if (wanted((pizzas[base].heart ? 15 : 4) + i)) preferred.push_back(b);
                }
            }
            if (sources.empty()) break;
            return gesture(pick(preferred, sources), pizzas[base].box, true);
        }
        case 3: {
            Box oven;
            if (pizzas.empty() || !member("oven", oven)) break;
            return gesture(pick(pizzaBoxes([](const PizzaAt& p) { return p.raw && p.complete; }), allPizzas), oven,
                           true);
        }
        case 4: {
            if (pizzas.empty() || customers.empty()) break;
            std::vector<size_t> baked;
            for (size_t i = 0; i < pizzas.size(); ++i)
                if (pizzas[i].baked) baked.push_back(i);
            // Picks an index and not a box, since the pizza's order id is needed too, to find the
            // customer who asked for it.
            const size_t i = !baked.empty() && uniform(0, 1) < 0.8
                                 ? baked[static_cast<size_t>(between(0, baked.size() - 1))]
                                 : static_cast<size_t>(between(0, pizzas.size() - 1));
            return gesture(pizzas[i].box, customerFor(pizzas[i].orderId));
        }
        case 5:
        case 6:
            if (customers.empty() || servables.empty()) break;
            if (!readyServables.empty() && uniform(0, 1) < 0.8) {
                const auto i = static_cast<size_t>(between(0, readyServables.size() - 1));
                return gesture(readyServables[i], customerFor(readyTags[i]));
            }
            return gesture(any(servables), any(customers));
        case 7: {
            Box bin;
            std::vector<Box> liftable = servables;
            // Anything that can be lifted may go to the bin, ready or not, with no preference.
            liftable.insert(liftable.end(), allPizzas.begin(), allPizzas.end());
            if (!liftable.empty() && childBox("dustbin", "dustBinCap", bin)) return gesture(any(liftable), bin, true);
            break;
        }
    }
    return {};
}

// Refreshes the targets before any drawing, so that the points made below come from this state's
// tree when there is one. Both paths end with a frames command, which may ask for 0 frames.
std::vector<std::string> Storm::nextStep(const Json& state, const Tree* tree) {
    refreshTargets(state, tree);
    std::vector<std::string> cmds;
    if (tree && state.value("scene", "") == "PlayingScene" && uniform(0, 1) < 0.8) {
        cmds = kitchenStep(state, *tree);
        if (!cmds.empty()) {
            cmds.push_back(frames(between(0, 20)));
            return cmds;
        }
    }
    // Out of a hundred: 30 taps, 25 drags, 6 fingers left down, 5 cancelled touches, 3 stray moves
    // or lifts, 15 short waits, 4 long waits, 5 keys, 4 trips to the background and 3 taps at the
    // edges or far outside.
    const double pick = uniform(0, 100);
    if (pick < 30) {
        cmds.push_back("tap " + point());
    } else if (pick < 55) {
        const long moves = between(1, 14);
        frames_ += moves;
        cmds.push_back("drag " + point() + " " + point() + " " + std::to_string(moves));
    } else if (pick < 61) {
        // A finger that goes down, wanders and never lifts; the next down is ignored
        // and the next up ends it.
        cmds.push_back("down " + point());
        for (long i = between(0, 4); i > 0; --i) {
            cmds.push_back("move " + point());
            cmds.push_back(frames(between(0, 3)));
        }
    } else if (pick < 66) {
        cmds.push_back("down " + point());
        for (long i = between(0, 3); i > 0; --i) {
            cmds.push_back(frames(between(1, 3)));
            cmds.push_back("move " + point());
        }
        cmds.push_back("cancel");
    } else if (pick < 69) {
        // Sent without a down of its own, so it either continues a finger left down by an earlier
        // step or arrives with none down.
        cmds.push_back(std::string(uniform(0, 1) < 0.5 ? "move " : "up ") + point());
    } else if (pick < 84) {
        cmds.push_back(frames(between(1, 30)));
    } else if (pick < 88) {
        // Long enough for juice, fries and pizzas to finish and customers to walk in.
        cmds.push_back(frames(between(60, 240)));
    } else if (pick < 93) {
        const double k = uniform(0, 1);
        cmds.push_back(k < 0.8 ? "key back" : k < 0.9 ? "key menu" : "key enter");
    } else if (pick < 97) {
        cmds.push_back("background");
        cmds.push_back(frames(between(1, 40)));
        // One time in five a tap is sent while the game is in the background, before it is brought
        // back.
        if (uniform(0, 1) < 0.2) cmds.push_back("tap " + point());
        cmds.push_back("foreground");
    } else {
        // Touches far outside the design area and on its very corners.
        const double corners[][2] = {{0, 0}, {960, 640}, {-1e4, 3e4}, {959.99, 0}, {480, -0.01}};
        const auto& c = corners[between(0, 4)];
        cmds.push_back("tap " + coord(c[0]) + " " + coord(c[1]));
    }
    cmds.push_back(frames(between(0, 4)));
    return cmds;
}

}  // namespace reliability
