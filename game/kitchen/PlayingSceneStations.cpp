// The kitchen's stations, built once by init in a fixed order, and the unlocks the level
// record allows. Nothing here reacts to touches; the touch phases find these nodes by
// member and by the names given here.
#include <array>

#include "engine/runtime/Engine.h"
#include "engine/scene/ParticleSystem.h"
#include "game/kitchen/KitchenNames.h"
#include "game/kitchen/KitchenNodes.h"
#include "game/kitchen/KitchenPlaces.h"
#include "game/kitchen/KitchenStations.h"
#include "game/kitchen/OrderTable.h"
#include "game/kitchen/PlayingScene.h"
#include "game/layout/KitchenLayout.h"
#include "game/levels/CurrentLevel.h"

namespace game {

using engine::Vec2;
using kitchen::at;
using kitchen::friesPackName;
using kitchen::glassName;
using kitchen::kJuiceStations;
using kitchen::kRawFriesPicture;
using kitchen::spriteFromFile;
using kitchen::spriteFromFrame;
namespace names = kitchen::names;

namespace {

// Builds the kitchen's nodes, ties them to scene members through the per-place tables, and leaves
// whatever a level may open hidden or padlocked. settingLockingMechanism then opens what the level
// record allows, so it has to run after the tray, padlocks, plates, fries and juice machine exist.
// addShelf has to come before addBreadBtns and addFries, which hang nodes on the shelf. Nodes with
// equal z draw in the order they were added, so the order of calls and of steps within them also
// decides what covers what. The check here proves at compile time that each topping in the unlock
// order has a padlock, which lets lockMember's result be used directly.
template <class Locks>
constexpr bool coversUnlockOrder(const Locks& locks) {
    for (int topping : layout::kToppingUnlockOrder) {
        bool found = false;
        for (const auto& lock : locks)
            found = found || lock.topping == topping;
        if (!found) return false;
    }
    // Equal sizes rule out spare entries: three toppings against four padlocks fails even when all
    // three are found.
    return locks.size() == layout::kToppingUnlockOrder.size();
}
static_assert(coversUnlockOrder(places::kTrayLocks) && coversUnlockOrder(layout::kTrayLocks),
              "every topping a level opens needs exactly one padlock member and position");

// The padlock member and position of `topping`; every topping of the unlock order has one.
engine::Sprite* PlayingScene::*lockMember(int topping) {
    for (const places::TrayLockMember& lock : places::kTrayLocks)
        if (lock.topping == topping) return lock.member;
    // Not reached for a topping of the unlock order, thanks to the static_assert above; any other
    // topping gives null, which must not be applied to the scene.
    return nullptr;
}
layout::Point lockPosition(int topping) {
    for (const layout::TrayLock& lock : layout::kTrayLocks)
        if (lock.topping == topping) return lock.position;
    return {};
}

// Registers the sheet's frames by name, so it has to run before spriteFromFrame asks for one of
// them.
bool loadSheet(const std::string& plist) {
    return engine::Engine::get().assets().addSpriteFramesWithFile(plist);
}

// A new plate counts as empty; makePizzaBase clears that flag when it puts a base on it.
engine::Ref<Plate> makePlate(const char* file) {
    auto plate = kitchen::itemOrBlank(Plate::createWithSpriteFrameName(file));
    plate->setIsEmpty(true);
    return plate;
}

}  // namespace

// Takes a plain node because that is what callFuncN hands over; a node that is not a sprite, or
// null, is left alone.
void PlayingScene::SetFlipXTrue(engine::Node* node) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) sprite->setFlippedX(true);
}

void PlayingScene::SetFlipXFalse(engine::Node* node) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) sprite->setFlippedX(false);
}

