#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/app/SceneFlow.h"
#include "game/app/Screen.h"
#include "game/common/PausePanel.h"
#include "game/common/SharedControls.h"
#include "game/kitchen/TapToMove.h"
#include "game/kitchen/items/JuiceGlass.h"
#include "game/kitchen/items/Oven.h"
#include "game/kitchen/items/Pizza.h"
#include "game/kitchen/items/Plate.h"
#include "game/levels/TimeBarStars.h"

namespace game {

namespace stations {
struct StationSet;
}

// The kitchen level. Sprite members are plain pointers into the layer's tree; the arrays
// are owned by the scene. The level record is never copied: every reader asks
// currentLevel(). Numbered members are also reached by place through the tables of
// KitchenPlaces.h.
//
// The stations (game/kitchen/stations/: counter and customers, tray, plates, oven, fries
// stand, juice machine, dustbin) do the work over these members; the methods below that
// name a station's work forward to it. PlayingScene.cpp holds the setup, the timer, the end
// of the level and the description; PlayingSceneStations.cpp the build order's room and the
// forwarders; one file per touch phase walks the stations in the phase's step order.
class PlayingScene : public Screen {
public:
    using SpriteArray = std::vector<engine::Ref<engine::Sprite>>;

    static engine::Ref<engine::Scene> createScene();
    static engine::Ref<PlayingScene> create();
    PlayingScene();
    ~PlayingScene() override;
    const char* typeName() const override { return "PlayingScene"; }

    bool init() override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;
    void describe(engine::StateWriter& writer) const override;
    void onEnter() override;

    // --- pause (PlayingScenePause.cpp): the top bar's button, P and Space, and going to
    // the background open the pause panel over the frozen kitchen.
    void onEnterBackground() override;
    bool isPlayPaused() const override { return pause.isPaused(); }
    bool showsOwnPause() const override { return pause.isPaused(); }
    void pauseLevel();
    bool isOnPauseButton(engine::Vec2 point) const;

    // --- top bar, timer and end of level
    void addTopBar();
    void changeTime(float dt);
    void updateServedCustomerLabel();
    void levelCompleted();
    // A one-shot frame animation over the cached frames named by a "%d" pattern, 1 to
    // frameCount (the sheet must have been loaded).
    static engine::ActionPtr animation(const std::string& frameFormat, int frameCount, float delayPerFrame);

    // --- stations and unlocks
    void settingBackground();
    void addShelf();
    void addDustbin();
    void settingPizzaIngredient();
    void settingLockOnIngredient();
    void addPizzaPlate();
    void addBreadBtns();
    void addFries();
    void addJuiceMachine();
    void addOven();
    void settingLockingMechanism();
    void SetFlipXTrue(engine::Node* node);
    void SetFlipXFalse(engine::Node* node);

    // --- orders and customers
    void creatingShafelArrForOrder();
    // Builds (and adds) a customer with its order for counter place 1..3; the caller
    // positions it.
    engine::Sprite* createCustomer(int counterPlace);
    void createCustomer1();
    void createCustomer2();
    void createCustomer3();

    // --- serving; `orderItems` is one of the three order arrays, known by its address
    void CheckPlayerStatus(SpriteArray& orderItems);

    // --- places by number (1..3), read through the per-place tables
    engine::Sprite* customerAt(int place) const;
    SpriteArray& orderItemsAt(int place);
    JuiceGlass* glassAt(int k) const;
    engine::Sprite* juiceButtonAt(int k) const;
    engine::Sprite* juiceLightAt(int k) const;
    engine::Sprite* fruitAt(int k) const;
    engine::Sprite* friesPackAt(int k) const;
    // The padlock of fries place k; null for place 1, which is always open.
    engine::Sprite* friesLockAt(int k) const;

    // --- cooking processes
    void startJuiceFill(int k);
    void startFriesBatch(int k);
    bool putPizzaInOven(Pizza* pizza);
    void pizaBacked(engine::Node* pizza);

