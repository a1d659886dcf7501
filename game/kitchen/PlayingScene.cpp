// The kitchen level: creation, the build order, the top bar and its timer, the end of
// the level, and the description the headless driver reads.
#include "game/kitchen/PlayingScene.h"

#include <string>

#include "engine/base/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/StateWriter.h"
#include "engine/runtime/Transition.h"
#include "engine/service/AudioService.h"
#include "game/kitchen/KitchenNodes.h"
#include "game/kitchen/KitchenPreload.h"
#include "game/levels/Progress.h"
#include "game/levels/SelectionScene.h"
#include "game/screens/LoadingScene.h"

namespace game {

namespace {
const char* const kTimerKey = "changeTime";
constexpr engine::Vec2 kPanelPosition(911.6066f, 565.37427f);
constexpr int kPanelZ = 10;
}  // namespace

engine::Ref<engine::Scene> PlayingScene::createScene() {
    return createSceneWith<PlayingScene>();
}
engine::Ref<PlayingScene> PlayingScene::create() {
    return createScreen<PlayingScene>();
}

PlayingScene::~PlayingScene() = default;

bool PlayingScene::init() {
    if (!initScreen()) return false;

    bakeTime = 3.0f;
    friesCookTime = 1.5f;

    // The order matters: settingLockingMechanism changes nodes the earlier builders made,
    // addFries and addBreadBtns attach children to the shelf, and nodes added later at the
    // same z are drawn above earlier ones.
    settingBackground();
    creatingShafelArrForOrder();
    addShelf();
    addDustbin();
    settingPizzaIngredient();
    settingLockOnIngredient();
    addPizzaPlate();
    addBreadBtns();
    addTopBar();
    addFries();
    addJuiceMachine();
    addOven();
    settingLockingMechanism();
    preloadKitchen();

    SharedControls::Config config;
    config.dropDown = true;
    config.panelPosition = kPanelPosition;
    config.panelZ = kPanelZ;
    config.thirdIcon = SharedControls::ThirdIcon::DeveloperPage;
    config.banner = SharedControls::Banner::Hide;
    controls.build(this, config);
    controls.hideAddBanner();

    pizzas.clear();
    pizzas.reserve(30);

    runAction(engine::sequence({engine::delayTime(0.5), engine::callFunc([this] { createCustomer1(); })}));
    runAction(engine::sequence({engine::delayTime(1.5), engine::callFunc([this] { createCustomer2(); })}));
    runAction(engine::sequence({engine::delayTime(2.5), engine::callFunc([this] { createCustomer3(); })}));
    return true;
}

void PlayingScene::addTopBar() {
    auto bar = kitchen::spriteFromFile("playing scene/bg/top/topBar.png");
    topBar = bar;
    bar->setPosition(visibleSize.width / 2, visibleSize.height - bar->getContentSize().height / 2);
    addChild(bar, 0);

    auto clockIcon = kitchen::spriteFromFile("playing scene/bg/top/clock.png");
    clock = clockIcon;
    clockIcon->setPosition(242.08145f, 35.45233f);
    topBar->addChild(clockIcon);

    auto bar2 = kitchen::spriteFromFile("playing scene/bg/top/timeBar.png");
    timeBar = bar2;
    bar2->setPosition(261.32974f, 30.462128f);
    bar2->setAnchorPoint(engine::Vec2(0, 0.5f));
    bar2->setScaleX(0);
    topBar->addChild(bar2);

    timeProgress = 0;
    timeStep = 0.1f;
    timeLimit = SelectionScene::levelInfo->getLevelTime();
    timeLeft = timeLimit;
    schedule([this](float dt) { changeTime(dt); }, timeStep, kTimerKey);

    auto target = kitchen::label(std::to_string(SelectionScene::levelInfo->getNumOfCustomer()));
    targetCustomerLabel = target;
    target->setPosition(590.3661f, 30.462128f);
    topBar->addChild(target);

    auto served = kitchen::label("0");
    servedCustomerLabel = served;
    served->setPosition(553.24414f, 30.462097f);
    topBar->addChild(served);

    auto coinText = kitchen::label("0");
    coinLabel = coinText;
    coinText->setPosition(700.04504f, 30.462067f);
    topBar->addChild(coinText);

    servedCustomerCount = 0;
    coins = 0;
}

void PlayingScene::changeTime(float) {
    if (timeLeft >= 0) {
        timeBar->setScaleX(timeProgress);
        timeProgress += (1 / timeLimit) * timeStep;
        timeLeft -= timeStep;
        return;
    }
    unscheduleAllCallbacks();
    // A level whose last customer has been served is already on its way to the
    // level-completed screen; running out of time in that half second changes nothing.
    if (isLevelOver) return;
    isLevelOver = true;
    endLevel(3);
}

void PlayingScene::updateServedCustomerLabel() {
    servedCustomerLabel->setString(std::to_string(servedCustomerCount));
    engine::Engine::get().audio().playEffect("sound/small_decorative_bell_ring_version_4.mp3");
    coins += 30 + static_cast<int>(engine::Rand48::next() % 70);
    coinLabel->setString(std::to_string(coins));
}

void PlayingScene::levelCompleted() {
    if (hasLeftLevel_) return;
    engine::Engine::get().audio().playEffect("Ballon Popup Sounds/level completion.mp3");
    // The level timer must not reach its time-up path once the level has been won.
    unscheduleAllCallbacks();
    isLevelOver = true;
    recordLevelWon(SelectionScene::levelInfo->getLevelNum());
    endLevel(2);
}

void PlayingScene::endLevel(int nextSceneNum) {
    if (hasLeftLevel_) return;
    hasLeftLevel_ = true;
    LoadingScene::sceneNum = nextSceneNum;
    engine::Engine::get().replaceScene(engine::Transition::crossFade(0.5, LoadingScene::createScene()));
}

engine::ActionPtr PlayingScene::animation(const std::string& frameFormat, int frameCount, float delayPerFrame) {
    auto& assets = engine::Engine::get().assets();
    std::vector<engine::Ref<engine::SpriteFrame>> frames;
    frames.reserve(static_cast<size_t>(frameCount > 0 ? frameCount : 0));
    for (int i = 1; i <= frameCount; ++i)
        if (engine::SpriteFrame* frame = assets.spriteFrame(kitchen::numbered(frameFormat, i))) frames.push_back(frame);
    engine::Ref<engine::Animation> built = engine::Animation::create(std::move(frames), delayPerFrame);
    return engine::animate(built);
}

void PlayingScene::onKeyReleased(engine::KeyCode key) {
    controls.onKeyReleased(key);
}

// Held items stay held and where they are; the next touch's move and end phases treat
// them as their own.
void PlayingScene::onTouchCancelled(engine::Touch*) {}

namespace {

std::vector<const engine::Node*> nodeList(const PlayingScene::SpriteArray& array) {
    std::vector<const engine::Node*> out;
    out.reserve(array.size());
    for (const auto& item : array)
        out.push_back(item.get());
    return out;
}

std::string tagList(const PlayingScene::SpriteArray& array) {
    std::string out;
    for (const auto& item : array) {
        if (!out.empty()) out += ' ';
        out += std::to_string(item->getTag());
    }
    return out;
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

void writeGlassFlags(engine::StateWriter& w, const char* name, const JuiceGlass* g) {
    w.beginObject(name);
    if (g) {
        w.flag("isFilled", g->getIsFilled());
        w.flag("canDrag", g->getCanDrag());
        w.flag("isFillStarted", g->isFillStarted);
    }
    w.endObject();
}

void writePlateFlags(engine::StateWriter& w, const char* name, const Plate* p) {
    w.beginObject(name);
    if (p) w.flag("isEmpty", p->getIsEmpty());
    w.endObject();
}

bool shown(const engine::Node* n) {
    return n && n->isVisible();
}

}  // namespace

void PlayingScene::describe(engine::StateWriter& w) const {
    w.node("background", background);
    w.node("fish1", fish1);
    w.node("fish2", fish2);
    w.node("fish3", fish3);
    w.node("changeShelf", changeShelf);
    w.node("shelf", shelf);
    w.node("dustbin", dustbin);
    w.nodes("ingredients", nodeList(ingredients));
    w.node("amlaLock", amlaLock);
    w.node("tomatoLock", tomatoLock);
    w.node("onionLock", onionLock);
    w.node("mushroomLock", mushroomLock);
    w.node("seaFoodLock", seaFoodLock);
    w.node("candyLock", candyLock);
    w.node("roundPlate1", roundPlate1);
    w.node("roundPlate2", roundPlate2);
    w.node("heartPlate1", heartPlate1);
    w.node("heartPlate2", heartPlate2);
    w.node("roundBreadButton", roundBreadButton);
    w.node("heartBreadButton", heartBreadButton);
    w.node("topBar", topBar);
    w.node("timeBar", timeBar);
    w.node("clock", clock);
    w.node("targetCustomerLabel", targetCustomerLabel);
    w.node("servedCustomerLabel", servedCustomerLabel);
    w.node("coinLabel", coinLabel);
    w.number("servedCustomerCount", servedCustomerCount);
    w.number("coins", coins);
    w.number("timeProgress", timeProgress);
    w.number("timeStep", timeStep);
    w.number("timeLimit", timeLimit);
    w.number("timeLeft", timeLeft);
    w.nodes("friesPacks", nodeList(friesPacks));
    w.node("friesPack1", friesPack1);
    w.node("friesPack2", friesPack2);
    w.node("friesPack3", friesPack3);
    w.node("grill", grill);
    w.node("friesLock2", friesLock2);
    w.node("friesLock3", friesLock3);
    w.node("bananaJuiceButton", bananaJuiceButton);
    w.node("orangeJuiceButton", orangeJuiceButton);
    w.node("strawberryJuiceButton", strawberryJuiceButton);
    w.node("bananaJuiceLight", bananaJuiceLight);
    w.node("orangeJuiceLight", orangeJuiceLight);
    w.node("strawberryJuiceLight", strawberryJuiceLight);
    w.node("juiceMachineBack", juiceMachineBack);
    w.node("juiceMachineFront", juiceMachineFront);
    w.node("juicePartition1", juicePartition1);
    w.node("juicePartition2", juicePartition2);
    w.node("bananaJuiceGlass", bananaJuiceGlass);
    w.node("orangeJuiceGlass", orangeJuiceGlass);
    w.node("strawberryJuiceGlass", strawberryJuiceGlass);
    w.node("bananaFruit", bananaFruit);
    w.node("orangeFruit", orangeFruit);
    w.node("strawberryFruit", strawberryFruit);
    w.node("oven", oven);
    w.node("customer1", customer1);
    w.node("customer2", customer2);
    w.node("customer3", customer3);
    w.nodes("customer1OrderItems", nodeList(customer1OrderItems));
    w.nodes("customer2OrderItems", nodeList(customer2OrderItems));
    w.nodes("customer3OrderItems", nodeList(customer3OrderItems));
    w.nodes("orderPool", nodeList(orderPool));
    std::vector<const engine::Node*> pizzaNodes;
    for (const auto& p : pizzas)
        pizzaNodes.push_back(p.get());
    w.nodes("pizzas", pizzaNodes);
    w.node("draggedTopping", draggedTopping);
    w.node("draggedCheese", draggedCheese);
    w.node("draggedKetchupBrush", draggedKetchupBrush);
    w.node("draggedFries", draggedFries);
    w.node("draggedGlass", draggedGlass);
    w.node("draggedPizza", draggedPizza);
    w.number("bakeTime", bakeTime);
    w.number("friesCookTime", friesCookTime);
    w.flag("isLevelOver", isLevelOver);
    w.beginObject("visibleSize");
    w.number("width", visibleSize.width);
    w.number("height", visibleSize.height);
    w.endObject();

    // What the customers still want, by order id (the tags of their bubble pictures).
    w.text("customer1Order", tagList(customer1OrderItems));
    w.text("customer2Order", tagList(customer2OrderItems));
    w.text("customer3Order", tagList(customer3OrderItems));

    // The item classes' flags under their own names: the oven's directly (there is one),
    // every other item's in an object named after its member, and one record per pizza in
    // `pizzaStates`, in the order of `pizzas`.
    w.flag("isPart1Free", oven && oven->getIsPart1Free());
    w.flag("isPart2Free", oven && oven->getIsPart2Free());
    writePlateFlags(w, "roundPlate1Flags", roundPlate1);
    writePlateFlags(w, "roundPlate2Flags", roundPlate2);
    writePlateFlags(w, "heartPlate1Flags", heartPlate1);
    writePlateFlags(w, "heartPlate2Flags", heartPlate2);
    writeGlassFlags(w, "bananaJuiceGlassFlags", bananaJuiceGlass);
    writeGlassFlags(w, "orangeJuiceGlassFlags", orangeJuiceGlass);
    writeGlassFlags(w, "strawberryJuiceGlassFlags", strawberryJuiceGlass);
    w.nodes("pizzaStates", {});
    for (const auto& p : pizzas) {
        w.beginObject("pizzaStates");
        writePizzaFlags(w, *p);
        w.endObject();
    }
    if (draggedPizza) {
        w.beginObject("draggedPizzaFlags");
        writePizzaFlags(w, *draggedPizza);
        w.endObject();
    }

    // Fries places: a shown pack is a cooked batch waiting at its place.
    w.beginObject("friesPlaces");
    w.flag("grillBusy", grill && shown(grill->getChildByName("whiteSmokeAnim")));
    w.flag("place1Ready", shown(friesPack1));
    w.flag("place2Ready", shown(friesPack2));
    w.flag("place3Ready", shown(friesPack3));
    w.flag("place2Locked", shown(friesLock2));
    w.flag("place3Locked", shown(friesLock3));
    w.endObject();

    controls.describe(w);
}

}  // namespace game
