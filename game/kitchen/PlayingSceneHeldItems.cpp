// Lifting items into the held-item slots and putting them back where they rest: the
// steps the three touch phases share.
#include <algorithm>
#include <string>

#include "game/common/Sounds.h"
#include "game/kitchen/KitchenNames.h"
#include "game/kitchen/KitchenNodes.h"
#include "game/kitchen/KitchenStations.h"
#include "game/kitchen/PlayingScene.h"
#include "game/layout/KitchenLayout.h"

namespace game {

using engine::Vec2;
using kitchen::at;
namespace names = kitchen::names;

namespace {

// Where a new base is put, and where a raw one goes back to.
Vec2 plateSpot(bool heart, bool backPlate) {
    if (heart) return at(backPlate ? layout::kBackHeartSpot : layout::kFrontHeartSpot);
    return at(backPlate ? layout::kBackRoundSpot : layout::kFrontRoundSpot);
}

Vec2 plateSpot(const Pizza* pizza) {
    return plateSpot(pizza->getIsHeartType(), pizza->isOnBackPlate);
}

// Glasses and fries packs go home by their names.
void putHome(engine::Node* item) {
    for (int k = 1; k <= 3; ++k) {
        const auto i = static_cast<size_t>(k - 1);
        if (item->getName() == kitchen::glassName(k)) item->setPosition(at(layout::kGlasses[i]));
        if (item->getName() == kitchen::friesPackName(k)) item->setPosition(at(layout::kFriesPacks[i]));
    }
}

void setShown(engine::Node* parent, const char* child, bool shown) {
    if (engine::Node* n = parent->getChildByName(child)) n->setVisible(shown);
}

}  // namespace

void PlayingScene::lift(engine::Node* item, Vec2 point) {
    // Just above the finger, in front of everything in the kitchen.
    item->setPosition(point.x, point.y + 15);
    item->setLocalZOrder(10);
}

void PlayingScene::makePizzaBase(bool heart, bool backPlate) {
    playEffect("sound/shelf btn.mp3");
    auto pizza = kitchen::itemOrBlank(
        Pizza::createPizza(heart ? "playing scene/pizza/heart/bread.png" : "playing scene/pizza/round/bread.png"));
    pizza->setPosition(plateSpot(heart, backPlate));
    // The name and the scale remember the plate for the pizza's whole life.
    pizza->setName(backPlate ? names::kBackPlatePizza : names::kFrontPlatePizza);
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
    if (backPlate) pizza->setScale(kitchen::marks::kBackBase);
    addChild(pizza, 2);
    pizzas.push_back(pizza);
    if (Plate* plate = plateOf(pizza)) plate->setIsEmpty(false);
}

void PlayingScene::sendGlassHome(JuiceGlass* glass) {
    putHome(glass);
}

void PlayingScene::emptyGlass(JuiceGlass* glass) {
    putHome(glass);
    setShown(glass, names::kGlassFill, false);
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
    pizza->setPosition(at(layout::kOvenSpots[pizza->isInOvenPart2 ? 1 : 0]));
    oven->addChild(pizza, -1);
    // The place was never freed while the pizza was held, and its door stays open.
    for (const kitchen::OvenPlace& place : kitchen::kOvenPlaces)
        if (pizza->*place.holds) (oven->*place.setFree)(false);
}

void PlayingScene::freeOvenPlace(Pizza* pizza) {
    for (const kitchen::OvenPlace& place : kitchen::kOvenPlaces) {
        if (!(pizza->*place.holds)) continue;
        setShown(oven, place.door, true);
        (oven->*place.setFree)(true);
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
