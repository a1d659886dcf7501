// The three timed processes: filling a juice glass, a fries batch on the grill and baking
// in the oven. Each completion is an action step, so a touch handler always sees a
// process either before or after its completion, never half-way.
#include <algorithm>
#include <array>

#include "game/common/Sounds.h"
#include "game/kitchen/KitchenNames.h"
#include "game/kitchen/KitchenNodes.h"
#include "game/kitchen/KitchenStations.h"
#include "game/kitchen/PlayingScene.h"
#include "game/layout/KitchenLayout.h"

namespace game {

using engine::Vec2;
namespace names = kitchen::names;

namespace {

const char* const kReadySound = "sound/right item served.wav";

// Shared by the fill and the fruit, so changing it alters both how fast the fruit turns and how
// long a glass takes to fill.
constexpr float kJuiceFrameSeconds = 0.2f;

using kitchen::kOvenPlaces;
using kitchen::OvenPlace;

// Does nothing when the parent or the named child is missing, so callers need no checks of their
// own.
void setShown(engine::Node* parent, const char* child, bool shown) {
    if (!parent) return;
    if (engine::Node* n = parent->getChildByName(child)) n->setVisible(shown);
}

// Five flashes that end dark.
engine::ActionPtr flashFiveTimes(double lit, double dark) {
    // The fades take 0 seconds and so act as switches; only the delays give a flash its length.
    std::vector<engine::ActionPtr> steps = {engine::fadeIn(0), engine::delayTime(lit), engine::fadeOut(0)};
    // With dark at 0 the pause is left out and five rounds of 0.3 take 1.5 seconds. With 0.2 lit
    // and 0.08 dark they take 1.4 seconds.
    if (dark > 0) steps.push_back(engine::delayTime(dark));
    return engine::repeat(engine::sequence(std::move(steps)), 5);
}

// Swaps only a leading match and returns any other path unchanged. For example "a/layer/x.png"
// with "a/layer/" and "a/pizza/" becomes "a/pizza/x.png".
std::string replacePrefix(const std::string& path, const std::string& from, const std::string& to) {
    if (path.compare(0, from.size(), from) != 0) return path;
    return to + path.substr(from.size());
}

}  // namespace

// Takes a place number from 1 to 3; the station table counts from 0. The glass is locked against
// dragging first and released by the callback that follows the last fill frame, so the length of
// the fill animation is the filling time.
void PlayingScene::startJuiceFill(int k) {
    JuiceGlass* glass = glassAt(k);
    engine::Sprite* fruit = fruitAt(k);
    engine::Sprite* lamp = juiceLightAt(k);
    const kitchen::JuiceStation& station = kitchen::kJuiceStations[static_cast<size_t>(k - 1)];

    glass->isFillStarted = true;
    glass->setCanDrag(false);
    glass->setIsFilled(false);

    engine::Node* fill = glass->getChildByName(names::kGlassFill);
    if (fill) {
        fill->setVisible(true);
        fill->runAction(engine::sequence({animation(station.fillFrames, layout::kJuiceFillFrames, kJuiceFrameSeconds),
                                          engine::callFunc([glass, fruit, lamp] {
                                              playEffect(kReadySound);
                                              glass->setCanDrag(true);
                                              glass->setIsFilled(true);
                                              lamp->runAction(flashFiveTimes(0.3, 0));
                                              // Ends the endless fruit animation started below,
                                              // which has no end of its own.
                                              fruit->stopAllActions();
                                          })}));
    }
    fruit->runAction(
        engine::repeatForever(animation(station.fruitFrames, layout::kJuiceFruitFrames, kJuiceFrameSeconds)));
}

// The smoke and the basket picture show the batch in progress, and the pack of place k appears at
// the end. The scene runs the delay, so the batch does not depend on the touch that started it.
void PlayingScene::startFriesBatch(int k) {
    playEffect("sound/burning item.mp3");
    setShown(grill, names::kGrillSmoke, true);
    // The basket still shows the last batch's cooked fries; every batch starts raw.
    if (auto* basket = dynamic_cast<engine::Sprite*>(grill->getChildByName(names::kFriesBasket)))
        basket->setTexture(kitchen::kRawFriesPicture);
    // The basket turns to cooked first; then the pack is shown and the smoke goes, both in one
    // step, so the grill stops looking busy just as the pack is ready.
    runAction(engine::sequence({engine::delayTime(friesCookTime), engine::callFunc([this] {
                                    auto* basket =
                                        dynamic_cast<engine::Sprite*>(grill->getChildByName(names::kFriesBasket));
                                    if (basket) basket->setTexture(kitchen::kCookedFriesPicture);
                                }),
                                engine::callFunc([this, k] {
                                    playEffect(kReadySound);
                                    friesPackAt(k)->setVisible(true);
                                    setShown(grill, names::kGrillSmoke, false);
                                })}));
}

// Moves the pizza from its plate into the first free oven place and starts baking. With no place
// free it returns false before touching the pizza, so the caller still has it as it was.
bool PlayingScene::putPizzaInOven(Pizza* pizza) {
    // The upper place first.
    size_t place = 0;
    while (place < kOvenPlaces.size() && !(oven->*kOvenPlaces[place].isFree)())
        ++place;
    if (place == kOvenPlaces.size()) return false;
    const OvenPlace& where = kOvenPlaces[place];

    if (engine::Node* knob = oven->getChildByName(names::kOvenKnob)) {
        knob->stopAllActions();
        knob->runAction(engine::repeatForever(engine::rotateBy(0.5, 30)));
    }
    playEffect("sound/item catch.mp3");

    // Holds a reference across the change of parent, so that leaving the old parent cannot release
    // the pizza before the oven takes it.
    engine::Ref<Pizza> keep(pizza);
    pizza->removeFromParentAndKeepRunning();
    pizza->setIsBaking(true);
    // Sets the flag of the chosen place and clears the other in one pass. The comparison is by
    // address, so where must stay a reference into the table, not a copy.
    for (const OvenPlace& each : kOvenPlaces)
        pizza->*each.holds = &each == &where;
    pizza->setPosition(kitchen::at(layout::kOvenSpots[place]));
    oven->addChild(pizza, -1);
    (oven->*where.setFree)(false);
    setShown(oven, where.lamp, true);

    // The plate is free at once: a new base can be made there while this one bakes.
    if (Plate* plate = plateOf(pizza)) plate->setIsEmpty(true);

    // The pizza runs its own bake timer, and callFuncN hands that same node to pizaBacked.
    // Stopping the pizza's actions before bakeTime has passed would leave it baking for good.
    pizza->runAction(
        engine::sequence({engine::delayTime(bakeTime), engine::callFuncN([this](engine::Node* n) { pizaBacked(n); })}));
    return true;
}

// Turns a baking pizza into a baked one and updates the oven's signs. It does not free the oven
// place, because the pizza still lies there.
void PlayingScene::pizaBacked(engine::Node* node) {
    auto* pizza = dynamic_cast<Pizza*>(node);
    if (!pizza) return;

    // The baked picture has the topping's file name in another folder, so it is derived from the
    // layer's path. A pizza without a topping layer keeps its picture.
    if (auto* topping = dynamic_cast<engine::Sprite*>(pizza->getChildByTag(kitchen::kToppingLayerTag))) {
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
    // Must come before the stillBaking check below, or this pizza would count itself and the knob
    // would never stop.
    pizza->setIsBaking(false);

    for (const OvenPlace& where : kOvenPlaces) {
        // Only the place this pizza lies in changes its door and lamp; the other may still be
        // baking.
        if (!(pizza->*where.holds)) continue;
        setShown(oven, where.door, false);
        playEffect(kReadySound);
        setShown(oven, where.lamp, false);
    }

    if (engine::Node* light = oven->getChildByName(names::kOvenLamp)) light->runAction(flashFiveTimes(0.2, 0.08));
    if (engine::Node* ready = oven->getChildByName(names::kReadyText)) ready->runAction(flashFiveTimes(0.2, 0.08));
    // The knob turns while any place bakes.
    const bool stillBaking =
        std::any_of(pizzas.begin(), pizzas.end(), [](const engine::Ref<Pizza>& p) { return p->getIsBaking(); });
    if (engine::Node* knob = oven->getChildByName(names::kOvenKnob); knob && !stillBaking) knob->stopAllActions();
}

}  // namespace game
