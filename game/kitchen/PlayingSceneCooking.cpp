// The three timed processes: filling a juice glass, a fries batch on the grill and baking
// in the oven. Each completion is an action step, so a touch handler always sees a
// process either before or after its completion, never half-way.
#include <array>

#include "engine/runtime/Engine.h"
#include "engine/service/AudioService.h"
#include "game/kitchen/KitchenNodes.h"
#include "game/kitchen/PlayingScene.h"

namespace game {

using engine::Vec2;

namespace {

const char* const kReadySound = "sound/right item served.wav";

struct JuiceStation {
    const char* fillFrames;
    const char* fruitFrames;
};

// By glass number: 1 banana, 2 orange, 3 strawberry.
constexpr std::array<JuiceStation, 3> kJuice = {{
    {"banana%d.png", "bananaFruit%d.png"},
    {"orange%d.png", "oriangeFruit%d.png"},
    {"stabry%d.png", "strawbery%d.png"},
}};
constexpr int kFillFrames = 17;
constexpr int kFruitFrames = 5;
constexpr float kJuiceFrameSeconds = 0.2f;

struct OvenPlace {
    Vec2 spot;  // in the oven's space
    const char* lamp;
    const char* door;
};
constexpr std::array<OvenPlace, 2> kOvenPlaces = {{
    {{103.7171f, 187.24232f}, "ovenLight1", "mirror1"},
    {{105.40454f, 95.39342f}, "ovenLight2", "mirror2"},
}};

void setShown(engine::Node* parent, const char* child, bool shown) {
    if (!parent) return;
    if (engine::Node* n = parent->getChildByName(child)) n->setVisible(shown);
}

// Five flashes that end dark.
engine::ActionPtr flashFiveTimes(double lit, double dark) {
    std::vector<engine::ActionPtr> steps = {engine::fadeIn(0), engine::delayTime(lit), engine::fadeOut(0)};
    if (dark > 0) steps.push_back(engine::delayTime(dark));
    return engine::repeat(engine::sequence(std::move(steps)), 5);
}

std::string replacePrefix(const std::string& path, const std::string& from, const std::string& to) {
    if (path.compare(0, from.size(), from) != 0) return path;
    return to + path.substr(from.size());
}

}  // namespace

JuiceGlass* PlayingScene::glassAt(int k) const {
    return k == 1 ? bananaJuiceGlass : k == 2 ? orangeJuiceGlass : strawberryJuiceGlass;
}

engine::Sprite* PlayingScene::friesPackAt(int k) const {
    return k == 1 ? friesPack1 : k == 2 ? friesPack2 : friesPack3;
}

void PlayingScene::startJuiceFill(int k) {
    JuiceGlass* glass = glassAt(k);
    engine::Sprite* fruit = k == 1 ? bananaFruit : k == 2 ? orangeFruit : strawberryFruit;
    engine::Sprite* lamp = k == 1 ? bananaJuiceLight : k == 2 ? orangeJuiceLight : strawberryJuiceLight;
    const JuiceStation& station = kJuice[static_cast<size_t>(k - 1)];

    glass->isFillStarted = true;
    glass->setCanDrag(false);
    glass->setIsFilled(false);

    engine::Node* fill = glass->getChildByName("fillingAnim");
    if (fill) {
        fill->setVisible(true);
        fill->runAction(engine::sequence(
            {animation(station.fillFrames, kFillFrames, kJuiceFrameSeconds), engine::callFunc([glass, fruit, lamp] {
                 engine::Engine::get().audio().playEffect(kReadySound);
                 glass->setCanDrag(true);
                 glass->setIsFilled(true);
                 lamp->runAction(flashFiveTimes(0.3, 0));
                 fruit->stopAllActions();
             })}));
    }
    fruit->runAction(engine::repeatForever(animation(station.fruitFrames, kFruitFrames, kJuiceFrameSeconds)));
}

void PlayingScene::startFriesBatch(int k) {
    engine::Engine::get().audio().playEffect("sound/burning item.mp3");
    setShown(grill, "whiteSmokeAnim", true);
    runAction(engine::sequence({engine::delayTime(friesCookTime), engine::callFunc([this] {
                                    auto* basket = dynamic_cast<engine::Sprite*>(grill->getChildByName("cookingFries"));
                                    if (basket) basket->setTexture("playing scene/fries/cookFries.png");
                                }),
                                engine::callFunc([this, k] {
                                    engine::Engine::get().audio().playEffect(kReadySound);
                                    friesPackAt(k)->setVisible(true);
                                    setShown(grill, "whiteSmokeAnim", false);
                                })}));
}

bool PlayingScene::putPizzaInOven(Pizza* pizza) {
    int place = 0;
    if (oven->getIsPart1Free())
        place = 1;
    else if (oven->getIsPart2Free())
        place = 2;
    if (place == 0) return false;
    const OvenPlace& where = kOvenPlaces[static_cast<size_t>(place - 1)];

    if (engine::Node* knob = oven->getChildByName("button")) {
        knob->stopAllActions();
        knob->runAction(engine::repeatForever(engine::rotateBy(0.5, 30)));
    }
    engine::Engine::get().audio().playEffect("sound/item catch.mp3");

    engine::Ref<Pizza> keep(pizza);
    pizza->removeFromParentAndKeepRunning();
    pizza->setIsBaking(true);
    pizza->isInOvenPart1 = place == 1;
    pizza->isInOvenPart2 = place == 2;
    pizza->setPosition(where.spot);
    oven->addChild(pizza, -1);
    if (place == 1)
        oven->setIsPart1Free(false);
    else
        oven->setIsPart2Free(false);
    setShown(oven, where.lamp, true);

    // The plate is free at once: a new base can be made there while this one bakes.
    if (Plate* plate = plateOf(pizza)) plate->setIsEmpty(true);

    pizza->runAction(
        engine::sequence({engine::delayTime(bakeTime), engine::callFuncN([this](engine::Node* n) { pizaBacked(n); })}));
    return true;
}

void PlayingScene::pizaBacked(engine::Node* node) {
    auto* pizza = dynamic_cast<Pizza*>(node);
    if (!pizza) return;

    if (auto* topping = dynamic_cast<engine::Sprite*>(pizza->getChildByTag(1))) {
        const std::string baked = pizza->getIsRoundType()
                                      ? replacePrefix(topping->getTexturePath(), "playing scene/pizza/round/layer/",
                                                      "playing scene/pizza/round/pizza/")
                                      : replacePrefix(topping->getTexturePath(), "playing scene/pizza/heart/layer/",
                                                      "playing scene/pizza/heart/pizza/");
        pizza->setTexture(baked);
    }
    // The baked picture shows the topping, cheese and ketchup.
    for (int tag = 1; tag <= 3; ++tag)
        if (engine::Node* layer = pizza->getChildByTag(tag)) layer->setVisible(false);

    pizza->setIsBaked(true);
    pizza->setIsBaking(false);

    auto& audio = engine::Engine::get().audio();
    if (pizza->isInOvenPart1) {
        setShown(oven, "mirror1", false);
        audio.playEffect(kReadySound);
        setShown(oven, "ovenLight1", false);
    }
    if (pizza->isInOvenPart2) {
        audio.playEffect(kReadySound);
        setShown(oven, "mirror2", false);
        setShown(oven, "ovenLight2", false);
    }

    if (engine::Node* light = oven->getChildByName("light")) light->runAction(flashFiveTimes(0.2, 0.08));
    if (engine::Node* ready = oven->getChildByName("readyText")) ready->runAction(flashFiveTimes(0.2, 0.08));
    // The knob stops at every finished bake, even while the other place still bakes.
    if (engine::Node* knob = oven->getChildByName("button")) knob->stopAllActions();
}

}  // namespace game
