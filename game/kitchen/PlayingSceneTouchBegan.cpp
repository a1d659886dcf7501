// The began phase of a kitchen touch: station buttons and lifting items into the
// held-item slots. Every touch is claimed so that its moves and its end arrive.
#include <algorithm>

#include "game/common/Sounds.h"
#include "game/kitchen/KitchenNames.h"
#include "game/kitchen/KitchenNodes.h"
#include "game/kitchen/KitchenStations.h"
#include "game/kitchen/OrderTable.h"
#include "game/kitchen/PlayingScene.h"
#include "game/layout/OrderIds.h"

namespace game {

using engine::Vec2;
using kitchen::isTouched;
namespace names = kitchen::names;

namespace {

void play(const char* sound) {
    playEffect(sound);
}

bool isHidden(const engine::Node* node) {
    return node && !node->isVisible();
}

bool childHidden(const engine::Node* parent, const char* name) {
    const engine::Node* child = parent ? parent->getChildByName(name) : nullptr;
    return !child || !child->isVisible();
}

}  // namespace

bool PlayingScene::onTouchBegan(engine::Touch* touch) {
    const Vec2 point = touch->getLocation();

    // 1. The settings drop-down sees every touch; the kitchen goes on whatever it did.
    controls.onTouchBegan(point);

    // 2. Juice buttons, each tested on its own.
    for (int k = 1; k <= 3; ++k) {
        engine::Sprite* button = juiceButtonAt(k);
        if (!isTouched(button, point) || !button->isVisible()) continue;
        if (k == 1 && !childHidden(button, names::kBananaJuiceLock)) continue;
        if (glassAt(k)->isFillStarted) continue;
        play("sound/bottles_clinking_together.mp3");
        play("sound/pour_water_into_glass.mp3");
        startJuiceFill(k);
    }

    // 3. At most one full glass.
    for (int k = 1; k <= 3; ++k) {
        JuiceGlass* glass = glassAt(k);
        if (!isTouched(glass, point) || !glass->isVisible() || !glass->getIsFilled()) continue;
        // A glass still held after a cancelled touch goes home rather than hang in the air.
        if (draggedGlass && draggedGlass != glass) sendGlassHome(draggedGlass);
        lift(glass, point);
        draggedGlass = glass;
        break;
    }

    // 4. The grill, while no batch cooks: the first free, unlocked fries place.
    if (isTouched(grill, point) && grill->isVisible() && childHidden(grill, names::kGrillSmoke)) {
        play("sound/shelf btn.mp3");
        for (int k = 1; k <= 3; ++k) {
            engine::Sprite* lock = friesLockAt(k);
            if (isHidden(friesPackAt(k)) && (!lock || isHidden(lock))) {
                startFriesBatch(k);
                break;
            }
        }
    }

    // 5. A waiting fries pack.
    for (int k = 1; k <= 3; ++k) {
        engine::Sprite* pack = friesPackAt(k);
        if (!isTouched(pack, point) || !pack->isVisible()) continue;
        if (engine::Sprite* lock = friesLockAt(k); lock && !isHidden(lock)) continue;
        if (draggedFries && draggedFries != pack) sendFriesHome(draggedFries);
        lift(pack, point);
        draggedFries = pack;
        break;
    }

    // 6. Bread buttons: one base at most, round before heart.
    const bool roundPressed = isTouched(roundBreadButton, point) && roundBreadButton->isVisible();
    if (roundPressed) {
        if (roundPlate1->getIsEmpty() && roundPlate1->isVisible())
            makePizzaBase(false, false);
        else if (roundPlate2->getIsEmpty() && roundPlate2->isVisible())
            makePizzaBase(false, true);
    } else if (isTouched(heartBreadButton, point) && heartBreadButton->isVisible()) {
        if (heartPlate1->getIsEmpty() && heartPlate1->isVisible())
            makePizzaBase(true, false);
        else if (heartPlate2->getIsEmpty() && heartPlate2->isVisible())
            makePizzaBase(true, true);
    }

    // 7. The tray: a new topping, cheese or brush sprite, already held. The tray is never
    // used up. A sprite still held after a cancelled touch is replaced, not left behind.
    // Neighbouring pictures overlap a little: one touch takes one item, the topmost (the
    // tray items share one z, so later ones are drawn above earlier ones).
    for (size_t index = ingredients.size(); index-- > 0;) {
        engine::Sprite* item = ingredients[index];
        if (!isTouched(item, point) || !item->isVisible()) continue;
        play("sound/salad btn.mp3");
        const int which = orders::ingredientIndex(item->getName());
        if (orders::isTopping(which)) {
            dropHeldSprite(draggedTopping);
            auto held = kitchen::spriteFromFile(
                kitchen::numbered("playing scene/tray items/%d.png", layout::trayPictureNumber(which)));
            held->setName(item->getName());
            addChild(held);
            lift(held, point);
            draggedTopping = held;
        } else if (which == orders::kCheeseIndex) {
            dropHeldSprite(draggedCheese);
            auto held =
                kitchen::spriteFromFile(kitchen::numbered("playing scene/tray items/%d.png", layout::kCheesePicture));
            held->setName(orders::ingredientName(orders::kCheeseIndex));
            addChild(held);
            lift(held, point);
            draggedCheese = held;
        } else if (which == orders::kKetchupIndex) {
            dropHeldSprite(draggedKetchupBrush);
            if (engine::Node* brush = item->getChildByName(names::kKetchupBrush)) brush->setVisible(false);
            auto held = kitchen::spriteFromFile("playing scene/tray items/ketchup/brush1.png");
            held->setName(orders::ingredientName(orders::kKetchupIndex));
            addChild(held);
            lift(held, point);
            draggedKetchupBrush = held;
        }
        break;
    }

    // 8. The first pizza that can be lifted, in the order they were made.
    for (const engine::Ref<Pizza>& ref : pizzas) {
        Pizza* pizza = ref;
        if (pizza->getIsBaked()) {
            const bool doorOpen =
                std::any_of(kitchen::kOvenPlaces.begin(), kitchen::kOvenPlaces.end(),
                            [&](const kitchen::OvenPlace& p) { return pizza->*p.holds && childHidden(oven, p.door); });
            if (!doorOpen || !isTouched(pizza, point)) continue;
            play("sound/cooking food pick.mp3");
            const engine::Node* topping = pizza->getChildByTag(kitchen::kToppingLayerTag);
            pizza->setTag(topping ? orders::pizzaOrderId(topping->getName(), pizza->getIsHeartType()) : 0);
            if (pizza->getParent() != this) {
                engine::Ref<Pizza> keep(pizza);
                pizza->removeFromParentAndKeepRunning();
                addChild(pizza, 2);
            }
        } else if (!pizza->getIsBaking()) {
            if (!isTouched(pizza, point) || !pizza->isVisible()) continue;
            play("sound/cooking food pick.mp3");
        } else {
            continue;
        }
        if (draggedPizza && draggedPizza != pizza) putPizzaBack(draggedPizza);
        lift(pizza, point);
        draggedPizza = pizza;
        return true;
    }
    return true;
}

}  // namespace game
