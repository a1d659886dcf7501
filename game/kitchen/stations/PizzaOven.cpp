/*
 * Builds the oven with its doors, lamps and knob, and carries a pizza through a bake.
 * takeWhileMoving passes a raw pizza to putIn, which claims a place and starts a timed action;
 * baked then swaps the picture and opens the door, and takeOut, returnPizza and freePlace deal
 * with the pizza after that. The state is spread over the oven's two free flags, the pizza's place
 * flags and the doors, where a hidden door means an open one. build has to run first, since putIn
 * and baked work on scene_.oven.
 */
#include "game/kitchen/stations/PizzaOven.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "game/common/Sounds.h"
#include "game/kitchen/KitchenNames.h"
#include "game/kitchen/KitchenNodes.h"
#include "game/kitchen/KitchenStations.h"
#include "game/kitchen/OrderTable.h"
#include "game/kitchen/PlayingScene.h"
#include "game/kitchen/stations/StationSet.h"
#include "game/layout/KitchenLayout.h"

namespace game::stations {

using kitchen::kOvenPlaces;
using kitchen::OvenPlace;
namespace names = kitchen::names;

namespace {

const char* const kReadySound = "sound/right item served.wav";

void setShown(engine::Node* parent, const char* child, bool shown) {
    if (engine::Node* n = parent->getChildByName(child)) n->setVisible(shown);
}

// Five blinks that end dark.
engine::ActionPtr flashFiveTimes() {
    // One blink lasts 0.2 + 0.08 = 0.28 s, so five take 1.4 s; fadeOut comes second so that the
    // last step leaves the node dark.
    return engine::repeat(
        engine::sequence({engine::fadeIn(0), engine::delayTime(0.2), engine::fadeOut(0), engine::delayTime(0.08)}), 5);
}

// A path that does not start with `from` comes back unchanged. Only the folder is swapped, so
// ".../round/layer/5.png" becomes ".../round/pizza/5.png" and the number still picks the topping.
std::string replacePrefix(const std::string& path, const std::string& from, const std::string& to) {
    if (path.compare(0, from.size(), from) != 0) return path;
    return to + path.substr(from.size());
}

}  // namespace

void PizzaOven::build() {
    auto made = kitchen::itemOrBlank(Oven::createWithSpriteFrameName("playing scene/oven/oven.png"));
    scene_.oven = made;
    made->setIsPart1Free(true);
    made->setIsPart2Free(true);
    made->setPosition(kitchen::at(layout::kOven));
    scene_.addChild(made, 2);

    struct Part {
        const char* name;
        const char* file;
        layout::Point position;
        int z;
        bool visible;
        bool transparent;
    };
    constexpr std::array<Part, 9> kParts = {{
        {names::kReadyText, "playing scene/oven/text.png", layout::kReadyText, 0, true, true},
        {names::kOvenShadow, "playing scene/oven/ovenShadow.png", layout::kOvenShadow, -1, true, false},
        {names::kOvenShelf, "playing scene/oven/ovenShlef.png", layout::kOvenShelf, -1, true, false},
        {names::kOvenLight1, "playing scene/oven/overLight1.png", layout::kOvenLight1, -1, false, false},
        {names::kOvenLight2, "playing scene/oven/overLight2.png", layout::kOvenLight2, -1, false, false},
        {names::kOvenKnob, "playing scene/oven/button.png", layout::kOvenKnob, 0, true, false},
        // The lamp and the ready text are dark until a bake finishes.
        {names::kOvenLamp, "playing scene/oven/light.png", layout::kOvenLamp, 0, true, true},
        {names::kMirror1, "playing scene/oven/mirror1.png", layout::kOvenMirror, 0, true, false},
        {names::kMirror2, "playing scene/oven/mirror2.png", layout::kOvenMirror, 0, true, false},
    }};
    for (const Part& p : kParts) {
        auto child = kitchen::spriteFromFile(p.file);
        child->setName(p.name);
        child->setPosition(kitchen::at(p.position));
        child->setVisible(p.visible);
        // These stay visible at opacity 0 because the blink in baked changes opacity, not
        // visibility.
        if (p.transparent) child->setOpacity(0);
        made->addChild(child, p.z);
    }
}

// The pizza's position, not its whole box, must lie inside the oven's box. putIn stands last in
// the chain because it changes state: it runs only when every check has passed, and a full oven
// makes the result false.
bool PizzaOven::takeWhileMoving(Pizza* pizza) {
    const bool ready =
        pizza->getIsContainedIngredient() && pizza->getIsContainedCheez() && pizza->getIsContainedKetchup();
    return !pizza->getIsBaked() && ready && scene_.oven->getBoundingBox().containsPoint(pizza->getPosition()) &&
           putIn(pizza);
}

bool PizzaOven::putIn(Pizza* pizza) {
    Oven* oven = scene_.oven;
    // The upper place first.
    size_t place = 0;
    // Stops at the first free place; running off the end means the oven is full, and nothing has
    // been changed by then.
    while (place < kOvenPlaces.size() && !(oven->*kOvenPlaces[place].isFree)())
        ++place;
    if (place == kOvenPlaces.size()) return false;
    const OvenPlace& where = kOvenPlaces[place];

    if (engine::Node* knob = oven->getChildByName(names::kOvenKnob)) {
        // Clears the turn left by a pizza already baking, so two rotations never add up. At 30
        // degrees per 0.5 s a full turn takes 6 s.
        knob->stopAllActions();
        knob->runAction(engine::repeatForever(engine::rotateBy(0.5, 30)));
    }
    playEffect("sound/item catch.mp3");

    // Holds a reference while the pizza changes parent, so leaving the old one cannot destroy it.
    engine::Ref<Pizza> keep(pizza);
    pizza->removeFromParentAndKeepRunning();
    pizza->setIsBaking(true);
    // Writes the flag of every place, not just the chosen one, so exactly one is true afterwards.
    // isDoorOpen, returnPizza and freePlace find the place through these flags.
    for (const OvenPlace& each : kOvenPlaces)
        pizza->*each.holds = &each == &where;
    pizza->setPosition(kitchen::at(layout::kOvenSpots[place]));
    oven->addChild(pizza, -1);
    (oven->*where.setFree)(false);
    setShown(oven, where.lamp, true);

    // The plate is free at once: a new base can be made there while this one bakes.
    if (Plate* plate = scene_.stations().plates.plateOf(pizza)) plate->setIsEmpty(true);

    // The wait is an action on the pizza itself, with bakeTime read now, so a later change does
    // not affect this bake. The callback captures this, so the station must outlive the action.
    pizza->runAction(engine::sequence(
        {engine::delayTime(scene_.bakeTime), engine::callFuncN([this](engine::Node* n) { scene_.pizaBacked(n); })}));
    return true;
}

void PizzaOven::baked(engine::Node* node) {
    auto* pizza = dynamic_cast<Pizza*>(node);
    if (!pizza) return;
    Oven* oven = scene_.oven;

    if (auto* topping = dynamic_cast<engine::Sprite*>(pizza->getChildByTag(kitchen::kToppingLayerTag))) {
        // The topping's file number carries over to the baked picture, so this must read the
        // layer's texture path before the pizza's own texture is replaced.
        const std::string baked = pizza->getIsRoundType()
                                      ? replacePrefix(topping->getTexturePath(), "playing scene/pizza/round/layer/",
                                                      "playing scene/pizza/round/pizza/")
                                      : replacePrefix(topping->getTexturePath(), "playing scene/pizza/heart/layer/",
                                                      "playing scene/pizza/heart/pizza/");
        pizza->setTexture(baked);
    }
    // The baked picture shows the topping, cheese and ketchup.
    for (const kitchen::LayerRule& rule : kitchen::kLayers)
        if (engine::Node* layer = pizza->getChildByTag(rule.tag)) layer->setVisible(false);

    pizza->setIsBaked(true);
    // Must be cleared before the search for baking pizzas below, or this pizza would count itself
    // and the knob would keep turning.
    pizza->setIsBaking(false);

    for (const OvenPlace& where : kOvenPlaces) {
        if (!(pizza->*where.holds)) continue;
        setShown(oven, where.door, false);
        playEffect(kReadySound);
        setShown(oven, where.lamp, false);
    }

    if (engine::Node* light = oven->getChildByName(names::kOvenLamp)) light->runAction(flashFiveTimes());
    if (engine::Node* ready = oven->getChildByName(names::kReadyText)) ready->runAction(flashFiveTimes());
    // The knob turns while any place bakes.
    const auto& pizzas = scene_.pizzas;
    const bool stillBaking =
        std::any_of(pizzas.begin(), pizzas.end(), [](const engine::Ref<Pizza>& p) { return p->getIsBaking(); });
    if (engine::Node* knob = oven->getChildByName(names::kOvenKnob); knob && !stillBaking) knob->stopAllActions();
}

// A pizza in no place gives false; a place whose door node is missing counts as open.
bool PizzaOven::isDoorOpen(const Pizza* pizza) const {
    return std::any_of(kOvenPlaces.begin(), kOvenPlaces.end(), [&](const OvenPlace& p) {
        const engine::Node* door = scene_.oven->getChildByName(p.door);
        return pizza->*p.holds && (!door || !door->isVisible());
    });
}

void PizzaOven::takeOut(Pizza* pizza) {
    // baked hides the topping layer but leaves it as a child, so its name can still be turned into
    // the order id here. Without a topping the tag is 0.
    const engine::Node* topping = pizza->getChildByTag(kitchen::kToppingLayerTag);
    pizza->setTag(topping ? orders::pizzaOrderId(topping->getName(), pizza->getIsHeartType()) : 0);
    if (pizza->getParent() != &scene_) {
        engine::Ref<Pizza> keep(pizza);
        pizza->removeFromParentAndKeepRunning();
        scene_.addChild(pizza, 2);
    }
}

void PizzaOven::returnPizza(Pizza* pizza) {
    Oven* oven = scene_.oven;
    engine::Ref<Pizza> keep(pizza);
    pizza->removeFromParentAndKeepRunning();
    pizza->setIsBaking(false);
    // The place flag outlives the lift and picks the spot: isInOvenPart2 gives kOvenSpots[1],
    // otherwise kOvenSpots[0]. The position is oven-local, as the oven becomes the parent again.
    pizza->setPosition(kitchen::at(layout::kOvenSpots[pizza->isInOvenPart2 ? 1 : 0]));
    oven->addChild(pizza, -1);
    // The place was never freed while the pizza was held, and its door stays open.
    for (const OvenPlace& place : kOvenPlaces)
        if (pizza->*place.holds) (oven->*place.setFree)(false);
}

// Shows the door again, which closes it, and lets putIn use the place. The pizza's own place flag
// is not cleared here.
void PizzaOven::freePlace(Pizza* pizza) {
    Oven* oven = scene_.oven;
    for (const OvenPlace& place : kOvenPlaces) {
        if (!(pizza->*place.holds)) continue;
        setShown(oven, place.door, true);
        (oven->*place.setFree)(true);
    }
}

// Complements the stop in baked, which looks at baking pizzas; this one looks at the places, so a
// finished pizza still in its place keeps it from acting.
void PizzaOven::touchEnded() {
    Oven* oven = scene_.oven;
    if (oven->getIsPart1Free() && oven->getIsPart2Free())
        if (engine::Node* knob = oven->getChildByName(names::kOvenKnob)) knob->stopAllActions();
}

// Without an oven both flags read false, the same as two taken places.
void PizzaOven::describe(engine::StateWriter& w) const {
    // The oven's flags directly (there is one).
    w.flag("isPart1Free", scene_.oven && scene_.oven->getIsPart1Free());
    w.flag("isPart2Free", scene_.oven && scene_.oven->getIsPart2Free());
}

}  // namespace game::stations
