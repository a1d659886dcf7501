/*
 * Lays out the tray and turns a touch on it into a new sprite in the player's hand.
 * scene_.ingredients is filled in index order, so a position in it is the ingredient index, which
 * unlock and returnBrush rely on. Both build and buildLocks must run before unlock, which changes
 * the items and their padlocks together. A touch puts its new sprite into one of three scene
 * slots, for topping, cheese or brush, and the tray picture stays where it is.
 */
#include "game/kitchen/stations/IngredientTray.h"

#include "game/common/Sounds.h"
#include "game/kitchen/KitchenNames.h"
#include "game/kitchen/KitchenNodes.h"
#include "game/kitchen/KitchenPlaces.h"
#include "game/kitchen/OrderTable.h"
#include "game/kitchen/PlayingScene.h"
#include "game/kitchen/stations/CarriedItems.h"
#include "game/layout/KitchenLayout.h"
#include "game/levels/LevelInfo.h"

namespace game::stations {

using kitchen::at;
using kitchen::spriteFromFile;
namespace names = kitchen::names;

namespace {

// Checks at compile time that a padlock table fits the unlock order. Each topping must be found
// and the sizes must match, so with no repeats in the order, a table with a duplicate or a stray
// entry fails: three toppings against four entries is rejected even if all three are found.
template <class Locks>
constexpr bool coversUnlockOrder(const Locks& locks) {
    for (int topping : layout::kToppingUnlockOrder) {
        bool found = false;
        for (const auto& lock : locks)
            found = found || lock.topping == topping;
        if (!found) return false;
    }
    return locks.size() == layout::kToppingUnlockOrder.size();
}
static_assert(coversUnlockOrder(places::kTrayLocks) && coversUnlockOrder(layout::kTrayLocks),
              "every topping a level opens needs exactly one padlock member and position");

// The padlock member and position of `topping`; every topping of the unlock order has one.
engine::Sprite* PlayingScene::*lockMember(int topping) {
    for (const places::TrayLockMember& lock : places::kTrayLocks)
        if (lock.topping == topping) return lock.member;
    // The static_assert above keeps toppings of the unlock order from getting here. Callers use
    // the result without a null test, so they must pass a topping from that order.
    return nullptr;
}
layout::Point lockPosition(int topping) {
    for (const layout::TrayLock& lock : layout::kTrayLocks)
        if (lock.topping == topping) return lock.position;
    return {};
}

// A sprite still held after a cancelled touch is replaced, not left behind.
void dropHeld(engine::Sprite*& slot) {
    // The slot is a reference to the scene's own member, so clearing it here also clears what the
    // scene holds. An empty slot is left alone.
    if (!slot) return;
    slot->removeFromParent();
    slot = nullptr;
}

}  // namespace

void IngredientTray::build() {
    scene_.ingredients.clear();
    scene_.ingredients.reserve(15);
    for (int index = 0; index < orders::kIngredientCount; ++index) {
        auto item =
            spriteFromFile(kitchen::numbered("playing scene/tray items/%d.png", layout::trayPictureNumber(index)));
        item->setPosition(at(layout::kTrayItems[static_cast<size_t>(index)]));
        // The name carries the identity of the item: touchBegan turns it back into an index with
        // ingredientIndex.
        item->setName(orders::ingredientName(index));
        // Every topping a level may open starts hidden; unlock opens them.
        item->setVisible(!orders::isTopping(index) || orders::isToppingOpen(index, 0));
        if (index == orders::kKetchupIndex) {
            auto brush = spriteFromFile("playing scene/tray items/ketchup/brush.png");
            brush->setName(names::kKetchupBrush);
            brush->setPosition(at(layout::kKetchupBrush));
            item->addChild(brush);
        }
        scene_.addChild(item, 2);
        scene_.ingredients.push_back(item);
    }
}

void IngredientTray::buildLocks() {
    // Added in the order a level opens them, which is also their drawing order.
    for (int topping : layout::kToppingUnlockOrder) {
        auto lock = spriteFromFile("playing scene/trayLock.png");
        scene_.*lockMember(topping) = lock;
        lock->setPosition(at(lockPosition(topping)));
        lock->setVisible(true);
        scene_.addChild(lock, 2);
    }
}

void IngredientTray::unlock(const LevelInfo& level) {
    const int unlocked = level.getNumOfUnlockPizaIngredient();
    for (int topping : layout::kToppingUnlockOrder) {
        // build asks the same question with a count of 0, so toppings open at 0 are already
        // visible there. This pass only opens: it hides no topping and shows no padlock again.
        if (!orders::isToppingOpen(topping, unlocked)) continue;
        (scene_.*lockMember(topping))->setVisible(false);
        scene_.ingredients[static_cast<size_t>(topping)]->setVisible(true);
    }
}

void IngredientTray::touchBegan(engine::Vec2 point) {
    // Neighbouring pictures overlap a little: one touch takes one item, the topmost (the
    // tray items share one z, so later ones are drawn above earlier ones).
    for (size_t index = scene_.ingredients.size(); index-- > 0;) {
        // The index is lowered inside the loop test, so twelve items are visited from 11 down to
        // 0, and an empty list is not entered. A plain countdown with >= 0 would not end, because
        // size_t cannot go negative.
        engine::Sprite* item = scene_.ingredients[index];
        if (!kitchen::isTouched(item, point) || !item->isVisible()) continue;
        playEffect("sound/salad btn.mp3");
        const int which = orders::ingredientIndex(item->getName());
        // The slot stays null for an item that is neither topping, cheese nor ketchup. Such a
        // touch still plays the sound and ends the search, but nothing is lifted.
        engine::Sprite** slot = nullptr;
        // The slot is a plain pointer, so this Ref carries the new sprite until addChild makes it
        // part of the scene.
        engine::Ref<engine::Sprite> held;
        if (orders::isTopping(which)) {
            slot = &scene_.draggedTopping;
            dropHeld(*slot);
            held =
                spriteFromFile(kitchen::numbered("playing scene/tray items/%d.png", layout::trayPictureNumber(which)));
            held->setName(item->getName());
        } else if (which == orders::kCheeseIndex) {
            slot = &scene_.draggedCheese;
            dropHeld(*slot);
            held = spriteFromFile(kitchen::numbered("playing scene/tray items/%d.png", layout::kCheesePicture));
            held->setName(orders::ingredientName(orders::kCheeseIndex));
        } else if (which == orders::kKetchupIndex) {
            slot = &scene_.draggedKetchupBrush;
            dropHeld(*slot);
            // The bottle's own brush is hidden while a separate brush sprite is carried, so that
            // two are not seen at once; returnBrush shows it again.
            if (engine::Node* brush = item->getChildByName(names::kKetchupBrush)) brush->setVisible(false);
            held = spriteFromFile("playing scene/tray items/ketchup/brush1.png");
            held->setName(orders::ingredientName(orders::kKetchupIndex));
        }
        if (slot) {
            scene_.addChild(held);
            lift(held, point);
            *slot = held;
        }
        break;
    }
}

// Looks the bottle up by its fixed index, so build must have filled the list. It does not touch
// scene_.draggedKetchupBrush; the carried sprite is a separate matter.
void IngredientTray::returnBrush() {
    if (engine::Node* brush = scene_.ingredients[orders::kKetchupIndex]->getChildByName(names::kKetchupBrush))
        brush->setVisible(true);
}

}  // namespace game::stations
