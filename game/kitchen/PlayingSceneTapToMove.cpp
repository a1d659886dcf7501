// Playing by taps: the kitchen's answers to the gesture adapter that stands between its
// touch listener and its three touch phases. The phases themselves know nothing of it.
#include <algorithm>
#include <array>
#include <utility>

#include "game/kitchen/KitchenNames.h"
#include "game/kitchen/KitchenStations.h"
#include "game/kitchen/PlayingScene.h"
#include "game/kitchen/TapToMoveOption.h"

namespace game {

using namespace kitchen::marks;
namespace names = kitchen::names;

void PlayingScene::attachTapToMove() {
    if (touchListeners().empty()) return;
    TapToMove::Answers answers;
    answers.isOn = [] { return tap_to_move::isOn(); };
    answers.heldItems = [this] { return heldItems(); };
    answers.markTakers = [this] { markTakersOfHeld(); };
    answers.clearMarks = [this] { clearTakerMarks(); };
    tapToMove_.attach(*touchListeners().front(), this, std::move(answers));
}

std::vector<engine::Node*> PlayingScene::heldItems() const {
    std::vector<engine::Node*> held;
    for (engine::Node* item : std::array<engine::Node*, 6>{draggedTopping, draggedCheese, draggedKetchupBrush,
                                                           draggedFries, draggedGlass, draggedPizza})
        if (item) held.push_back(item);
    return held;
}

void PlayingScene::markTakersOfHeld() {
    // Customers whose open order asks for a held servable item.
    Pizza* bakedPizza = draggedPizza && draggedPizza->getIsBaked() ? draggedPizza : nullptr;
    for (engine::Node* item : std::array<engine::Node*, 3>{draggedGlass, draggedFries, bakedPizza}) {
        if (!item) continue;
        for (int place = 1; place <= 3; ++place) {
            engine::Node* bubble = bubbleOf(place);
            if (!bubble) continue;
            const SpriteArray& open = orderItemsAt(place);
            if (std::none_of(open.begin(), open.end(), [item](const auto& o) { return o->getTag() == item->getTag(); }))
                continue;
            // A bubble still growing in would overwrite the mark.
            bubble->stopAllActions();
            bubble->setScale(kMarkedBubble);
        }
    }
    // Bases on the plates that can still take a held topping, cheese or brush.
    const std::array<std::pair<engine::Sprite*, LayerKind>, 3> layers = {{{draggedTopping, LayerKind::Topping},
                                                                          {draggedCheese, LayerKind::Cheese},
                                                                          {draggedKetchupBrush, LayerKind::Ketchup}}};
    for (const auto& [held, kind] : layers) {
        if (!held) continue;
        for (const engine::Ref<Pizza>& ref : pizzas) {
            Pizza* pizza = ref;
            if (pizza == draggedPizza || pizza->getIsBaking() || pizza->getIsBaked()) continue;
            if ((pizza->*kitchen::kLayers[static_cast<size_t>(kind)].has)()) continue;
            if (pizza->getName() == names::kFrontPlatePizza)
                pizza->setScale(kFrontBaseMarked);
            else if (pizza->getName() == names::kBackPlatePizza)
                pizza->setScale(kBackBaseMarked);
        }
    }
}

void PlayingScene::clearTakerMarks() {
    resetBubbles();
    for (const engine::Ref<Pizza>& ref : pizzas) {
        Pizza* pizza = ref;
        // A held raw base keeps the scale that remembers its plate.
        if (pizza == draggedPizza || pizza->getIsBaking() || pizza->getIsBaked()) continue;
        if (pizza->getName() == names::kFrontPlatePizza)
            pizza->setScale(kFrontBase);
        else if (pizza->getName() == names::kBackPlatePizza)
            pizza->setScale(kBackBase);
    }
}

}  // namespace game