    // --- members, in the kitchen's own order
    engine::Sprite* background = nullptr;
    engine::Sprite* fish1 = nullptr;
    engine::Sprite* fish2 = nullptr;
    engine::Sprite* fish3 = nullptr;
    engine::Sprite* changeShelf = nullptr;
    engine::Sprite* shelf = nullptr;
    engine::Sprite* dustbin = nullptr;
    SpriteArray ingredients;
    engine::Sprite* amlaLock = nullptr;
    engine::Sprite* tomatoLock = nullptr;
    engine::Sprite* onionLock = nullptr;
    engine::Sprite* mushroomLock = nullptr;
    engine::Sprite* seaFoodLock = nullptr;
    engine::Sprite* candyLock = nullptr;
    Plate* roundPlate1 = nullptr;
    Plate* roundPlate2 = nullptr;
    Plate* heartPlate1 = nullptr;
    Plate* heartPlate2 = nullptr;
    engine::Sprite* roundBreadButton = nullptr;
    engine::Sprite* heartBreadButton = nullptr;
    engine::Sprite* topBar = nullptr;
    engine::Sprite* timeBar = nullptr;
    engine::Sprite* clock = nullptr;
    engine::Label* targetCustomerLabel = nullptr;
    engine::Label* servedCustomerLabel = nullptr;
    engine::Label* coinLabel = nullptr;
    int servedCustomerCount = 0;
    int coins = 0;
    float timeProgress = 0;
    float timeStep = 0;
    float timeLimit = 0;
    float timeLeft = 0;
    SpriteArray friesPacks;
    engine::Sprite* friesPack1 = nullptr;
    engine::Sprite* friesPack2 = nullptr;
    engine::Sprite* friesPack3 = nullptr;
    engine::Sprite* grill = nullptr;
    engine::Sprite* friesLock2 = nullptr;
    engine::Sprite* friesLock3 = nullptr;
    engine::Sprite* bananaJuiceButton = nullptr;
    engine::Sprite* orangeJuiceButton = nullptr;
    engine::Sprite* strawberryJuiceButton = nullptr;
    engine::Sprite* bananaJuiceLight = nullptr;
    engine::Sprite* orangeJuiceLight = nullptr;
    engine::Sprite* strawberryJuiceLight = nullptr;
    engine::Sprite* juiceMachineBack = nullptr;
    engine::Sprite* juiceMachineFront = nullptr;
    engine::Sprite* juicePartition1 = nullptr;
    engine::Sprite* juicePartition2 = nullptr;
    JuiceGlass* bananaJuiceGlass = nullptr;
    JuiceGlass* orangeJuiceGlass = nullptr;
    JuiceGlass* strawberryJuiceGlass = nullptr;
    engine::Sprite* bananaFruit = nullptr;
    engine::Sprite* orangeFruit = nullptr;
    engine::Sprite* strawberryFruit = nullptr;
    Oven* oven = nullptr;
    engine::Sprite* customer1 = nullptr;
    engine::Sprite* customer2 = nullptr;
    engine::Sprite* customer3 = nullptr;
    SpriteArray customer1OrderItems;
    SpriteArray customer2OrderItems;
    SpriteArray customer3OrderItems;
    SpriteArray orderPool;
    std::vector<engine::Ref<Pizza>> pizzas;
    engine::Sprite* draggedTopping = nullptr;
    engine::Sprite* draggedCheese = nullptr;
    engine::Sprite* draggedKetchupBrush = nullptr;
    engine::Sprite* draggedFries = nullptr;
    JuiceGlass* draggedGlass = nullptr;
    Pizza* draggedPizza = nullptr;
    float bakeTime = 0;
    float friesCookTime = 0;

    SharedControls controls;
    // Set once the level's ending is decided (won and waiting for levelCompleted, or
    // timed out), so that it ends exactly once.
    bool isLevelOver = false;
    // Seconds left on the level timer when the last required customer was served (rates the win).
    float timeLeftAtLastServe = 0;

    // Playing without the clock: the level has no time limit; its normal time still rates
    // it. Past that time (the tick that would have ended the level has come) a win earns
    // no star; `wasPastNormalTimeAtLastServe` says so of the last required serve.
    bool isClockOff = false;
    static constexpr uint8_t kClockOffOpacity = 110;  // the clock icon's, without the clock
    bool isPastNormalTime = false;
    bool wasPastNormalTimeAtLastServe = false;

    // The top bar's level number and pause button, the star marks on the time bar and the
    // pause panel (beside the layer in the scene, so that it runs while the kitchen is frozen).
    engine::Label* levelLabel = nullptr;
    engine::Sprite* pauseButton = nullptr;
    TimeBarStars timeBarStars;
    PausePanel pause;

    // The level has started to leave for its result (once, for good).
    bool hasLeftLevel() const { return hasLeftLevel_; }

    // The kitchen's own stations, for each other's use.
    stations::StationSet& stations() { return *stations_; }

private:
    std::unique_ptr<stations::StationSet> stations_;

    // Playing by taps (PlayingSceneTapToMove.cpp): the adapter sits between the touch
    // listener and the three phases, which it drives unchanged.
    void attachTapToMove();
    std::vector<engine::Node*> heldItems() const;
    void markTakersOfHeld();
    void clearTakerMarks();
    TapToMove tapToMove_;

    // P and Space pause and resume (PlayingScenePause.cpp).
    void addPauseKeys();
    void setClock(bool on);

    // Leaves for the loading screen (which then opens `next`), once.
    void endLevel(AfterLoading next);
    bool hasLeftLevel_ = false;
};

}  // namespace game
