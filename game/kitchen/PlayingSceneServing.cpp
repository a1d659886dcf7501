// The serving check: a voice for every delivered item; for a completed order the count,
// the coins and their flight, the customer's exit, a replacement while enough customers
// are still needed, and the end of a won level.
#include "engine/base/Random.h"
#include "engine/runtime/Engine.h"
#include "game/common/Sounds.h"
#include "game/kitchen/KitchenNodes.h"
#include "game/kitchen/KitchenPlaces.h"
#include "game/kitchen/PlayingScene.h"
#include "game/layout/OrderIds.h"
#include "game/levels/CurrentLevel.h"

namespace game {

namespace {

// Handles one delivered item and, when that empties the order list, the completed order. The
// caller must already have taken the item out of the list it passes to CheckPlayerStatus. The
// served count rises first, because ending the level, the label and the replacement all depend on
// it.
struct CoinFlight {
    const char* sheet;
    const char* firstFrame;
    const char* frames;
    double moveSeconds;
};

constexpr CoinFlight kFirstCoin = {"playing scene/bg/coins/animation 1.plist", "firstCoin1.png", "firstCoin%d.png",
                                   0.8};
constexpr CoinFlight kSecondCoin = {"playing scene/bg/coins/animation 2.plist", "secondCoin1.png", "secondCoin%d.png",
                                    1.0};

// Three actions run on the coin at once: the frames, the flight that ends in removal, and a shrink
// over 0.8 seconds. Both points are in the layer's space.
void flyCoin(engine::Node* layer, const CoinFlight& flight, engine::Vec2 from, engine::Vec2 to) {
    engine::Engine::get().assets().addSpriteFramesWithFile(flight.sheet);
    auto coin = kitchen::spriteFromFrame(flight.firstFrame);
    coin->setPosition(from);
    coin->setVisible(true);
    coin->setScale(0.6f);
    layer->addChild(coin, 10);
    coin->runAction(engine::repeatForever(PlayingScene::animation(flight.frames, layout::kCoinFrames, 0.2f)));
    // A coin has no part to play once it has faded at the counter.
    coin->runAction(engine::sequence({engine::moveTo(flight.moveSeconds, to), engine::fadeOut(0.1),
                                      engine::callFuncN([](engine::Node* n) { n->removeFromParent(); })}));
    coin->runAction(engine::scaleTo(0.8, 0.3f));
}

}  // namespace

void PlayingScene::CheckPlayerStatus(SpriteArray& orderItems) {
    playEffect(kitchen::numbered("sound/child/%d.mp3", 1 + static_cast<int>(engine::Rand48::next() % 7)).c_str());
    if (!orderItems.empty()) return;

    const int target = currentLevel().getNumOfCustomer();
    ++servedCustomerCount;
    // The flag is set at once although levelCompleted runs half a second later, so the end is
    // scheduled only once.
    if (servedCustomerCount == target && !isLevelOver) {
        isLevelOver = true;
        timeLeftAtLastServe = timeLeft;
        runAction(engine::sequence({engine::delayTime(0.5), engine::callFunc([this] { levelCompleted(); })}));
    }
    if (servedCustomerCount <= target) updateServedCustomerLabel();

    int place = 0;
    // The place is found by address, so a copy of an order list would match nothing and return
    // below.
    for (size_t i = 0; i < places::kOrderItems.size() && place == 0; ++i)
        if (&orderItems == &(this->*places::kOrderItems[i])) place = static_cast<int>(i) + 1;
    if (place == 0) return;

    if (engine::Sprite* customer = customerAt(place)) {
        const engine::Vec2 counter = convertToNodeSpace(topBar->convertToWorldSpace(coinLabel->getPosition()));
        const engine::Vec2 target40Left(counter.x - 40, counter.y);
        flyCoin(this, kFirstCoin, customer->getPosition(), target40Left);
        flyCoin(this, kSecondCoin, customer->getPosition(), target40Left);
        customer->setVisible(false);
    }

    // With three places filled at the start and a target of 10, the seventh serve still brings a
    // customer (7 + 3 = 10) and the eighth does not: 3 + 7 = 10 in all.
    if (servedCustomerCount + 3 <= target) createCustomerAt(place);
}

}  // namespace game