void PlayingScene::settingBackground() {
    using engine::delayTime;
    using engine::moveTo;
    // Each sequence gets its own call steps: an action belongs to one runner.
    auto flip = [this](bool flipped) {
        // `flipped` is captured by value, since the step runs long after this function has
        // returned.
        return engine::callFuncN([this, flipped](engine::Node* n) { flipped ? SetFlipXTrue(n) : SetFlipXFalse(n); });
    };

    background = addSprite(this, "playing scene/bg/bg.png", {visibleSize.width / 2, visibleSize.height / 2});

    const auto& swim = layout::kFish;
    fish1 = addSprite(this, "playing scene/bg/fish1.png", at(swim[0].home));
    // A round takes 10 + 10 = 20 seconds. The last flip restores the starting direction, so every
    // round begins alike.
    fish1->runAction(engine::repeatForever(
        engine::sequence({moveTo(10, at(swim[0].turn)), flip(true), moveTo(10, at(swim[0].home)), flip(false)})));
    // The bubbles are optional: without the particle system the fish still swims. As a child of
    // fish1 they follow it.
    if (auto bubbles = engine::ParticleSystem::create("playing scene/bubbleparticle.plist")) {
        bubbles->setPosition(at(layout::kFishBubbles));
        bubbles->setScale(0.3f);
        fish1->addChild(bubbles, 3);
    }

    auto f2 = spriteFromFile("playing scene/bg/fish2.png");
    fish2 = f2;
    f2->setPosition(at(swim[1].home));
    // The loop ends by flipping the fish again, so it has to start flipped for the first round to
    // match the later ones.
    f2->setFlippedX(true);
    addChild(f2, 0);
    f2->runAction(engine::repeatForever(engine::sequence(
        {moveTo(10, at(swim[1].turn)), flip(false), moveTo(10, at(swim[1].home)), delayTime(3), flip(true)})));

    fish3 = addSprite(this, "playing scene/bg/fish3.png", at(swim[2].home));
    // The rest comes first here, so this fish sets off 3 seconds after the others; its round lasts
    // 23 seconds, as fish2's does.
    fish3->runAction(engine::repeatForever(engine::sequence(
        {delayTime(3), moveTo(10, at(swim[2].turn)), flip(true), moveTo(10, at(swim[2].home)), flip(false)})));
}

void PlayingScene::addShelf() {
    // Bottom edge on the bottom of the view: placed by its own height.
    shelf = addSprite(this, "playing scene/bg/shelf/shelf2.png", {visibleSize.width / 2, 0}, 2);
    // The height is known only once the picture is loaded, hence the second step: a shelf 200 high
    // ends up at y 100.
    shelf->setPositionY(shelf->getContentSize().height / 2);

    changeShelf = addSprite(this, "playing scene/bg/shelf/changeShelf.png",
                            {visibleSize.width / 2, static_cast<float>(layout::kChangeShelfY)}, 2);
}

void PlayingScene::addDustbin() {
    dustbin = addSprite(this, "playing scene/dustBin.png", at(layout::kDustbin), 5);

    // The sheet is loaded first because cap1.png is one of its frames.
    loadSheet("playing scene/cap.plist");
    auto cap = spriteFromFrame("cap1.png");
    cap->setName(names::kDustbinCap);
    cap->setPosition(at(layout::kDustbinCap));
    // As a child the cap is placed in the dustbin's space and moves with it.
    dustbin->addChild(cap);
}

// A sprite is pushed for every index, hidden ones included, because settingLockingMechanism reads
// ingredients[topping]. Leaving one out would shift all that follow.
void PlayingScene::settingPizzaIngredient() {
    ingredients.clear();
    ingredients.reserve(15);
    for (int index = 0; index < orders::kIngredientCount; ++index) {
        auto item =
            spriteFromFile(kitchen::numbered("playing scene/tray items/%d.png", layout::trayPictureNumber(index)));
        item->setPosition(at(layout::kTrayItems[static_cast<size_t>(index)]));
        item->setName(orders::ingredientName(index));
        // Every topping a level may open starts hidden; settingLockingMechanism opens them.
        item->setVisible(!orders::isTopping(index) || orders::isToppingOpen(index, 0));
        // The brush is a child of the ketchup, so it is placed in the ketchup's space and shares
        // its visibility.
        if (index == orders::kKetchupIndex) {
            auto brush = spriteFromFile("playing scene/tray items/ketchup/brush.png");
            brush->setName(names::kKetchupBrush);
            brush->setPosition(at(layout::kKetchupBrush));
            item->addChild(brush);
        }
        addChild(item, 2);
        ingredients.push_back(item);
    }
}

