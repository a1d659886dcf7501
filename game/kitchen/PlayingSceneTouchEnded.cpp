// The end phase: every item still held is resolved. Where it lands was decided by the
// marks the move phase set (a bubble at 1.2, an enlarged base); the drop point itself is
// not tested.
#include "engine/base/Log.h"
#include "game/common/Sounds.h"
#include "game/kitchen/KitchenNames.h"
#include "game/kitchen/KitchenNodes.h"
#include "game/kitchen/KitchenStations.h"
#include "game/kitchen/OrderTable.h"
#include "game/kitchen/PlayingScene.h"

namespace game {

using namespace kitchen::marks;
namespace names = kitchen::names;

namespace {

// Exact float comparison works because the marking code assigns these same constants. The scale
// must fit the plate the name gives: a front base at the back plate's marked scale counts only if
// the two constants are equal.
bool isMarkedBase(const Pizza* pizza) {
    return (pizza->getName() == names::kFrontPlatePizza && pizza->getScale() == kFrontBaseMarked) ||
           (pizza->getName() == names::kBackPlatePizza && pizza->getScale() == kBackBaseMarked);
}

// A pizza with neither plate name keeps the scale it has.
void restoreBaseScale(Pizza* pizza) {
    if (pizza->getName() == names::kFrontPlatePizza)
        pizza->setScale(kFrontBase);
    else if (pizza->getName() == names::kBackPlatePizza)
        pizza->setScale(kBackBase);
}

}  // namespace

// Tries places 1 to 3 and serves the first one whose bubble is marked and whose open order holds a
// sprite with the item's tag. A marked bubble with no matching tag does not end the search. On
// false nothing has changed and putAway has not run, so the caller must send the item home itself.
bool PlayingScene::serveToMarkedCustomer(engine::Node* item, const std::function<void()>& putAway) {
    for (int place = 1; place <= 3; ++place) {
        engine::Node* bubble = bubbleOf(place);
        if (!bubble || bubble->getScale() != kMarkedBubble) continue;
        SpriteArray& open = orderItemsAt(place);
        for (auto it = open.begin(); it != open.end(); ++it) {
            if ((*it)->getTag() != item->getTag()) continue;
            // The local Ref keeps the order sprite alive once it is erased from the list. The
            // erase also spoils the iterator, so the loop has to be left by the return below.
            engine::Ref<engine::Sprite> served = *it;
            open.erase(it);
            served->removeFromParent();
            putAway();
            // With the mark gone, another item released in the same touch no longer finds this
            // bubble marked.
            bubble->setScale(kBubble);
            CheckPlayerStatus(open);
            return true;
        }
    }
    return false;
}

// Gives the layer to every base whose scale says it is marked. It does not ask whether the base
// already has such a layer; it relies on the marking code, which passes over bases that do.
void PlayingScene::applyLayerToMarkedBases(const engine::Sprite* held, LayerKind kind) {
    for (const engine::Ref<Pizza>& ref : pizzas) {
        Pizza* pizza = ref;
        if (isMarkedBase(pizza)) {
            const char* shape = pizza->getIsHeartType() ? "heart" : "round";
            const std::string folder = std::string("playing scene/pizza/") + shape + "/";
            playEffect("sound/item catch.mp3");
            const kitchen::LayerRule& rule = kitchen::kLayers[static_cast<size_t>(kind)];
            engine::Ref<engine::Sprite> layer;
            if (kind == LayerKind::Topping) {
                const int topping = orders::ingredientIndex(held->getName());
                // Picture numbers start at 1 and indices at 0: topping index 2 on a heart base
                // loads "playing scene/pizza/heart/layer/3.png".
                layer = kitchen::spriteFromFile(kitchen::numbered(folder + "layer/%d.png", topping + 1));
                // When the baked pizza is lifted, onTouchBegan works out its order tag from the
                // name of this layer, so the layer must carry the ingredient's name.
                layer->setName(held->getName());
            } else {
                if (kind == LayerKind::Cheese)
                    layer = kitchen::spriteFromFile(folder + "cheesLayer.png");
                else
                    layer = kitchen::spriteFromFile(folder + "ketchupLayer.png");
                // Cheese and ketchup grow in; the topping is there at once.
                layer->setScale(0);
                layer->runAction(engine::scaleTo(0.3, 1.0f));
            }
            // The flag set here keeps markBases from offering the base for the same kind again,
            // and onTouchMoved wants all three flags before a raw pizza may enter the oven.
            layer->setTag(rule.tag);
            (pizza->*rule.setHas)(true);
            const engine::Size base = pizza->getContentSize();
            layer->setPosition(base.width / 2, base.height / 2);
            pizza->addChild(layer, rule.z);
        }
        // Done after each kind, so a mark used by the topping is not read again for cheese or
        // ketchup held in the same touch.
        restoreBaseScale(pizza);
    }
}

void PlayingScene::resetBubbles() {
    for (int place = 1; place <= 3; ++place)
        if (engine::Node* bubble = bubbleOf(place)) bubble->setScale(kBubble);
}

// With no marks set, each servable item takes its failure branch and goes home. TapToMove relies
// on this to end a hold: it clears the marks, then calls this phase.
void PlayingScene::onTouchEnded(engine::Touch*) {
    if (draggedGlass) {
        JuiceGlass* glass = draggedGlass;
        engine::log("tag=%d", glass->getTag());
        if (!serveToMarkedCustomer(glass, [this, glass] {
                emptyGlass(glass);
                draggedGlass = nullptr;
            })) {
            sendGlassHome(glass);
            draggedGlass = nullptr;
        }
    }

    if (draggedPizza) {
        Pizza* pizza = draggedPizza;
        // A raw pizza is never offered to a customer, whatever bubble is marked.
        if (!pizza->getIsBaked()) {
            putPizzaBack(pizza);
        } else if (!serveToMarkedCustomer(pizza, [this, pizza] {
                       // The slot is emptied and the oven place freed while the pizza is still
                       // there; discardPizza comes last.
                       draggedPizza = nullptr;
                       freeOvenPlace(pizza);
                       discardPizza(pizza);
                   })) {
            returnPizzaToOven(pizza);
        }
        draggedPizza = nullptr;
    }

    if (draggedFries) {
        engine::Sprite* pack = draggedFries;
        if (!serveToMarkedCustomer(pack, [this, pack] {
                // A hidden pack is what makes a fries place free: the grill step in onTouchBegan
                // starts its batch at the first hidden pack without a visible lock.
                pack->setVisible(false);
                sendFriesHome(pack);
                draggedFries = nullptr;
            })) {
            sendFriesHome(pack);
            draggedFries = nullptr;
        }
    }

    if (draggedTopping) {
        // The layer takes its name from the held sprite, so it has to be applied before the sprite
        // is dropped.
        applyLayerToMarkedBases(draggedTopping, LayerKind::Topping);
        dropHeldSprite(draggedTopping);
    }
    if (draggedCheese) {
        applyLayerToMarkedBases(draggedCheese, LayerKind::Cheese);
        dropHeldSprite(draggedCheese);
    }
    if (draggedKetchupBrush) {
        applyLayerToMarkedBases(draggedKetchupBrush, LayerKind::Ketchup);
        // The brush is back in the bottle after every release, used or not.
        if (engine::Node* brush = ingredients[orders::kKetchupIndex]->getChildByName(names::kKetchupBrush))
            brush->setVisible(true);
        dropHeldSprite(draggedKetchupBrush);
    }

    // A baked pizza served above, or thrown away during the move, may have freed the last oven
    // part, so this is checked on every release.
    if (oven->getIsPart1Free() && oven->getIsPart2Free())
        if (engine::Node* knob = oven->getChildByName(names::kOvenKnob)) knob->stopAllActions();

    // Clears marks that led to no sale, such as a bubble whose order did not contain the item.
    resetBubbles();
}

}  // namespace game
