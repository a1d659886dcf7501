/*
 * Runs the grill and its three fries places from touch to finished pack. The class keeps no state
 * of its own: visible smoke means a batch is cooking, a visible pack means its place is taken, and
 * a visible padlock means the place is closed. build creates these sprites, with the grill hung on
 * the scene's shelf, which must exist by then; unlock then hides padlocks. A touch on the idle
 * grill goes through startBatch, whose delayed action shows the pack, and a later touch on that
 * pack lifts it into scene_.draggedFries.
 */
#include "game/kitchen/stations/FriesStand.h"

#include <string>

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
#include "game/levels/LevelInfo.h"

namespace game::stations {

using kitchen::at;
namespace names = kitchen::names;

namespace {

// A null node is not hidden here, and it is not shown in the helper below either, so the two are
// not opposites. Callers that accept a missing node must test for null themselves.
bool isHidden(const engine::Node* node) {
    return node && !node->isVisible();
}

bool shown(const engine::Node* n) {
    return n && n->isVisible();
}

void setShown(engine::Node* parent, const char* child, bool shown) {
    if (engine::Node* n = parent->getChildByName(child)) n->setVisible(shown);
}

engine::Sprite* basketOf(engine::Node* grill) {
    return dynamic_cast<engine::Sprite*>(grill->getChildByName(names::kFriesBasket));
}

}  // namespace

void FriesStand::build() {
    PlayingScene& s = scene_;
    for (engine::Sprite* PlayingScene::*member : {&PlayingScene::friesLock2, &PlayingScene::friesLock3}) {
        const bool second = member == &PlayingScene::friesLock2;
        auto lock = kitchen::spriteFromFile(second ? "playing scene/fries/lock2.png" : "playing scene/fries/lock3.png");
        s.*member = lock;
        lock->setPosition(at(second ? layout::kFriesLock2 : layout::kFriesLock3));
        lock->setVisible(true);
        s.addChild(lock, 2);
    }

    s.friesPacks.clear();
    s.friesPacks.reserve(places::kFriesPacks.size());
    for (size_t i = 0; i < places::kFriesPacks.size(); ++i) {
        auto pack = kitchen::spriteFromFile("playing scene/fries/packFries.png");
        s.*places::kFriesPacks[i] = pack;
        pack->setPosition(at(layout::kFriesPacks[i]));
        const auto scale = static_cast<float>(layout::kFriesScales[i]);
        if (scale != 1.0f) pack->setScale(scale);
        // Names count from 1 while the tables count from 0: index 0 gets the name for place 1.
        // sendHome finds a pack's place by this name, so both must build it the same way.
        pack->setName(kitchen::friesPackName(static_cast<int>(i) + 1));
        pack->setTag(orders::kFries);
        pack->setVisible(false);
        s.addChild(pack, 2);
        s.friesPacks.push_back(pack);
    }

    s.grill = addSprite(s.shelf, "playing scene/fries/grill.png", at(layout::kGrill));

    engine::Engine::get().assets().addSpriteFramesWithFile("playing scene/fries/white_smoke_anim.plist");
    auto smoke = kitchen::spriteFromFrame("whiteSmoke1.png");
    smoke->setPosition(at(layout::kSmoke));
    smoke->setName(names::kGrillSmoke);
    smoke->setVisible(false);
    s.grill->addChild(smoke, 0);
    // The smoke loop is started once, here; startBatch only switches the sprite's visibility.
    smoke->runAction(
        engine::repeatForever(PlayingScene::animation("whiteSmoke%d.png", layout::kGrillSmokeFrames, 0.06f)));

    auto basket = kitchen::spriteFromFile(kitchen::kRawFriesPicture);
    basket->setPosition(at(layout::kBasket));
    basket->setName(names::kFriesBasket);
    s.grill->addChild(basket, -1);
}

void FriesStand::unlock(const LevelInfo& level) {
    // A level with n fries places opens the padlocks of places 2..n.
    const int fries = level.getNumOfUnlockFries();
    // Any count other than 2 or 3 opens nothing. With 3 the loop hides the padlocks of places 2
    // and 3. Padlocks are only hidden here, not shown again.
    if (fries == 2 || fries == 3)
        for (int k = 2; k <= fries; ++k)
            scene_.friesLockAt(k)->setVisible(false);
}

void FriesStand::touchBegan(engine::Vec2 point) {
    // The grill, while no batch cooks: the first free, unlocked fries place.
    engine::Sprite* grill = scene_.grill;
    // The smoke doubles as the busy flag: while it is visible the grill ignores touches, which
    // keeps a second batch from being given the place the first is cooking for.
    const engine::Node* smoke = grill->getChildByName(names::kGrillSmoke);
    if (kitchen::isTouched(grill, point) && grill->isVisible() && !shown(smoke)) {
        playEffect("sound/shelf btn.mp3");
        for (int k = 1; k <= 3; ++k) {
            engine::Sprite* lock = scene_.friesLockAt(k);
            // A place without a padlock sprite counts as open. A visible pack keeps its place
            // taken wherever it has been moved. Example: pack 1 visible, padlock 2 hidden and pack
            // 2 hidden gives startBatch(2). If no place qualifies, the button sound is all that
            // happens.
            if (isHidden(scene_.friesPackAt(k)) && (!lock || isHidden(lock))) {
                startBatch(k);
                break;
            }
        }
    }

    // A waiting fries pack.
    for (int k = 1; k <= 3; ++k) {
        engine::Sprite* pack = scene_.friesPackAt(k);
        if (!kitchen::isTouched(pack, point) || !pack->isVisible()) continue;
        if (engine::Sprite* lock = scene_.friesLockAt(k); lock && !isHidden(lock)) continue;
        // The scene has a single slot for a dragged pack, so a different one still held goes back
        // to its place before the slot is overwritten. Touching the held pack again skips this
        // step.
        if (scene_.draggedFries && scene_.draggedFries != pack) sendHome(scene_.draggedFries);
        lift(pack, point);
        scene_.draggedFries = pack;
        break;
    }
}

// Cooks one batch for place k, 1 to 3. It makes no checks of its own: touchBegan has already made
// sure that no smoke is showing and that place k is open and empty.
void FriesStand::startBatch(int k) {
    engine::Sprite* grill = scene_.grill;
    playEffect("sound/burning item.mp3");
    setShown(grill, names::kGrillSmoke, true);
    // The basket still shows the last batch's cooked fries; every batch starts raw.
    if (engine::Sprite* basket = basketOf(grill)) basket->setTexture(kitchen::kRawFriesPicture);
    // After the cooking time the basket turns to cooked fries, then the pack of place k appears
    // and the smoke goes. Place k is fixed at the start, so the pack appears there whatever
    // happens to other places meanwhile.
    scene_.runAction(engine::sequence({engine::delayTime(scene_.friesCookTime), engine::callFunc([grill] {
                                           if (engine::Sprite* basket = basketOf(grill))
                                               basket->setTexture(kitchen::kCookedFriesPicture);
                                       }),
                                       engine::callFunc([this, grill, k] {
                                           playEffect("sound/right item served.wav");
                                           scene_.friesPackAt(k)->setVisible(true);
                                           setShown(grill, names::kGrillSmoke, false);
                                       })}));
}

// Resets the position only; visibility and scene_.draggedFries stay as they are. A sprite whose
// name matches no fries place is not moved.
void FriesStand::sendHome(engine::Sprite* pack) {
    for (size_t i = 0; i < layout::kFriesPacks.size(); ++i)
        if (pack->getName() == kitchen::friesPackName(static_cast<int>(i) + 1))
            pack->setPosition(at(layout::kFriesPacks[i]));
}

void FriesStand::describe(engine::StateWriter& w) const {
    // Fries places: a shown pack is a cooked batch waiting at its place.
    w.beginObject("friesPlaces");
    w.flag("grillBusy", scene_.grill && shown(scene_.grill->getChildByName(names::kGrillSmoke)));
    // Place 1 gets a ready flag but no locked flag, as build makes padlocks for 2 and 3 alone. A
    // null pack or padlock is reported as false.
    for (int k = 1; k <= 3; ++k)
        w.flag("place" + std::to_string(k) + "Ready", shown(scene_.friesPackAt(k)));
    for (int k = 2; k <= 3; ++k)
        w.flag("place" + std::to_string(k) + "Locked", shown(scene_.friesLockAt(k)));
    w.endObject();
}

}  // namespace game::stations