void PlayingScene::settingLockOnIngredient() {
    // Added in the order a level opens them, which is also their drawing order.
    for (int topping : layout::kToppingUnlockOrder) {
        auto lock = spriteFromFile("playing scene/trayLock.png");
        // lockMember returns a pointer to member, so this stores the padlock in the scene member
        // that settingLockingMechanism later hides by the same topping number.
        this->*lockMember(topping) = lock;
        lock->setPosition(at(lockPosition(topping)));
        lock->setVisible(true);
        // Padlocks share z 2 with the tray items, so they cover them only when this runs after
        // settingPizzaIngredient.
        addChild(lock, 2);
    }
}

void PlayingScene::addPizzaPlate() {
    // The back plates start hidden: settingLockingMechanism opens them for the levels that have them.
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
    // The index is used as a places::plateIndex value for the member, the position and the
    // visibility, so reordering kPlatePlaces alone would give plates the wrong picture and spot.
    for (size_t i = 0; i < kPlatePlaces.size(); ++i) {
        auto plate = makePlate(kPlatePlaces[i].file);
        this->*places::kPlates[i] = plate;
        plate->setPosition(at(kPlatePlaces[i].position));
        plate->setVisible(i != places::plateIndex(false, true) && i != places::plateIndex(true, true));
        addChild(plate, 2);
    }
}

// Both buttons are children of the shelf, so their positions are in its space and the shelf must
// already exist.
void PlayingScene::addBreadBtns() {
    roundBreadButton = addSprite(shelf, "playing scene/roundBread.png", at(layout::kRoundBread));

    heartBreadButton = addSprite(shelf, "playing scene/heartBread.png", at(layout::kHeartBread));
}

void PlayingScene::addFries() {
    // Only places 2 and 3 get a padlock; the first fries place is open from the start.
    auto lock2 = spriteFromFile("playing scene/fries/lock2.png");
    friesLock2 = lock2;
    lock2->setPosition(at(layout::kFriesLock2));
    lock2->setVisible(true);
    addChild(lock2, 2);

    auto lock3 = spriteFromFile("playing scene/fries/lock3.png");
    friesLock3 = lock3;
    lock3->setPosition(at(layout::kFriesLock3));
    lock3->setVisible(true);
    addChild(lock3, 2);

    friesPacks.clear();
    friesPacks.reserve(places::kFriesPacks.size());
    // Each pack is kept both in its own member and in friesPacks, so the two must be filled
    // together. The loop counts from 0 and the names from 1.
    for (size_t i = 0; i < places::kFriesPacks.size(); ++i) {
        auto pack = spriteFromFile("playing scene/fries/packFries.png");
        this->*places::kFriesPacks[i] = pack;
        pack->setPosition(at(layout::kFriesPacks[i]));
        const auto scale = static_cast<float>(layout::kFriesScales[i]);
        if (scale != 1.0f) pack->setScale(scale);
        // putHome compares this name to find the pack's resting spot, so a renamed pack would no
        // longer go home.
        pack->setName(friesPackName(static_cast<int>(i) + 1));
        // The items in a customer's bubble are tagged with order ids too, and all packs share one
        // id because they are the same dish.
        pack->setTag(orders::kFries);
        pack->setVisible(false);
        addChild(pack, 2);
        friesPacks.push_back(pack);
    }

    grill = addSprite(shelf, "playing scene/fries/grill.png", at(layout::kGrill));

    loadSheet("playing scene/fries/white_smoke_anim.plist");
    auto smoke = spriteFromFrame("whiteSmoke1.png");
    smoke->setPosition(at(layout::kSmoke));
    smoke->setName(names::kGrillSmoke);
    smoke->setVisible(false);
    grill->addChild(smoke, 0);
    // The smoke runs its frames from the start even while hidden, so showing it takes nothing more
    // than setVisible.
    smoke->runAction(engine::repeatForever(animation("whiteSmoke%d.png", layout::kGrillSmokeFrames, 0.06f)));

    auto basket = spriteFromFile(kRawFriesPicture);
    basket->setPosition(at(layout::kBasket));
    basket->setName(names::kFriesBasket);
    // z -1 puts the basket behind the grill's own picture.
    grill->addChild(basket, -1);
}

