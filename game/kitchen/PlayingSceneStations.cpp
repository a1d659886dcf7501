// The kitchen's stations, built once by init in a fixed order, and the unlocks the level
// record allows. Nothing here reacts to touches; the touch phases find these nodes by
// member and by the names given here.
#include <array>

#include "engine/runtime/Engine.h"
#include "engine/scene/ParticleSystem.h"
#include "game/kitchen/KitchenNodes.h"
#include "game/kitchen/OrderTable.h"
#include "game/kitchen/PlayingScene.h"
#include "game/levels/SelectionScene.h"

namespace game {

using engine::Vec2;
using kitchen::spriteFromFile;
using kitchen::spriteFromFrame;

namespace {

struct TrayPlace {
    Vec2 position;
    bool initiallyVisible;
};

// By ingredient index (see OrderTable.h).
constexpr std::array<TrayPlace, orders::kIngredientCount> kTray = {{
    {{598.6639f, 210.14777f}, true},
    {{667.84595f, 210.14774f}, true},
    {{602.0387f, 158.23312f}, true},
    {{674.59546f, 154.23975f}, true},
    {{602.0388f, 102.32512f}, false},
    {{676.28284f, 100.328354f}, false},
    {{737.0279f, 266.05585f}, false},
    {{742.08997f, 212.1445f}, false},
    {{745.46466f, 158.23315f}, false},
    {{747.1521f, 100.3284f}, false},
    {{666.15845f, 266.05588f}, true},
    {{595.28906f, 266.05585f}, true},
}};

bool loadSheet(const char* plist) {
    return engine::Engine::get().assets().addSpriteFramesWithFile(plist);
}

engine::Ref<Plate> makePlate(const char* file) {
    auto plate = kitchen::itemOrBlank(Plate::createWithSpriteFrameName(file));
    plate->setIsEmpty(true);
    return plate;
}

}  // namespace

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
        return engine::callFuncN([this, flipped](engine::Node* n) { flipped ? SetFlipXTrue(n) : SetFlipXFalse(n); });
    };

    background = addSprite(this, "playing scene/bg/bg.png", {visibleSize.width / 2, visibleSize.height / 2});

    fish1 = addSprite(this, "playing scene/bg/fish1.png", {979.46014f, 459.77014f});
    fish1->runAction(engine::repeatForever(engine::sequence({moveTo(10, Vec2(837.72144f, 463.76358f)), flip(true),
                                                             moveTo(10, Vec2(979.46014f, 459.77014f)), flip(false)})));
    if (auto bubbles = engine::ParticleSystem::create("playing scene/bubbleparticle.plist")) {
        bubbles->setPosition(5.901642f, 6.003372f);
        bubbles->setScale(0.3f);
        fish1->addChild(bubbles, 3);
    }

    auto f2 = spriteFromFile("playing scene/bg/fish2.png");
    fish2 = f2;
    f2->setPosition(974.398f, 485.7274f);
    f2->setFlippedX(true);
    addChild(f2, 0);
    f2->runAction(
        engine::repeatForever(engine::sequence({moveTo(10, Vec2(837.72144f, 485.7274f)), flip(false),
                                                moveTo(10, Vec2(974.398f, 485.7274f)), delayTime(3), flip(true)})));

    fish3 = addSprite(this, "playing scene/bg/fish3.png", {981.1476f, 517.6749f});
    fish3->runAction(
        engine::repeatForever(engine::sequence({delayTime(3), moveTo(10, Vec2(839.4088f, 517.6749f)), flip(true),
                                                moveTo(10, Vec2(981.1476f, 517.6749f)), flip(false)})));
}

void PlayingScene::addShelf() {
    // Bottom edge on the bottom of the view: placed by its own height.
    shelf = addSprite(this, "playing scene/bg/shelf/shelf2.png", {visibleSize.width / 2, 0}, 2);
    shelf->setPositionY(shelf->getContentSize().height / 2);

    changeShelf = addSprite(this, "playing scene/bg/shelf/changeShelf.png", {visibleSize.width / 2, 319.99994f}, 2);
}

void PlayingScene::addDustbin() {
    dustbin = addSprite(this, "playing scene/dustBin.png", {51.93358f, 20.970459f}, 5);

    loadSheet("playing scene/cap.plist");
    auto cap = spriteFromFrame("cap1.png");
    cap->setName("dustBinCap");
    cap->setPosition(50.49655f, 93.86209f);
    dustbin->addChild(cap);
}

