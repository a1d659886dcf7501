/*
 * Runs three juice stations, each made of a fruit, a light, a button and a glass. The tables share
 * one order, so index i belongs to the same station in each, while the touch code counts k from 1.
 * A button touch leads to startFill, which marks the glass as started and blocks dragging; when
 * the fill animation ends, its callback marks the glass full and draggable. A full glass can then
 * be lifted into scene_.draggedGlass, and emptyGlass makes it ready for the next fill. build must
 * come before the other methods.
 */
#include "game/kitchen/stations/JuiceMachine.h"

#include <array>
#include <vector>

#include "engine/runtime/Engine.h"
#include "game/common/Decor.h"
#include "game/common/Sounds.h"
#include "game/kitchen/KitchenNames.h"
#include "game/kitchen/KitchenNodes.h"
#include "game/kitchen/KitchenPlaces.h"
#include "game/kitchen/KitchenStations.h"
#include "game/kitchen/PlayingScene.h"
#include "game/kitchen/stations/CarriedItems.h"
#include "game/layout/KitchenLayout.h"
#include "game/layout/OrderIds.h"
#include "game/levels/LevelInfo.h"

namespace game::stations {

using kitchen::at;
using kitchen::kJuiceStations;
using kitchen::spriteFromFile;
namespace names = kitchen::names;

namespace {

constexpr float kJuiceFrameSeconds = 0.2f;

// A missing parent or child counts as hidden, so a button that carries no padlock is treated as
// open.
bool childHidden(const engine::Node* parent, const char* name) {
    const engine::Node* child = parent ? parent->getChildByName(name) : nullptr;
    return !child || !child->isVisible();
}

// Five flashes of 0.3 s that end dark.
engine::ActionPtr flashFiveTimes() {
    return engine::repeat(engine::sequence({engine::fadeIn(0), engine::delayTime(0.3), engine::fadeOut(0)}), 5);
}

}  // namespace

void JuiceMachine::build() {
    PlayingScene& s = scene_;
    s.juiceMachineBack = addSprite(&s, "playing scene/juiceMachine/machineBack.png", at(layout::kMachineBack), 2);
    s.juicePartition1 =
        addSprite(s.juiceMachineBack, "playing scene/juiceMachine/partition1.png", at(layout::kPartition1));
    s.juicePartition2 =
        addSprite(s.juiceMachineBack, "playing scene/juiceMachine/partition2.png", at(layout::kPartition2));

    auto& assets = engine::Engine::get().assets();
    for (size_t i = 0; i < kJuiceStations.size(); ++i) {
        const kitchen::JuiceStation& station = kJuiceStations[i];
        assets.addSpriteFramesWithFile(station.fruitSheet);
        auto fruit = kitchen::spriteFromFrame(kitchen::numbered(station.fruitFrames, 1));
        s.*places::kFruits[i] = fruit;
        fruit->setPosition(at(layout::kFruits[i]));
        fruit->setName(station.fruitName);
        s.juiceMachineBack->addChild(fruit);
    }

    // The front shares z 2 with the back and is added after it, so it is drawn over the fruits,
    // which are children of the back. The glasses are added later still at the same z and are
    // drawn over both.
    s.juiceMachineFront = addSprite(&s, "playing scene/juiceMachine/machineFront.png", at(layout::kMachineFront), 2);

    for (size_t i = 0; i < places::kJuiceLights.size(); ++i) {
        auto light = spriteFromFile("playing scene/juiceMachine/light.png");
        s.*places::kJuiceLights[i] = light;
        light->setPosition(at(layout::kJuiceLights[i]));
        // The lights start fully transparent and stay dark until a finished fill runs
        // flashFiveTimes on them, which leaves them dark again.
        light->setOpacity(0);
        s.juiceMachineFront->addChild(light);
    }

    for (size_t i = 0; i < places::kJuiceButtons.size(); ++i) {
        s.*places::kJuiceButtons[i] =
            addSprite(s.juiceMachineFront, "playing scene/juiceMachine/button.png", at(layout::kJuiceButtons[i]));
        // Only banana juice is locked in early levels.
        if (i == 0) {
            auto bananaLock = spriteFromFile("playing scene/juiceMachine/bnanaJuice/lock.png");
            bananaLock->setPosition(at(layout::kBananaLock));
            bananaLock->setName(names::kBananaJuiceLock);
            s.bananaJuiceButton->addChild(bananaLock);
        }
    }

    for (size_t i = 0; i < kJuiceStations.size(); ++i) {
        const kitchen::JuiceStation& station = kJuiceStations[i];
        auto glass =
            kitchen::itemOrBlank(JuiceGlass::createWithSpriteFrameName("playing scene/juiceMachine/glass.png"));
        s.*places::kGlasses[i] = glass;
        // Both flags start false: not started lets the button begin a fill, and not filled keeps
        // touchBegan from lifting the empty glass.
        glass->isFillStarted = false;
        glass->setIsFilled(false);
        glass->setPosition(at(layout::kGlasses[i]));
        // sendHome finds the glass's home by this name, which counts from 1. The tag set next is
        // the order id of this station's juice, the value serving compares with a customer's open
        // order.
        glass->setName(kitchen::glassName(static_cast<int>(i) + 1));
        glass->setTag(layout::kJuiceStationOrderIds[i]);
        s.addChild(glass, 2);

        assets.addSpriteFramesWithFile(station.fillSheet);
        auto fill = kitchen::spriteFromFrame(kitchen::numbered(station.fillFrames, 1));
        fill->setPosition(at(layout::kGlassFill));
        fill->setVisible(false);
        fill->setName(names::kGlassFill);
        glass->addChild(fill);

        // Added after the fill sprite, so the juice appears between the back and the front of the
        // glass.
        auto glassFront = spriteFromFile("playing scene/juiceMachine/glass1.png");
        glassFront->setPosition(at(layout::kGlassFront));
        glassFront->setName(names::kGlassFront);
        glass->addChild(glassFront);
    }
}

// Sets the padlock both ways, so a level without banana juice shows it again. touchBegan reads
// that visibility as the lock state.
void JuiceMachine::unlock(const LevelInfo& level) {
    if (engine::Node* lock = scene_.bananaJuiceButton->getChildByName(names::kBananaJuiceLock))
        lock->setVisible(!level.getIsBananaJuiceUnLock());
}

void JuiceMachine::touchBegan(engine::Vec2 point) {
    // Juice buttons, each tested on its own.
    for (int k = 1; k <= 3; ++k) {
        engine::Sprite* button = scene_.juiceButtonAt(k);
        if (!kitchen::isTouched(button, point) || !button->isVisible()) continue;
        // Station 1 is the banana one, the same station that gets the padlock at index 0 in build;
        // the other two buttons are not tested for a lock.
        if (k == 1 && !childHidden(button, names::kBananaJuiceLock)) continue;
        // isFillStarted stays true after the fill has ended, so this skips a glass that is being
        // filled as well as a full one still waiting. The button works again once emptyGlass has
        // cleared the flag.
        if (scene_.glassAt(k)->isFillStarted) continue;
        playEffect("sound/bottles_clinking_together.mp3");
        playEffect("sound/pour_water_into_glass.mp3");
        startFill(k);
    }

    // At most one full glass.
    for (int k = 1; k <= 3; ++k) {
        JuiceGlass* glass = scene_.glassAt(k);
        // A glass that is still filling fails the last test, because startFill clears isFilled and
        // only the end of the animation sets it.
        if (!kitchen::isTouched(glass, point) || !glass->isVisible() || !glass->getIsFilled()) continue;
        // A glass still held after a cancelled touch goes home rather than hang in the air.
        if (scene_.draggedGlass && scene_.draggedGlass != glass) sendHome(scene_.draggedGlass);
        lift(glass, point);
        scene_.draggedGlass = glass;
        break;
    }
}

// Takes k from 1 to 3 and reads the table at k - 1, so k = 3 uses kJuiceStations[2]. The caller
// must have checked isFillStarted: a second call during a fill would start the animations again on
// top of the running ones.
void JuiceMachine::startFill(int k) {
    JuiceGlass* glass = scene_.glassAt(k);
    engine::Sprite* fruit = scene_.fruitAt(k);
    engine::Sprite* lamp = scene_.juiceLightAt(k);
    const kitchen::JuiceStation& station = kJuiceStations[static_cast<size_t>(k - 1)];

    // Set before the animation starts, so that another touch on the button during the fill is
    // refused at once.
    glass->isFillStarted = true;
    glass->setCanDrag(false);
    glass->setIsFilled(false);

    if (engine::Node* fill = glass->getChildByName(names::kGlassFill)) {
        fill->setVisible(true);
        // The sequence runs the callback after the last fill frame, so the sound, the flags and
        // the light all change at the moment the glass looks full.
        fill->runAction(
            engine::sequence({PlayingScene::animation(station.fillFrames, layout::kJuiceFillFrames, kJuiceFrameSeconds),
                              engine::callFunc([glass, fruit, lamp] {
                                  playEffect("sound/right item served.wav");
                                  glass->setCanDrag(true);
                                  glass->setIsFilled(true);
                                  lamp->runAction(flashFiveTimes());
                                  // The fruit animation repeats forever and has no end of its own;
                                  // this call is what stops it when the glass is full.
                                  fruit->stopAllActions();
                              })}));
    }
    fruit->runAction(engine::repeatForever(
        PlayingScene::animation(station.fruitFrames, layout::kJuiceFruitFrames, kJuiceFrameSeconds)));
}

// Moves the glass and leaves its flags alone, so a full glass that was put back is still full and
// can be lifted again. A name that matches no station leaves it where it is.
void JuiceMachine::sendHome(JuiceGlass* glass) {
    for (size_t i = 0; i < layout::kGlasses.size(); ++i)
        if (glass->getName() == kitchen::glassName(static_cast<int>(i) + 1))
            glass->setPosition(at(layout::kGlasses[i]));
}

// Brings the glass back to its state before a fill: at home, juice hidden, both fill flags false.
// canDrag is not reset here; touchBegan goes by isFilled, and startFill sets canDrag to false for
// the next round.
void JuiceMachine::emptyGlass(JuiceGlass* glass) {
    sendHome(glass);
    if (engine::Node* fill = glass->getChildByName(names::kGlassFill)) fill->setVisible(false);
    glass->setIsFilled(false);
    glass->isFillStarted = false;
}

void JuiceMachine::describe(engine::StateWriter& w) const {
    // These names are matched to places::kGlasses by index, so a change of order in one needs the
    // same change in the other.
    constexpr std::array<const char*, 3> kGlassFlags = {"bananaJuiceGlassFlags", "orangeJuiceGlassFlags",
                                                        "strawberryJuiceGlassFlags"};
    for (size_t i = 0; i < places::kGlasses.size(); ++i) {
        w.beginObject(kGlassFlags[i]);
        // A null glass still gets its object, left empty, so the written state has the same three
        // entries either way.
        if (const JuiceGlass* g = scene_.*places::kGlasses[i]) {
            w.flag("isFilled", g->getIsFilled());
            w.flag("canDrag", g->getCanDrag());
            w.flag("isFillStarted", g->isFillStarted);
        }
        w.endObject();
    }
}

}  // namespace game::stations