// The machine is layered by the order of adding: the back with its partitions and fruits, then the
// front with its lights and buttons, then the glasses. Back, front and glasses share z 2, so
// swapping these blocks would change what covers what.
void PlayingScene::addJuiceMachine() {
    juiceMachineBack = addSprite(this, "playing scene/juiceMachine/machineBack.png", at(layout::kMachineBack), 2);

    juicePartition1 = addSprite(juiceMachineBack, "playing scene/juiceMachine/partition1.png", at(layout::kPartition1));

    juicePartition2 = addSprite(juiceMachineBack, "playing scene/juiceMachine/partition2.png", at(layout::kPartition2));

    for (size_t i = 0; i < kJuiceStations.size(); ++i) {
        const kitchen::JuiceStation& station = kJuiceStations[i];
        // Each fruit has its own sheet, which must be loaded before its first frame is used.
        loadSheet(station.fruitSheet);
        auto fruit = spriteFromFrame(kitchen::numbered(station.fruitFrames, 1));
        this->*places::kFruits[i] = fruit;
        fruit->setPosition(at(layout::kFruits[i]));
        fruit->setName(station.fruitName);
        juiceMachineBack->addChild(fruit);
    }

    juiceMachineFront = addSprite(this, "playing scene/juiceMachine/machineFront.png", at(layout::kMachineFront), 2);

    for (size_t i = 0; i < places::kJuiceLights.size(); ++i) {
        auto light = spriteFromFile("playing scene/juiceMachine/light.png");
        this->*places::kJuiceLights[i] = light;
        light->setPosition(at(layout::kJuiceLights[i]));
        // The light stays visible but fully transparent, so raising its opacity is enough to show
        // it.
        light->setOpacity(0);
        juiceMachineFront->addChild(light);
    }

    for (size_t i = 0; i < places::kJuiceButtons.size(); ++i) {
        this->*places::kJuiceButtons[i] =
            addSprite(juiceMachineFront, "playing scene/juiceMachine/button.png", at(layout::kJuiceButtons[i]));
        // Only banana juice is locked in early levels.
        if (i == 0) {
            auto bananaLock = spriteFromFile("playing scene/juiceMachine/bnanaJuice/lock.png");
            bananaLock->setPosition(at(layout::kBananaLock));
            bananaLock->setName(names::kBananaJuiceLock);
            // This relies on entry 0 of the button table being bananaJuiceButton, which the
            // assignment above has just filled. settingLockingMechanism finds the padlock through
            // the same member and by its name.
            bananaJuiceButton->addChild(bananaLock);
        }
    }

    for (size_t i = 0; i < kJuiceStations.size(); ++i) {
        const kitchen::JuiceStation& station = kJuiceStations[i];
        auto glass =
            kitchen::itemOrBlank(JuiceGlass::createWithSpriteFrameName("playing scene/juiceMachine/glass.png"));
        this->*places::kGlasses[i] = glass;
        glass->isFillStarted = false;
        glass->setIsFilled(false);
        glass->setPosition(at(layout::kGlasses[i]));
        // putHome finds the glass's resting spot by this name, so it has to match the index used
        // for layout::kGlasses.
        glass->setName(glassName(static_cast<int>(i) + 1));
        // The tag is the order id of the juice, in the same numbering as the tags of the items
        // customers ask for.
        glass->setTag(station.orderId);
        addChild(glass, 2);

        loadSheet(station.fillSheet);
        auto fill = spriteFromFrame(kitchen::numbered(station.fillFrames, 1));
        fill->setPosition(at(layout::kGlassFill));
        // The fill is hidden while the glass is empty, in step with setIsFilled(false); emptyGlass
        // restores both, finding the fill by its name.
        fill->setVisible(false);
        fill->setName(names::kGlassFill);
        glass->addChild(fill);

        auto glassFront = spriteFromFile("playing scene/juiceMachine/glass1.png");
        glassFront->setPosition(at(layout::kGlassFront));
        glassFront->setName(names::kGlassFront);
        // Added after the fill at the same z, so the front of the glass draws over the juice.
        glass->addChild(glassFront);
    }
}