void PlayingScene::settingPizzaIngredient() {
    ingredients.clear();
    ingredients.reserve(15);
    for (int i = 1; i <= orders::kIngredientCount; ++i) {
        const int index = i - 1;
        const TrayPlace& place = kTray[static_cast<size_t>(index)];
        auto item = spriteFromFile(kitchen::numbered("playing scene/tray items/%d.png", i));
        item->setPosition(place.position);
        item->setName(orders::ingredientName(index));
        item->setVisible(place.initiallyVisible);
        if (index == orders::kKetchupIndex) {
            auto brush = spriteFromFile("playing scene/tray items/ketchup/brush.png");
            brush->setName("brush1");
            brush->setPosition(54.184265f, 45.944168f);
            item->addChild(brush);
        }
        addChild(item, 2);
        ingredients.push_back(item);
    }
}

void PlayingScene::settingLockOnIngredient() {
    // In the order the level table opens them.
    const std::array<std::pair<engine::Sprite**, Vec2>, 6> locks = {{
        {&amlaLock, {740.0064f, 268.61258f}},
        {&onionLock, {741.6936f, 216.69789f}},
        {&mushroomLock, {746.7557f, 162.78653f}},
        {&tomatoLock, {748.4431f, 106.87845f}},
        {&seaFoodLock, {675.8862f, 102.88501f}},
        {&candyLock, {601.64215f, 102.88501f}},
    }};
    for (const auto& [member, position] : locks) {
        auto lock = spriteFromFile("playing scene/trayLock.png");
        *member = lock;
        lock->setPosition(position);
        lock->setVisible(true);
        addChild(lock, 2);
    }
}

void PlayingScene::addPizzaPlate() {
    // The back plates start hidden: settingLockingMechanism opens them for the levels that have them.
    struct PlatePlace {
        Plate** member;
        const char* file;
        Vec2 position;
        bool visible;
    };
    const std::array<PlatePlace, 4> plates = {{
        {&roundPlate1, "playing scene/roundPlate1.png", {350.84775f, 137.78983f}, true},
        {&roundPlate2, "playing scene/roundPlate2.png", {359.28464f, 231.63547f}, false},
        {&heartPlate1, "playing scene/heartPlate1.png", {484.14966f, 131.79962f}, true},
        {&heartPlate2, "playing scene/heartPlate2.png", {479.08762f, 227.64203f}, false},
    }};
    for (const PlatePlace& p : plates) {
        auto plate = makePlate(p.file);
        *p.member = plate;
        plate->setPosition(p.position);
        plate->setVisible(p.visible);
        addChild(plate, 2);
    }
}

void PlayingScene::addBreadBtns() {
    roundBreadButton = addSprite(shelf, "playing scene/roundBread.png", {379.40884f, 55.940872f});

    heartBreadButton = addSprite(shelf, "playing scene/heartBread.png", {482.33813f, 51.947433f});
}

void PlayingScene::addFries() {
    auto lock2 = spriteFromFile("playing scene/fries/lock2.png");
    friesLock2 = lock2;
    lock2->setPosition(235.98285f, 187.7406f);
    lock2->setVisible(true);
    addChild(lock2, 2);

    auto lock3 = spriteFromFile("playing scene/fries/lock3.png");
    friesLock3 = lock3;
    lock3->setPosition(242.73218f, 241.65195f);
    lock3->setVisible(true);
    addChild(lock3, 2);

    struct PackPlace {
        engine::Sprite** member;
        Vec2 position;
        float scale;
        const char* name;
    };
    const std::array<PackPlace, 3> packs = {{
        {&friesPack1, {232.608f, 123.84567f}, 1.0f, "fries1"},
        {&friesPack2, {239.35742f, 185.74393f}, 0.9f, "fries2"},
        {&friesPack3, {244.4195f, 245.64539f}, 0.8f, "fries3"},
    }};
    friesPacks.clear();
    friesPacks.reserve(3);
    for (const PackPlace& p : packs) {
        auto pack = spriteFromFile("playing scene/fries/packFries.png");
        *p.member = pack;
        pack->setPosition(p.position);
        if (p.scale != 1.0f) pack->setScale(p.scale);
        pack->setName(p.name);
        pack->setTag(orders::kFries);
        pack->setVisible(false);
        addChild(pack, 2);
        friesPacks.push_back(pack);
    }

    grill = addSprite(shelf, "playing scene/fries/grill.png", {222.6081f, 48.95076f});

    loadSheet("playing scene/fries/white_smoke_anim.plist");
    auto smoke = spriteFromFrame("whiteSmoke1.png");
    smoke->setPosition(67.5f, 44.4606f);
    smoke->setName("whiteSmokeAnim");
    smoke->setVisible(false);
    grill->addChild(smoke, 0);
    smoke->runAction(engine::repeatForever(animation("whiteSmoke%d.png", 4, 0.06f)));

    auto basket = spriteFromFile("playing scene/fries/fries.png");
    basket->setPosition(69.18196f, 19.967163f);
    basket->setName("cookingFries");
    grill->addChild(basket, -1);
}

