/*
 * Runs the four plates and the pizzas made on them. A press on a bread button makes a base on a
 * free plate, a held layer marks bases by changing their scale, and applyLayerToMarkedBases adds
 * the layer to the marked ones; liftPizza then picks up a raw pizza or a baked one from the oven.
 * The scale is itself the mark, and the pizza's name tells which pair of scales applies.
 * scene_.pizzas and scene_.draggedPizza are the state shared with the rest of the kitchen.
 */
#include "game/kitchen/stations/PizzaPlates.h"

#include <algorithm>
#include <array>
#include <string>

#include "game/common/Decor.h"
#include "game/common/Sounds.h"
#include "game/kitchen/KitchenNames.h"
#include "game/kitchen/KitchenNodes.h"
#include "game/kitchen/KitchenPlaces.h"
#include "game/kitchen/KitchenStations.h"
#include "game/kitchen/OrderTable.h"
#include "game/kitchen/PlayingScene.h"
#include "game/kitchen/stations/StationSet.h"
#include "game/layout/KitchenLayout.h"
#include "game/levels/LevelInfo.h"

namespace game::stations {

using engine::Vec2;
using kitchen::at;
using namespace kitchen::marks;
namespace names = kitchen::names;

namespace {

engine::Ref<Plate> makePlate(const char* file) {
    auto plate = kitchen::itemOrBlank(Plate::createWithSpriteFrameName(file));
    plate->setIsEmpty(true);
    return plate;
}

// Where a new base is put, and where a raw one goes back to.
Vec2 plateSpot(bool heart, bool backPlate) {
    if (heart) return at(backPlate ? layout::kBackHeartSpot : layout::kFrontHeartSpot);
    return at(backPlate ? layout::kBackRoundSpot : layout::kFrontRoundSpot);
}

// The comparison is exact, so a mark is recognised only if the scale was set from these same
// constants. Any other scale, or a name of neither plate, reads as unmarked.
bool isMarkedBase(const Pizza* pizza) {
    return (pizza->getName() == names::kFrontPlatePizza && pizza->getScale() == kFrontBaseMarked) ||
           (pizza->getName() == names::kBackPlatePizza && pizza->getScale() == kBackBaseMarked);
}

void restoreBaseScale(Pizza* pizza) {
    if (pizza->getName() == names::kFrontPlatePizza)
        pizza->setScale(kFrontBase);
    else if (pizza->getName() == names::kBackPlatePizza)
        pizza->setScale(kBackBase);
}

// The enum value is the index into kLayers, so the order of LayerKind and of that table must
// agree.
bool hasLayer(const Pizza* pizza, LayerKind kind) {
    return (pizza->*kitchen::kLayers[static_cast<size_t>(kind)].has)();
}

void writePizzaFlags(engine::StateWriter& w, const Pizza& p) {
    w.node("node", &p);
    w.text("name", p.getName());
    w.number("tag", p.getTag());
    w.flag("isContainedKetchup", p.getIsContainedKetchup());
    w.flag("isContainedCheez", p.getIsContainedCheez());
    w.flag("isContainedIngredient", p.getIsContainedIngredient());
    w.flag("isBaked", p.getIsBaked());
    w.flag("isBaking", p.getIsBaking());
    w.flag("isHeartType", p.getIsHeartType());
    w.flag("isRoundType", p.getIsRoundType());
    w.flag("isInOvenPart1", p.isInOvenPart1);
    w.flag("isInOvenPart2", p.isInOvenPart2);
    w.flag("isOnFrontPlate", p.isOnFrontPlate);
    w.flag("isOnBackPlate", p.isOnBackPlate);
}

}  // namespace

void PizzaPlates::build() {
    // The back plates start hidden: unlock opens them for the levels that have them.
    struct PlatePlace {
        const char* file;
        layout::Point position;
    };
    // By places::plateIndex.
    constexpr std::array<PlatePlace, 4> kPlatePlaces = {{
        {"playing scene/roundPlate1.png", layout::kRoundPlate1},
        {"playing scene/roundPlate2.png", layout::kRoundPlate2},
        {"playing scene/heartPlate1.png", layout::kHeartPlate1},
        {"playing scene/heartPlate2.png", layout::kHeartPlate2},
    }};
    for (size_t i = 0; i < kPlatePlaces.size(); ++i) {
        auto plate = makePlate(kPlatePlaces[i].file);
        scene_.*places::kPlates[i] = plate;
        plate->setPosition(at(kPlatePlaces[i].position));
        // Hides the back plate of each shape, roundPlate2 and heartPlate2, until unlock shows
        // them.
        plate->setVisible(i != places::plateIndex(false, true) && i != places::plateIndex(true, true));
        scene_.addChild(plate, 2);
    }
}

// The buttons are children of the shelf with shelf-local positions, so the shelf must exist before
// this runs.
void PizzaPlates::buildBreadButtons() {
    scene_.roundBreadButton = addSprite(scene_.shelf, "playing scene/roundBread.png", at(layout::kRoundBread));
    scene_.heartBreadButton = addSprite(scene_.shelf, "playing scene/heartBread.png", at(layout::kHeartBread));
}

// Only ever shows a plate; a level without the unlock leaves it as build set it. The plates must
// already be built.
void PizzaPlates::unlock(const LevelInfo& level) {
    if (level.getIsRoundPlateUnLock()) scene_.roundPlate2->setVisible(true);
    if (level.getIsHeartPlateUnLock()) scene_.heartPlate2->setVisible(true);
}

void PizzaPlates::touchBegan(Vec2 point) {
    // One base at most, round before heart.
    const auto pressed = [point](const engine::Sprite* button) {
        return kitchen::isTouched(button, point) && button->isVisible();
    };
    // A hidden plate is never free, even though it starts empty, which keeps a locked back plate
    // out of use.
    const auto free = [](const Plate* plate) { return plate->getIsEmpty() && plate->isVisible(); };
    // The front plate is tried before the back one. With both taken the press makes nothing, and
    // the heart button is not tried either.
    if (pressed(scene_.roundBreadButton)) {
        if (free(scene_.roundPlate1))
            makePizzaBase(false, false);
        else if (free(scene_.roundPlate2))
            makePizzaBase(false, true);
    } else if (pressed(scene_.heartBreadButton)) {
        if (free(scene_.heartPlate1))
            makePizzaBase(true, false);
        else if (free(scene_.heartPlate2))
            makePizzaBase(true, true);
    }
}

bool PizzaPlates::liftPizza(Vec2 point) {
    PizzaOven& oven = scene_.stations().oven;
    for (const engine::Ref<Pizza>& ref : scene_.pizzas) {
        Pizza* pizza = ref;
        // Baked is tested first: such a pizza needs its oven door open. A raw one needs only to be
        // visible and touched, and one still baking is passed over.
        if (pizza->getIsBaked()) {
            if (!oven.isDoorOpen(pizza) || !kitchen::isTouched(pizza, point)) continue;
            playEffect("sound/cooking food pick.mp3");
            oven.takeOut(pizza);
        } else if (!pizza->getIsBaking()) {
            if (!kitchen::isTouched(pizza, point) || !pizza->isVisible()) continue;
            playEffect("sound/cooking food pick.mp3");
        } else {
            continue;
        }
        // Only one pizza is held at a time, so another one still held goes back first. That step
        // does not alter scene_.pizzas, so the loop's reference stays valid.
        if (scene_.draggedPizza && scene_.draggedPizza != pizza) putPizzaBack(scene_.draggedPizza);
        lift(pizza, point);
        scene_.draggedPizza = pizza;
        return true;
    }
    return false;
}

// Gives null for a pizza without a shape or without a plate flag. Past those checks, not being on
// the front plate means the back one: a heart base with isOnBackPlate gives plateIndex(true,
// true).
Plate* PizzaPlates::plateOf(const Pizza* pizza) const {
    const bool round = pizza->getIsRoundType();
    const bool heart = !round && pizza->getIsHeartType();
    if (!round && !heart) return nullptr;
    if (!pizza->isOnFrontPlate && !pizza->isOnBackPlate) return nullptr;
    return scene_.*places::kPlates[places::plateIndex(heart, !pizza->isOnFrontPlate)];
}

void PizzaPlates::makePizzaBase(bool heart, bool backPlate) {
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
    if (backPlate) pizza->setScale(kBackBase);
    scene_.addChild(pizza, 2);
    // Appending keeps the pizzas in the order they were made, which liftPizza follows when several
    // lie under the point.
    scene_.pizzas.push_back(pizza);
    // plateOf reads the shape and plate flags, so this must come after they are set.
    if (Plate* plate = plateOf(pizza)) plate->setIsEmpty(false);
}

// A baked pizza returns to its oven place, a raw one to the spot where its base was made. The
// scale is not touched here.
void PizzaPlates::putPizzaBack(Pizza* pizza) {
    if (pizza->getIsBaked())
        scene_.stations().oven.returnPizza(pizza);
    else
        pizza->setPosition(plateSpot(pizza->getIsHeartType(), pizza->isOnBackPlate));
}

// Takes the pizza out of the list and the scene; `keep` holds it alive until both are done. Plate
// flags, oven places and draggedPizza are left alone, so the caller has to settle those.
void PizzaPlates::discardPizza(Pizza* pizza) {
    engine::Ref<Pizza> keep(pizza);
    auto& pizzas = scene_.pizzas;
    pizzas.erase(std::remove_if(pizzas.begin(), pizzas.end(), [pizza](const auto& p) { return p.get() == pizza; }),
                 pizzas.end());
    pizza->removeFromParent();
}

void PizzaPlates::markBases(Vec2 heldPosition, LayerKind kind) {
    for (const engine::Ref<Pizza>& ref : scene_.pizzas) {
        Pizza* pizza = ref;
        const bool back = pizza->getName() == names::kBackPlatePizza;
        const bool front = pizza->getName() == names::kFrontPlatePizza;
        // A pizza that already has this layer is never marked. This also rules out one that
        // entered the oven through takeWhileMoving, since it has all three layers.
        const bool under = !hasLayer(pizza, kind) && pizza->getBoundingBox().containsPoint(heldPosition);
        if (under) {
            // A base already marked keeps its mark and stays quiet.
            if (back && pizza->getScale() == kBackBase) {
                if (kind == LayerKind::Topping) playEffect("sound/multimedia_beep.mp3");
                pizza->setScale(kBackBaseMarked);
            } else if (front && pizza->getScale() == kFrontBase) {
                if (kind == LayerKind::Topping) playEffect("sound/multimedia_beep.mp3");
                pizza->setScale(kFrontBaseMarked);
            }
        } else if (back) {
            pizza->setScale(kBackBase);
        } else if (front) {
            pizza->setScale(kFrontBase);
        }
    }
}

// Unlike markBases it needs no position and plays no sound. The held pizza and those baking or
// baked are skipped, so their scale stays as it is.
void PizzaPlates::markBasesTaking(LayerKind kind) {
    for (const engine::Ref<Pizza>& ref : scene_.pizzas) {
        Pizza* pizza = ref;
        if (pizza == scene_.draggedPizza || pizza->getIsBaking() || pizza->getIsBaked()) continue;
        if (hasLayer(pizza, kind)) continue;
        if (pizza->getName() == names::kFrontPlatePizza)
            pizza->setScale(kFrontBaseMarked);
        else if (pizza->getName() == names::kBackPlatePizza)
            pizza->setScale(kBackBaseMarked);
    }
}

void PizzaPlates::clearBaseMarks() {
    for (const engine::Ref<Pizza>& ref : scene_.pizzas) {
        Pizza* pizza = ref;
        // A held raw base keeps the scale that remembers its plate.
        if (pizza == scene_.draggedPizza || pizza->getIsBaking() || pizza->getIsBaked()) continue;
        restoreBaseScale(pizza);
    }
}

// The pointers do not own the pizzas: they hold only as long as scene_.pizzas keeps them.
std::vector<engine::Node*> PizzaPlates::markedBases() const {
    std::vector<engine::Node*> marked;
    for (const engine::Ref<Pizza>& ref : scene_.pizzas)
        if (Pizza* pizza = ref; pizza != scene_.draggedPizza && isMarkedBase(pizza)) marked.push_back(pizza);
    return marked;
}

// The marks alone decide which bases take the layer, and hasLayer is not asked again, so they must
// have been made for this same kind. `held` is read only for a topping.
void PizzaPlates::applyLayerToMarkedBases(const engine::Node* held, LayerKind kind) {
    for (const engine::Ref<Pizza>& ref : scene_.pizzas) {
        Pizza* pizza = ref;
        if (isMarkedBase(pizza)) {
            const char* shape = pizza->getIsHeartType() ? "heart" : "round";
            const std::string folder = std::string("playing scene/pizza/") + shape + "/";
            playEffect("sound/item catch.mp3");
            const kitchen::LayerRule& rule = kitchen::kLayers[static_cast<size_t>(kind)];
            engine::Ref<engine::Sprite> layer;
            if (kind == LayerKind::Topping) {
                // Files count from 1 and indexes from 0: index 4 loads "layer/5.png" from the
                // folder of the base's shape.
                const int topping = orders::ingredientIndex(held->getName());
                layer = kitchen::spriteFromFile(kitchen::numbered(folder + "layer/%d.png", topping + 1));
                // PizzaOven::takeOut reads this name from the layer to work out the order id.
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
            // The tag lets the oven find the layer again, and the flag set next makes hasLayer
            // refuse a second one of the same kind.
            layer->setTag(rule.tag);
            (pizza->*rule.setHas)(true);
            // Half the base's content size centres the layer: a base of 120 by 100 puts it at (60,
            // 50).
            const engine::Size base = pizza->getContentSize();
            layer->setPosition(base.width / 2, base.height / 2);
            pizza->addChild(layer, rule.z);
        }
        // Runs for every pizza, marked or not, so no mark is left to catch the next layer.
        restoreBaseScale(pizza);
    }
}

void PizzaPlates::describePlates(engine::StateWriter& w) const {
    constexpr std::array<const char*, 4> kPlateFlags = {"roundPlate1Flags", "roundPlate2Flags", "heartPlate1Flags",
                                                        "heartPlate2Flags"};
    // kPlateFlags must keep the order of kPlates, as both are read by the same index. A plate not
    // built yet gives an object without isEmpty.
    for (size_t i = 0; i < places::kPlates.size(); ++i) {
        w.beginObject(kPlateFlags[i]);
        if (const Plate* p = scene_.*places::kPlates[i]) w.flag("isEmpty", p->getIsEmpty());
        w.endObject();
    }
}

void PizzaPlates::describePizzas(engine::StateWriter& w) const {
    // One record per pizza in `pizzaStates`, in the order of `pizzas`.
    w.nodes("pizzaStates", {});
    for (const auto& p : scene_.pizzas) {
        w.beginObject("pizzaStates");
        writePizzaFlags(w, *p);
        w.endObject();
    }
    // A held pizza stays in scene_.pizzas, so it appears in the list above and once more here.
    if (scene_.draggedPizza) {
        w.beginObject("draggedPizzaFlags");
        writePizzaFlags(w, *scene_.draggedPizza);
        w.endObject();
    }
}

}  // namespace game::stations
