// The kitchen level: creation, the build order, the top bar and its timer, the end of
// the level, and the description the headless driver reads.
#include "game/kitchen/PlayingScene.h"

#include <array>
#include <string>

#include "engine/base/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/StateWriter.h"
#include "engine/runtime/Transition.h"
#include "game/app/SceneFlow.h"
#include "game/common/DescribeMember.h"
#include "game/common/Sounds.h"
#include "game/kitchen/KitchenNodes.h"
#include "game/kitchen/KitchenPreload.h"
#include "game/kitchen/stations/StationSet.h"
#include "game/layout/KitchenLayout.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/GoalCard.h"
#include "game/levels/LevelResult.h"
#include "game/levels/Progress.h"
#include "game/levels/RelaxedTime.h"

namespace game {

namespace {
// The key is only needed to schedule the timer; changeTime and levelCompleted stop it with
// unscheduleAllCallbacks, which takes no key.
const char* const kTimerKey = "changeTime";
constexpr engine::Vec2 kPanelPosition(911.6066f, 565.37427f);
// Above the top bar, which addTopBar puts at z 0.
constexpr int kPanelZ = 10;
}  // namespace

engine::Ref<engine::Scene> PlayingScene::createScene() {
    return createSceneWith<PlayingScene>();
}
engine::Ref<PlayingScene> PlayingScene::create() {
    return createScreen<PlayingScene>();
}

PlayingScene::PlayingScene() : stations_(std::make_unique<stations::StationSet>(*this)) {}

PlayingScene::~PlayingScene() = default;

bool PlayingScene::init() {
    if (!initScreen()) return false;
    attachTapToMove();

    bakeTime = 3.0f;
    friesCookTime = 1.5f;
    isClockOff = relaxed_time::isOn();
    // One seed per level: customers made within one second must not share their draws, and
    // a run with a fixed wall clock and seed stays repeatable.
    engine::Rand48::seed(engine::Engine::get().wallClockSeconds());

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
    config.panelPosition = kPanelPosition;
    config.panelZ = kPanelZ;
    config.thirdIcon = SharedControls::ThirdIcon::DeveloperPage;
    controls.build(this, config);
    controls.hideAddBanner();

    pizzas.clear();
    pizzas.reserve(30);

    runAction(engine::sequence({engine::delayTime(0.5), engine::callFunc([this] { createCustomer1(); })}));
    runAction(engine::sequence({engine::delayTime(1.5), engine::callFunc([this] { createCustomer2(); })}));
    runAction(engine::sequence({engine::delayTime(2.5), engine::callFunc([this] { createCustomer3(); })}));
    showGoalCard(*this, currentLevel().getLevelNum(), currentLevel().getNumOfCustomer());
    addPauseKeys();
    return true;
}

void PlayingScene::addTopBar() {
    auto bar = kitchen::spriteFromFile("playing scene/bg/top/topBar.png");
    topBar = bar;
    bar->setPosition(visibleSize.width / 2, visibleSize.height - bar->getContentSize().height / 2);
    addChild(bar, 0);

    auto clockIcon = kitchen::spriteFromFile("playing scene/bg/top/clock.png");
    clock = clockIcon;
    clockIcon->setPosition(kitchen::at(layout::kClock));
    topBar->addChild(clockIcon);
    // Without the clock its icon stands back: the bar still shows the normal time, which
    // rates the level, but nothing ends when it is full.
    if (isClockOff) clockIcon->setOpacity(kClockOffOpacity);

    auto bar2 = kitchen::spriteFromFile("playing scene/bg/top/timeBar.png");
    timeBar = bar2;
    bar2->setPosition(kitchen::at(layout::kTimeBar));
    bar2->setAnchorPoint(engine::Vec2(0, 0.5f));
    bar2->setScaleX(0);
    topBar->addChild(bar2);
    timeBarStars.build(topBar, kitchen::at(layout::kTimeBar), bar2->getContentSize().width,
                       bar2->getContentSize().height);

    timeProgress = 0;
    timeStep = 0.1f;
    timeLimit = currentLevel().getLevelTime();
    timeLeft = timeLimit;
    schedule([this](float dt) { changeTime(dt); }, timeStep, kTimerKey);

    auto target = kitchen::label(std::to_string(currentLevel().getNumOfCustomer()));
    targetCustomerLabel = target;
    target->setPosition(kitchen::at(layout::kTargetLabel));
    topBar->addChild(target);

    auto served = kitchen::label("0");
    servedCustomerLabel = served;
    served->setPosition(kitchen::at(layout::kServedLabel));
    topBar->addChild(served);

    auto coinText = kitchen::label("0");
    coinLabel = coinText;
    coinText->setPosition(kitchen::at(layout::kCoinLabel));
    topBar->addChild(coinText);

    auto levelText = kitchen::label("Level " + std::to_string(currentLevel().getLevelNum()));
    levelLabel = levelText;
    levelText->setPosition(kitchen::at(layout::kLevelLabel));
    topBar->addChild(levelText);

    auto pauseIcon = kitchen::spriteFromFile("ui/pause/button.png");
    pauseButton = pauseIcon;
    pauseIcon->setPosition(kitchen::at(layout::kPauseButton));
    topBar->addChild(pauseIcon);

    servedCustomerCount = 0;
    coins = 0;
}

void PlayingScene::changeTime(float) {
    if (timeLeft >= 0) {
        timeBar->setScaleX(timeProgress);
        timeProgress += (1 / timeLimit) * timeStep;
        timeLeft -= timeStep;
        timeBarStars.show(timeLeft, timeLimit);
        return;
    }
    // Without the clock the level goes on past its normal time, with the bar full.
    if (isClockOff) {
        isPastNormalTime = true;
        return;
    }
    unscheduleAllCallbacks();
    // A level whose last customer has been served is already on its way to the
    // level-completed screen; running out of time in that half second changes nothing.
    if (isLevelOver) return;
    isLevelOver = true;
    const LevelInfo& level = currentLevel();
    noteLostLevel(level.getLevelNum(), servedCustomerCount, level.getNumOfCustomer(), coins);
    endLevel(AfterLoading::GameOver);
}

// Shows the count but does not change it, so servedCustomerCount must already include the customer
// just served. The coins, in contrast, are added here, so each call pays out once.
void PlayingScene::updateServedCustomerLabel() {
    servedCustomerLabel->setString(std::to_string(servedCustomerCount));
    playEffect("sound/small_decorative_bell_ring_version_4.mp3");
    // The remainder is at most 69, so one customer brings no more than 99 coins. A draw of 145,
    // for example, leaves 5 and pays 35.
    coins += 30 + static_cast<int>(engine::Rand48::next() % 70);
    coinLabel->setString(std::to_string(coins));
}

void PlayingScene::levelCompleted() {
    if (hasLeftLevel_) return;
    playEffect("Ballon Popup Sounds/level completion.mp3");
    // The level timer must not reach its time-up path once the level has been won.
    unscheduleAllCallbacks();
    isLevelOver = true;
    const LevelInfo& level = currentLevel();
    recordLevelWon(level.getLevelNum());
    const Clock played = !isClockOff                    ? Clock::Normal
                         : wasPastNormalTimeAtLastServe ? Clock::OffPastTime
                                                        : Clock::OffInTime;
    rateWonLevel(level.getLevelNum(), servedCustomerCount, level.getNumOfCustomer(), coins, timeLeftAtLastServe,
                 timeLimit, played);
    endLevel(AfterLoading::LevelCompleted);
}

// The shared exit for a win and a loss. Whichever gets here first decides the next screen, and
// later calls do nothing.
void PlayingScene::endLevel(AfterLoading next) {
    if (hasLeftLevel_) return;
    // Set before goToLoading, so that a call made while leaving already finds the level left.
    hasLeftLevel_ = true;
    goToLoading(next);
}

// Collects the frames numbered from 1 and wraps them in an animate action. The frames are looked
// up in the loaded assets, not loaded here.
engine::ActionPtr PlayingScene::animation(const std::string& frameFormat, int frameCount, float delayPerFrame) {
    auto& assets = engine::Engine::get().assets();
    std::vector<engine::Ref<engine::SpriteFrame>> frames;
    // A negative count would turn into a huge size in the cast, so it reserves nothing instead;
    // the loop below then does not run either.
    frames.reserve(static_cast<size_t>(frameCount > 0 ? frameCount : 0));
    // A number without a cached frame is skipped without notice. With a count of 3 and frame 2
    // missing, the animation is made of frames 1 and 3.
    for (int i = 1; i <= frameCount; ++i)
        if (engine::SpriteFrame* frame = assets.spriteFrame(kitchen::numbered(frameFormat, i))) frames.push_back(frame);
    engine::Ref<engine::Animation> built = engine::Animation::create(std::move(frames), delayPerFrame);
    return engine::animate(built);
}

// Held items stay held and where they are; the next touch's move and end phases treat
// them as their own.
void PlayingScene::onTouchCancelled(engine::Touch*) {}

void PlayingScene::describe(engine::StateWriter& w) const {
    // Every member the driver reports, under its own name and in the kitchen's own order.
    OVL_DESCRIBE(w, background);
    OVL_DESCRIBE(w, fish1);
    OVL_DESCRIBE(w, fish2);
    OVL_DESCRIBE(w, fish3);
    OVL_DESCRIBE(w, changeShelf);
    OVL_DESCRIBE(w, shelf);
    OVL_DESCRIBE(w, dustbin);
    OVL_DESCRIBE(w, ingredients);
    OVL_DESCRIBE(w, amlaLock);
    OVL_DESCRIBE(w, tomatoLock);
    OVL_DESCRIBE(w, onionLock);
    OVL_DESCRIBE(w, mushroomLock);
    OVL_DESCRIBE(w, seaFoodLock);
    OVL_DESCRIBE(w, candyLock);
    OVL_DESCRIBE(w, roundPlate1);
    OVL_DESCRIBE(w, roundPlate2);
    OVL_DESCRIBE(w, heartPlate1);
    OVL_DESCRIBE(w, heartPlate2);
    OVL_DESCRIBE(w, roundBreadButton);
    OVL_DESCRIBE(w, heartBreadButton);
    OVL_DESCRIBE(w, topBar);
    OVL_DESCRIBE(w, timeBar);
    OVL_DESCRIBE(w, clock);
    OVL_DESCRIBE(w, targetCustomerLabel);
    OVL_DESCRIBE(w, servedCustomerLabel);
    OVL_DESCRIBE(w, coinLabel);
    OVL_DESCRIBE(w, servedCustomerCount);
    OVL_DESCRIBE(w, coins);
    OVL_DESCRIBE(w, timeProgress);
    OVL_DESCRIBE(w, timeStep);
    OVL_DESCRIBE(w, timeLimit);
    OVL_DESCRIBE(w, timeLeft);
    OVL_DESCRIBE(w, timeLeftAtLastServe);
    OVL_DESCRIBE(w, friesPacks);
    OVL_DESCRIBE(w, friesPack1);
    OVL_DESCRIBE(w, friesPack2);
    OVL_DESCRIBE(w, friesPack3);
    OVL_DESCRIBE(w, grill);
    OVL_DESCRIBE(w, friesLock2);
    OVL_DESCRIBE(w, friesLock3);
    OVL_DESCRIBE(w, bananaJuiceButton);
    OVL_DESCRIBE(w, orangeJuiceButton);
    OVL_DESCRIBE(w, strawberryJuiceButton);
    OVL_DESCRIBE(w, bananaJuiceLight);
    OVL_DESCRIBE(w, orangeJuiceLight);
    OVL_DESCRIBE(w, strawberryJuiceLight);
    OVL_DESCRIBE(w, juiceMachineBack);
    OVL_DESCRIBE(w, juiceMachineFront);
    OVL_DESCRIBE(w, juicePartition1);
    OVL_DESCRIBE(w, juicePartition2);
    OVL_DESCRIBE(w, bananaJuiceGlass);
    OVL_DESCRIBE(w, orangeJuiceGlass);
    OVL_DESCRIBE(w, strawberryJuiceGlass);
    OVL_DESCRIBE(w, bananaFruit);
    OVL_DESCRIBE(w, orangeFruit);
    OVL_DESCRIBE(w, strawberryFruit);
    OVL_DESCRIBE(w, oven);
    OVL_DESCRIBE(w, customer1);
    OVL_DESCRIBE(w, customer2);
    OVL_DESCRIBE(w, customer3);
    OVL_DESCRIBE(w, customer1OrderItems);
    OVL_DESCRIBE(w, customer2OrderItems);
    OVL_DESCRIBE(w, customer3OrderItems);
    OVL_DESCRIBE(w, orderPool);
    OVL_DESCRIBE(w, pizzas);
    OVL_DESCRIBE(w, draggedTopping);
    OVL_DESCRIBE(w, draggedCheese);
    OVL_DESCRIBE(w, draggedKetchupBrush);
    OVL_DESCRIBE(w, draggedFries);
    OVL_DESCRIBE(w, draggedGlass);
    OVL_DESCRIBE(w, draggedPizza);
    OVL_DESCRIBE(w, bakeTime);
    OVL_DESCRIBE(w, friesCookTime);
    OVL_DESCRIBE(w, isLevelOver);
    OVL_DESCRIBE(w, isClockOff);
    OVL_DESCRIBE(w, isPastNormalTime);
    OVL_DESCRIBE(w, levelLabel);
    OVL_DESCRIBE(w, pauseButton);
    w.beginObject("visibleSize");
    w.number("width", visibleSize.width);
    w.number("height", visibleSize.height);
    w.endObject();

    // Each station's part: the customers' open orders, the item classes' flags under their
    // own names (the oven's directly, there is one; every other item's in an object named
    // after its member, one record per pizza in `pizzaStates`) and the fries places.
    stations_->counter.describe(w);
    stations_->oven.describe(w);
    stations_->plates.describePlates(w);
    stations_->juice.describe(w);
    stations_->plates.describePizzas(w);
    stations_->fries.describe(w);

    controls.describe(w);
    timeBarStars.describe(w);
    pause.describe(w);
}

}  // namespace game