void PlayingScene::addJuiceMachine() {
    juiceMachineBack = addSprite(this, "playing scene/juiceMachine/machineBack.png", {85.93152f, 274.57956f}, 2);

    juicePartition1 = addSprite(juiceMachineBack, "playing scene/juiceMachine/partition1.png", {84.36835f, 291.5206f});

    juicePartition2 = addSprite(juiceMachineBack, "playing scene/juiceMachine/partition2.png", {150.1756f, 289.5239f});

    struct Fruit {
        engine::Sprite** member;
        const char* sheet;
        const char* frame;
        Vec2 position;
        const char* name;
    };
    const std::array<Fruit, 3> fruits = {{
        {&bananaFruit,
         "playing scene/juiceMachine/bnanaJuice/bnana/animation.plist",
         "bananaFruit1.png",
         {57.24604f, 317.49432f},
         "bananaAnim"},
        {&orangeFruit,
         "playing scene/juiceMachine/orangeJuice/orange/animation.plist",
         "oriangeFruit1.png",
         {119.67859f, 317.49432f},
         "oriangeAnim"},
        {&strawberryFruit,
         "playing scene/juiceMachine/strawberyJuice/strawbery/animation.plist",
         "strawbery1.png",
         {177.04904f, 325.48117f},
         "strawberyAnim"},
    }};
    for (const Fruit& f : fruits) {
        loadSheet(f.sheet);
        auto fruit = spriteFromFrame(f.frame);
        *f.member = fruit;
        fruit->setPosition(f.position);
        fruit->setName(f.name);
        juiceMachineBack->addChild(fruit);
    }

    juiceMachineFront = addSprite(this, "playing scene/juiceMachine/machineFront.png", {85.93149f, 280.56985f}, 2);

    const std::array<std::pair<engine::Sprite**, Vec2>, 3> lights = {{
        {&bananaJuiceLight, {74.12002f, 253.61584f}},
        {&orangeJuiceLight, {131.49051f, 253.61584f}},
        {&strawberryJuiceLight, {188.8609f, 253.61584f}},
    }};
    for (const auto& [member, position] : lights) {
        auto light = spriteFromFile("playing scene/juiceMachine/light.png");
        *member = light;
        light->setPosition(position);
        light->setOpacity(0);
        juiceMachineFront->addChild(light);
    }

    bananaJuiceButton = addSprite(juiceMachineFront, "playing scene/juiceMachine/button.png", {72.43268f, 227.65854f});
    auto bananaLock = spriteFromFile("playing scene/juiceMachine/bnanaJuice/lock.png");
    bananaLock->setPosition(21.93573f, 9.983582f);
    bananaLock->setName("bananaJuiceLock");
    bananaJuiceButton->addChild(bananaLock);

    orangeJuiceButton = addSprite(juiceMachineFront, "playing scene/juiceMachine/button.png", {129.80313f, 227.65851f});

    strawberryJuiceButton =
        addSprite(juiceMachineFront, "playing scene/juiceMachine/button.png", {187.17352f, 227.65854f});

    struct Glass {
        JuiceGlass** member;
        Vec2 position;
        const char* name;
        int tag;
        const char* sheet;
        const char* firstFrame;
    };
    const std::array<Glass, 3> glasses = {{
        {&bananaJuiceGlass,
         {40.94217f, 167.88837f},
         "juice1Glass",
         orders::kBananaJuice,
         "playing scene/juiceMachine/bnanaJuice/animation.plist",
         "banana1.png"},
        {&orangeJuiceGlass,
         {92.2505f, 167.88837f},
         "juice2Glass",
         orders::kOrangeJuice,
         "playing scene/juiceMachine/orangeJuice/animation.plist",
         "orange1.png"},
        {&strawberryJuiceGlass,
         {145.0f, 167.88837f},
         "juice3Glass",
         orders::kStrawberryJuice,
         "playing scene/juiceMachine/strawberyJuice/animation.plist",
         "stabry1.png"},
    }};
    for (const Glass& g : glasses) {
        auto glass =
            kitchen::itemOrBlank(JuiceGlass::createWithSpriteFrameName("playing scene/juiceMachine/glass.png"));
        *g.member = glass;
        glass->isFillStarted = false;
        glass->setIsFilled(false);
        glass->setPosition(g.position);
        glass->setName(g.name);
        glass->setTag(g.tag);
        addChild(glass, 2);

        loadSheet(g.sheet);
        auto fill = spriteFromFrame(g.firstFrame);
        fill->setPosition(23.498688f, 63.91133f);
        fill->setVisible(false);
        fill->setName("fillingAnim");
        glass->addChild(fill);

        auto glassFront = spriteFromFile("playing scene/juiceMachine/glass1.png");
        glassFront->setPosition(24.623138f, 42.931046f);
        glassFront->setName("frontLayer");
        glass->addChild(glassFront);
    }
}