void PlayingScene::addOven() {
    auto made = kitchen::itemOrBlank(Oven::createWithSpriteFrameName("playing scene/oven/oven.png"));
    oven = made;
    // Both places start free. freeOvenPlace sets the flag again when a pizza leaves for good, and
    // returnPizzaToOven clears it.
    made->setIsPart1Free(true);
    made->setIsPart2Free(true);
    made->setPosition(at(layout::kOven));
    addChild(made, 2);

    struct Part {
        const char* name;
        const char* file;
        layout::Point position;
        // Parts at -1 lie behind the oven picture. returnPizzaToOven adds pizzas at -1 as well, so
        // they draw over the shadow and shelf, which were added earlier, but behind the oven's
        // front.
        int z;
        bool visible;
        // Means opacity 0 on a part that may still be visible, so a fade can bring it up;
        // setVisible(false) would keep it hidden whatever its opacity.
        bool transparent;
    };
    constexpr std::array<Part, 9> kParts = {{
        {names::kReadyText, "playing scene/oven/text.png", layout::kReadyText, 0, true, true},
        {names::kOvenShadow, "playing scene/oven/ovenShadow.png", layout::kOvenShadow, -1, true, false},
        {names::kOvenShelf, "playing scene/oven/ovenShlef.png", layout::kOvenShelf, -1, true, false},
        {names::kOvenLight1, "playing scene/oven/overLight1.png", layout::kOvenLight1, -1, false, false},
        {names::kOvenLight2, "playing scene/oven/overLight2.png", layout::kOvenLight2, -1, false, false},
        {names::kOvenKnob, "playing scene/oven/button.png", layout::kOvenKnob, 0, true, false},
        // The lamp and the ready text are dark until a bake finishes.
        {names::kOvenLamp, "playing scene/oven/light.png", layout::kOvenLamp, 0, true, true},
        {names::kMirror1, "playing scene/oven/mirror1.png", layout::kOvenMirror, 0, true, false},
        {names::kMirror2, "playing scene/oven/mirror2.png", layout::kOvenMirror, 0, true, false},
    }};
    for (const Part& p : kParts) {
        auto child = spriteFromFile(p.file);
        child->setName(p.name);
        child->setPosition(at(p.position));
        child->setVisible(p.visible);
        if (p.transparent) child->setOpacity(0);
        made->addChild(child, p.z);
    }
}

// Apart from the banana padlock, which is set either way, this only opens things. It relies on the
// closed state the building steps leave behind and would not lock anything again if the level
// changed.
void PlayingScene::settingLockingMechanism() {
    const LevelInfo& level = currentLevel();

    const int unlocked = level.getNumOfUnlockPizaIngredient();
    for (int topping : layout::kToppingUnlockOrder) {
        if (!orders::isToppingOpen(topping, unlocked)) continue;
        (this->*lockMember(topping))->setVisible(false);
        // The padlock and the topping change together: hiding only the padlock would leave an
        // empty spot on the tray.
        ingredients[static_cast<size_t>(topping)]->setVisible(true);
    }

    // The front plates are visible from the start, so only the back ones depend on the level.
    if (level.getIsRoundPlateUnLock()) roundPlate2->setVisible(true);
    if (level.getIsHeartPlateUnLock()) heartPlate2->setVisible(true);

    // A level with n fries places opens the padlocks of places 2..n.
    const int fries = level.getNumOfUnlockFries();
    // With 3 places the loop hides the padlocks of places 2 and 3, with 2 only that of place 2.
    // Any other number leaves both, and the limit also keeps friesLockAt to places that have a
    // padlock.
    if (fries == 2 || fries == 3)
        for (int k = 2; k <= fries; ++k)
            friesLockAt(k)->setVisible(false);

    // The padlock's visibility is the opposite of the level's flag, so an unlocked juice hides it;
    // if the button has no such child, nothing happens.
    if (engine::Node* lock = bananaJuiceButton->getChildByName(names::kBananaJuiceLock))
        lock->setVisible(!level.getIsBananaJuiceUnLock());
}

}  // namespace game
