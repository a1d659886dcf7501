// Lifting items into the held-item slots and putting them back where they rest: the
// steps the three touch phases share.
#include <algorithm>
#include <array>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/service/AudioService.h"
#include "game/kitchen/KitchenNodes.h"
#include "game/kitchen/PlayingScene.h"

namespace game {

using engine::Vec2;

namespace {

// Where a new base is put, and where a raw one goes back to.
constexpr Vec2 kFrontRoundSpot(351.22485f, 139.82599f);
constexpr Vec2 kBackRoundSpot(361.349f, 231.67493f);
constexpr Vec2 kFrontHeartSpot(483.83942f, 133.83586f);
constexpr Vec2 kBackHeartSpot(478.4646f, 231.67493f);
constexpr Vec2 kOvenSpot1(103.7171f, 187.24232f);
constexpr Vec2 kOvenSpot2(105.40454f, 95.39342f);

struct Home {
    const char* name;
    Vec2 at;
};
constexpr std::array<Home, 6> kHomes = {{
    {"juice1Glass", {40.94217f, 167.88837f}},
    {"juice2Glass", {92.2505f, 167.88837f}},
    {"juice3Glass", {145.0f, 167.88837f}},
    {"fries1", {232.608f, 123.84567f}},
    {"fries2", {239.35742f, 185.74393f}},
    {"fries3", {244.4195f, 245.64539f}},
}};

void putHome(engine::Node* item) {
    for (const Home& h : kHomes)
        if (item->getName() == h.name) item->setPosition(h.at);
}

Vec2 plateSpot(const Pizza* pizza) {
    if (pizza->getIsHeartType()) return pizza->isOnBackPlate ? kBackHeartSpot : kFrontHeartSpot;
    return pizza->isOnBackPlate ? kBackRoundSpot : kFrontRoundSpot;
}

void setShown(engine::Node* parent, const char* child, bool shown) {
    if (engine::Node* n = parent->getChildByName(child)) n->setVisible(shown);
}

}  // namespace

Plate* PlayingScene::plateOf(const Pizza* pizza) const {
    if (pizza->getIsRoundType()) {
        if (pizza->isOnFrontPlate) return roundPlate1;
        if (pizza->isOnBackPlate) return roundPlate2;
    } else if (pizza->getIsHeartType()) {
        if (pizza->isOnFrontPlate) return heartPlate1;
        if (pizza->isOnBackPlate) return heartPlate2;
    }
    return nullptr;
}

engine::Sprite* PlayingScene::juiceButtonAt(int k) const {
    return k == 1 ? bananaJuiceButton : k == 2 ? orangeJuiceButton : strawberryJuiceButton;
}

void PlayingScene::lift(engine::Node* item, Vec2 point) {
    // Just above the finger, in front of everything in the kitchen.
    item->setPosition(point.x, point.y + 15);
    item->setLocalZOrder(10);
}

void PlayingScene::makePizzaBase(bool heart, bool backPlate) {
    engine::Engine::get().audio().playEffect("sound/shelf btn.mp3");
    auto pizza = kitchen::itemOrBlank(
        Pizza::createPizza(heart ? "playing scene/pizza/heart/bread.png" : "playing scene/pizza/round/bread.png"));
    pizza->setPosition(heart ? (backPlate ? kBackHeartSpot : kFrontHeartSpot)
                             : (backPlate ? kBackRoundSpot : kFrontRoundSpot));
    // The name and the scale remember the plate for the pizza's whole life.
    pizza->setName(backPlate ? "backPlatePizza" : "frontPlatePizza");
    pizza->isInOvenPart1 = false;
    pizza->isInOvenPart2 = false;
    pizza->setIsContainedCheez(false);
    pizza->setIsContainedKetchup(false);
    pizza->setIsContainedIngredient(false);
    pizza->setIsBaking(false);
    pizza->setIsBaked(false);
    pizza->setIsRoundType(!heart);
    pizza->setIsHeartType(heart);
    pizza->isOnFrontPlate = !backPlate;
    pizza->isOnBackPlate = backPlate;
    if (backPlate) pizza->setScale(0.9f);
    addChild(pizza, 2);
    pizzas.push_back(pizza);
    if (Plate* plate = plateOf(pizza)) plate->setIsEmpty(false);
}

void PlayingScene::sendGlassHome(JuiceGlass* glass) {
    putHome(glass);
}

void PlayingScene::emptyGlass(JuiceGlass* glass) {
    putHome(glass);
    setShown(glass, "fillingAnim", false);
    glass->setIsFilled(false);
    glass->isFillStarted = false;
}

void PlayingScene::sendFriesHome(engine::Sprite* pack) {
    putHome(pack);
}

void PlayingScene::putPizzaBack(Pizza* pizza) {
    if (pizza->getIsBaked())
        returnPizzaToOven(pizza);
    else
        pizza->setPosition(plateSpot(pizza));
}

void PlayingScene::returnPizzaToOven(Pizza* pizza) {
    engine::Ref<Pizza> keep(pizza);
    pizza->removeFromParentAndKeepRunning();
    pizza->setIsBaking(false);
    pizza->setPosition(pizza->isInOvenPart2 ? kOvenSpot2 : kOvenSpot1);
    oven->addChild(pizza, -1);
    // The place was never freed while the pizza was held, and its door stays open.
    if (pizza->isInOvenPart1) oven->setIsPart1Free(false);
    if (pizza->isInOvenPart2) oven->setIsPart2Free(false);
}

void PlayingScene::freeOvenPlace(Pizza* pizza) {
    if (pizza->isInOvenPart1) {
        setShown(oven, "mirror1", true);
        oven->setIsPart1Free(true);
    }
    if (pizza->isInOvenPart2) {
        setShown(oven, "mirror2", true);
        oven->setIsPart2Free(true);
    }
}

void PlayingScene::discardPizza(Pizza* pizza) {
    engine::Ref<Pizza> keep(pizza);
    pizzas.erase(std::remove_if(pizzas.begin(), pizzas.end(), [pizza](const auto& p) { return p.get() == pizza; }),
                 pizzas.end());
    pizza->removeFromParent();
}

void PlayingScene::dropHeldSprite(engine::Sprite*& slot) {
    if (!slot) return;
    slot->removeFromParent();
    slot = nullptr;
}

}  // namespace game