void PlayingScene::addOven() {
    auto made = kitchen::itemOrBlank(Oven::createWithSpriteFrameName("playing scene/oven/oven.png"));
    oven = made;
    made->setIsPart1Free(true);
    made->setIsPart2Free(true);
    made->setPosition(880.9935f, 233.63553f);
    addChild(made, 2);

    struct Part {
        const char* name;
        const char* file;
        Vec2 position;
        int z;
        bool visible;
        bool transparent;
    };
    const std::array<Part, 9> parts = {{
        {"readyText", "playing scene/oven/text.png", {65.995544f, 243.61913f}, 0, true, true},
        {"ovenShadow", "playing scene/oven/ovenShadow.png", {111.242004f, 173.73074f}, -1, true, false},
        {"ovenShlef", "playing scene/oven/ovenShlef.png", {109.86745f, 175.73077f}, -1, true, false},
        {"ovenLight1", "playing scene/oven/overLight1.png", {109.86745f, 163.75046f}, -1, false, false},
        {"ovenLight2", "playing scene/oven/overLight2.png", {108.18007f, 163.75046f}, -1, false, false},
        {"button", "playing scene/oven/button.png", {150.05145f, 245.61253f}, 0, true, false},
        {"light", "playing scene/oven/light.png", {119.99165f, 233.63553f}, 0, true, false},
        {"mirror1", "playing scene/oven/mirror1.png", {101.43068f, 133.79971f}, 0, true, false},
        {"mirror2", "playing scene/oven/mirror2.png", {101.43068f, 133.79971f}, 0, true, false},
    }};
    for (const Part& p : parts) {
        auto child = spriteFromFile(p.file);
        child->setName(p.name);
        child->setPosition(p.position);
        child->setVisible(p.visible);
        if (p.transparent) child->setOpacity(0);
        made->addChild(child, p.z);
    }
}

void PlayingScene::settingLockingMechanism() {
    const LevelInfo& level = *SelectionScene::levelInfo;

    // Padlock and the tray item it covers, in the order the level table opens them.
    const std::array<std::pair<engine::Sprite*, int>, 6> lockable = {{
        {amlaLock, 6},
        {onionLock, 7},
        {mushroomLock, 8},
        {tomatoLock, 9},
        {seaFoodLock, 5},
        {candyLock, 4},
    }};
    const int unlocked = level.getNumOfUnlockPizaIngredient();
    for (const auto& [lock, index] : lockable) {
        if (!orders::isToppingOpen(index, unlocked)) continue;
        lock->setVisible(false);
        ingredients[static_cast<size_t>(index)]->setVisible(true);
    }

    if (level.getIsRoundPlateUnLock()) roundPlate2->setVisible(true);
    if (level.getIsHeartPlateUnLock()) heartPlate2->setVisible(true);

    const int fries = level.getNumOfUnlockFries();
    if (fries == 2) {
        friesLock2->setVisible(false);
    } else if (fries == 3) {
        friesLock2->setVisible(false);
        friesLock3->setVisible(false);
    }

    if (engine::Node* lock = bananaJuiceButton->getChildByName("bananaJuiceLock"))
        lock->setVisible(!level.getIsBananaJuiceUnLock());
}

}  // namespace game
