#include "game/kitchen/stations/CarriedItems.h"

#include "game/kitchen/PlayingScene.h"
#include "game/kitchen/stations/StationSet.h"

namespace game::stations {

namespace {

StationSet& of(PlayingScene& scene) {
    return scene.stations();
}

Pizza* asPizza(engine::Node* item) {
    return static_cast<Pizza*>(item);
}

// A topping, cheese or brush sprite lives only while it is carried.
void removeSprite(PlayingScene&, engine::Node* item) {
    item->removeFromParent();
}

template <auto Slot>
engine::Node* held(const PlayingScene& scene) {
    return scene.*Slot;
}
template <auto Slot>
void clear(PlayingScene& scene) {
    scene.*Slot = nullptr;
}

constexpr CarriedItem layerItem(engine::Node* (*heldSlot)(const PlayingScene&), void (*clearSlot)(PlayingScene&),
                                LayerKind layer, void (*home)(PlayingScene&, engine::Node*)) {
    return {heldSlot, clearSlot, Taker::Bases, layer, nullptr, nullptr, nullptr, home, nullptr, false};
}

const std::array<CarriedItem, kCarriedCount> kItems = {{
    layerItem(&held<&PlayingScene::draggedTopping>, &clear<&PlayingScene::draggedTopping>, LayerKind::Topping,
              &removeSprite),
    layerItem(&held<&PlayingScene::draggedCheese>, &clear<&PlayingScene::draggedCheese>, LayerKind::Cheese,
              &removeSprite),
    layerItem(&held<&PlayingScene::draggedKetchupBrush>, &clear<&PlayingScene::draggedKetchupBrush>, LayerKind::Ketchup,
              [](PlayingScene& s, engine::Node* item) {
                  of(s).tray.returnBrush();
                  item->removeFromParent();
              }),
    // A fries pack: served or thrown away it hides at home (its place is free for the grill);
    // otherwise it waits at home, still shown.
    {&held<&PlayingScene::draggedFries>, &clear<&PlayingScene::draggedFries>, Taker::Customers, LayerKind::Topping,
     [](const engine::Node*) { return true; }, nullptr,
     [](PlayingScene& s, engine::Node* item) {
         item->setVisible(false);
         of(s).fries.sendHome(static_cast<engine::Sprite*>(item));
     },
     [](PlayingScene& s, engine::Node* item) { of(s).fries.sendHome(static_cast<engine::Sprite*>(item)); },
     [](PlayingScene& s, engine::Node* item) {
         item->setVisible(false);
         of(s).fries.sendHome(static_cast<engine::Sprite*>(item));
     },
     false},
    // A glass: served or thrown away it is empty at home; otherwise it goes home full.
    {&held<&PlayingScene::draggedGlass>, &clear<&PlayingScene::draggedGlass>, Taker::Customers, LayerKind::Topping,
     [](const engine::Node*) { return true; }, nullptr,
     [](PlayingScene& s, engine::Node* item) { of(s).juice.emptyGlass(static_cast<JuiceGlass*>(item)); },
     [](PlayingScene& s, engine::Node* item) { of(s).juice.sendHome(static_cast<JuiceGlass*>(item)); },
     [](PlayingScene& s, engine::Node* item) { of(s).juice.emptyGlass(static_cast<JuiceGlass*>(item)); }, true},
    // A pizza: a customer takes only a baked one, the oven a finished raw one; served it is
    // gone and its oven place free, thrown away it is gone and its oven place or plate free;
    // otherwise a raw one goes back to its plate and a baked one into its oven place.
    {&held<&PlayingScene::draggedPizza>, &clear<&PlayingScene::draggedPizza>, Taker::Customers, LayerKind::Topping,
     [](const engine::Node* item) { return static_cast<const Pizza*>(item)->getIsBaked(); },
     [](PlayingScene& s, engine::Node* item) { return of(s).oven.takeWhileMoving(asPizza(item)); },
     [](PlayingScene& s, engine::Node* item) {
         of(s).oven.freePlace(asPizza(item));
         of(s).plates.discardPizza(asPizza(item));
     },
     [](PlayingScene& s, engine::Node* item) { of(s).plates.putPizzaBack(asPizza(item)); },
     [](PlayingScene& s, engine::Node* item) {
         Pizza* pizza = asPizza(item);
         if (pizza->getIsBaked()) {
             of(s).oven.freePlace(pizza);
         } else if (Plate* plate = of(s).plates.plateOf(pizza)) {
             plate->setIsEmpty(true);
         }
         of(s).plates.discardPizza(pizza);
     },
     false},
}};

}  // namespace

const std::array<CarriedItem, kCarriedCount>& carriedItems() {
    return kItems;
}

void lift(engine::Node* item, engine::Vec2 point) {
    item->setPosition(point.x, point.y + 15);
    item->setLocalZOrder(10);
}

void follow(engine::Node* item, engine::Vec2 point) {
    item->setPosition(point.x, point.y + 15);
}

}  // namespace game::stations
