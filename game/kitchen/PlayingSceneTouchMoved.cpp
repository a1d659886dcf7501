// The move phase: held items follow the finger; the customer under a servable item and
// the bases under a topping are marked by scale (read again at the end of the touch);
// the oven takes finished raw pizzas and the dustbin takes anything, at once.
#include "game/common/Sounds.h"
#include "game/kitchen/KitchenNames.h"
#include "game/kitchen/KitchenNodes.h"
#include "game/kitchen/KitchenStations.h"
#include "game/kitchen/PlayingScene.h"
#include "game/layout/OrderIds.h"

namespace game {

using engine::Vec2;
using namespace kitchen::marks;
namespace names = kitchen::names;

namespace {

void play(const char* sound) {
    playEffect(sound);
}

// Holds the item 15 units above the finger: a touch at y 200 puts it at y 215. Tests on the item's
// position therefore look at a higher point than tests on the touch.
void follow(engine::Node* item, Vec2 point) {
    item->setPosition(point.x, point.y + 15);
}

}  // namespace

// Finds the first bubble under the finger, then sets the scale of all three, so at most one
// customer is left marked. The order is not looked at here; serveToMarkedCustomer compares tags at
// the release.
void PlayingScene::markCustomer(Vec2 point) {
    int under = 0;
    for (int place = 1; place <= 3 && under == 0; ++place) {
        engine::Node* bubble = bubbleOf(place);
        // A bubble's box is in the coordinates of its customer, so the touch point is converted
        // into that space first.
        if (bubble && bubble->getBoundingBox().containsPoint(waitingCustomer(place)->convertToNodeSpace(point)))
            under = place;
    }
    for (int place = 1; place <= 3; ++place) {
        engine::Node* bubble = bubbleOf(place);
        if (!bubble) continue;
        if (place == under) {
            // The beep sounds once, on entering. A bubble still growing in ends its grow-in
            // here, so that the mark is not overwritten by the next step of the grow-in.
            if (bubble->getScale() != kMarkedBubble) {
                play("sound/multimedia_beep.mp3");
                bubble->stopAllActions();
            }
            bubble->setScale(kMarkedBubble);
        } else {
            bubble->setScale(kBubble);
        }
    }
}

// The cap is a child of the dustbin, so the item's position is taken into the dustbin's space
// before the test. Without a cap the answer is false and nothing can be thrown away.
bool PlayingScene::isOverDustbin(const engine::Node* item) const {
    const engine::Node* cap = dustbin->getChildByName(names::kDustbinCap);
    return cap && cap->getBoundingBox().containsPoint(kitchen::positionIn(item, dustbin));
}

// Plays the sound and the lid animation and nothing more; the caller disposes of the item and
// empties its slot.
void PlayingScene::throwAway() {
    play("sound/metal_bin_lid_close.mp3");
    if (engine::Node* cap = dustbin->getChildByName(names::kDustbinCap))
        cap->runAction(animation("cap%d.png", layout::kDustbinCapFrames, 0.1f));
}

// The scale itself is the record of the mark. A base that already has this layer, or that the held
// item has left, goes back to its plate's normal scale; a pizza with neither plate name is left
// alone. Comparing with the normal scale first makes the topping's beep sound on entering and not
// on every move.
void PlayingScene::markBases(Vec2 heldPosition, LayerKind kind) {
    for (const engine::Ref<Pizza>& ref : pizzas) {
        Pizza* pizza = ref;
        const bool has = (pizza->*kitchen::kLayers[static_cast<size_t>(kind)].has)();
        const bool back = pizza->getName() == names::kBackPlatePizza;
        const bool front = pizza->getName() == names::kFrontPlatePizza;
        const bool under = !has && pizza->getBoundingBox().containsPoint(heldPosition);
        if (under) {
            // A base already marked keeps its mark and stays quiet.
            if (back && pizza->getScale() == kBackBase) {
                if (kind == LayerKind::Topping) play("sound/multimedia_beep.mp3");
                pizza->setScale(kBackBaseMarked);
            } else if (front && pizza->getScale() == kFrontBase) {
                if (kind == LayerKind::Topping) play("sound/multimedia_beep.mp3");
                pizza->setScale(kFrontBaseMarked);
            }
        } else if (back) {
            pizza->setScale(kBackBase);
        } else if (front) {
            pizza->setScale(kFrontBase);
        }
    }
}

// Items taken by the oven or the dustbin are settled here and their slots set to null, so
// onTouchEnded passes over them. TapToMove also calls this once at the point of the second tap, to
// set the mark that the release then reads.
void PlayingScene::onTouchMoved(engine::Touch* touch) {
    const Vec2 point = touch->getLocation();

    if (draggedGlass) {
        follow(draggedGlass, point);
        markCustomer(point);
        if (isOverDustbin(draggedGlass)) {
            throwAway();
            emptyGlass(draggedGlass);
            draggedGlass = nullptr;
        }
    }

    if (draggedFries) {
        follow(draggedFries, point);
        markCustomer(point);
        if (isOverDustbin(draggedFries)) {
            throwAway();
            draggedFries->setVisible(false);
            sendFriesHome(draggedFries);
            draggedFries = nullptr;
        }
    }

    if (draggedPizza) {
        Pizza* pizza = draggedPizza;
        follow(pizza, point);
        if (pizza->getIsBaked()) markCustomer(point);
        const bool ready =
            pizza->getIsContainedIngredient() && pizza->getIsContainedCheez() && pizza->getIsContainedKetchup();
        // putPizzaInOven acts as well as answers, so it stands last, behind the checks that the
        // pizza is raw, complete and over the oven. If it returns false the pizza stays in the
        // hand.
        if (!pizza->getIsBaked() && ready && oven->getBoundingBox().containsPoint(pizza->getPosition()) &&
            putPizzaInOven(pizza))
            draggedPizza = nullptr;
        // The slot is tested again because the oven may have just taken the pizza.
        if (draggedPizza && isOverDustbin(pizza)) {
            throwAway();
            if (pizza->getIsBaked()) {
                freeOvenPlace(pizza);
            } else if (Plate* plate = plateOf(pizza)) {
                // The bread buttons look for an empty plate; without this the plate would stay
                // blocked after its base is gone.
                plate->setIsEmpty(true);
            }
            // Emptied before the discard, so the slot never points at a discarded pizza.
            draggedPizza = nullptr;
            discardPizza(pizza);
        }
    }

    if (draggedTopping) {
        follow(draggedTopping, point);
        // Bases are tested against the item's raised position, not the finger, so follow must run
        // first.
        markBases(draggedTopping->getPosition(), LayerKind::Topping);
    }
    if (draggedCheese) {
        follow(draggedCheese, point);
        markBases(draggedCheese->getPosition(), LayerKind::Cheese);
    }
    if (draggedKetchupBrush) {
        follow(draggedKetchupBrush, point);
        markBases(draggedKetchupBrush->getPosition(), LayerKind::Ketchup);
    }
}

}  // namespace game
