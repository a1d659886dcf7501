// The kitchen's room (background with its fish, the shelf) and the builders, unlocks,
// customers, serving check and cooking processes under their own names, each handed to
// the station that does the work (game/kitchen/stations/).
#include "engine/scene/ParticleSystem.h"
#include "game/kitchen/KitchenNodes.h"
#include "game/kitchen/PlayingScene.h"
#include "game/kitchen/stations/StationSet.h"
#include "game/layout/KitchenLayout.h"
#include "game/levels/CurrentLevel.h"

namespace game {

using kitchen::at;

// The cast lets any node be passed: null or a node that is not a sprite is left as it is.
void PlayingScene::SetFlipXTrue(engine::Node* node) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) sprite->setFlippedX(true);
}

void PlayingScene::SetFlipXFalse(engine::Node* node) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) sprite->setFlippedX(false);
}

// Each fish swims between its home and turn points in layout::kFish for as long as it lives, and
// is mirrored after a leg so that it faces the way it swims next.
void PlayingScene::settingBackground() {
    using engine::delayTime;
    using engine::moveTo;
    // Each sequence gets its own call steps: an action belongs to one runner.
    auto flip = [this](bool flipped) {
        // The step acts on the node that runs it, so one helper serves all three fish. It runs
        // long after this method has returned, hence flipped is captured by value.
        return engine::callFuncN([this, flipped](engine::Node* n) { flipped ? SetFlipXTrue(n) : SetFlipXFalse(n); });
    };

    background = addSprite(this, "playing scene/bg/bg.png", {visibleSize.width / 2, visibleSize.height / 2});

    const auto& swim = layout::kFish;
    fish1 = addSprite(this, "playing scene/bg/fish1.png", at(swim[0].home));
    // Ten seconds out and ten back make a 20 second round. The last flip restores the facing of
    // the first leg, so the repeat starts cleanly.
    fish1->runAction(engine::repeatForever(
        engine::sequence({moveTo(10, at(swim[0].turn)), flip(true), moveTo(10, at(swim[0].home)), flip(false)})));
    // Without the particle system the fish simply swims alone. As its child, the bubbles travel
    // with it, and their position is counted in the fish's own space.
    if (auto bubbles = engine::ParticleSystem::create("playing scene/bubbleparticle.plist")) {
        bubbles->setPosition(at(layout::kFishBubbles));
        bubbles->setScale(0.3f);
        fish1->addChild(bubbles, 3);
    }

    auto f2 = kitchen::spriteFromFile("playing scene/bg/fish2.png");
    fish2 = f2;
    f2->setPosition(at(swim[1].home));
    // This fish starts out mirrored, so its flips run the opposite way round from those of fish1.
    f2->setFlippedX(true);
    addChild(f2, 0);
    // The rest comes before the last flip: the fish waits 3 seconds at home still facing the way
    // it came, then turns. A round takes 10 + 10 + 3 = 23 seconds.
    f2->runAction(engine::repeatForever(engine::sequence(
        {moveTo(10, at(swim[1].turn)), flip(false), moveTo(10, at(swim[1].home)), delayTime(3), flip(true)})));

    fish3 = addSprite(this, "playing scene/bg/fish3.png", at(swim[2].home));
    // Here the rest opens the round, so this fish sets off 3 seconds after the other two and waits
    // already turned for its next leg.
    fish3->runAction(engine::repeatForever(engine::sequence(
        {delayTime(3), moveTo(10, at(swim[2].turn)), flip(true), moveTo(10, at(swim[2].home)), flip(false)})));
}

void PlayingScene::addShelf() {
    // Bottom edge on the bottom of the view: placed by its own height.
    shelf = addSprite(this, "playing scene/bg/shelf/shelf2.png", {visibleSize.width / 2, 0}, 2);
    // The height is known only once the sprite exists, so the y of 0 above is provisional. A shelf
    // 200 high gets its centre at 100.
    shelf->setPositionY(shelf->getContentSize().height / 2);

    changeShelf = addSprite(this, "playing scene/bg/shelf/changeShelf.png",
                            {visibleSize.width / 2, static_cast<float>(layout::kChangeShelfY)}, 2);
}

// --- stations and unlocks
void PlayingScene::addDustbin() {
    stations_->dustbin.build();
}
void PlayingScene::settingPizzaIngredient() {
    stations_->tray.build();
}
void PlayingScene::settingLockOnIngredient() {
    stations_->tray.buildLocks();
}
void PlayingScene::addPizzaPlate() {
    stations_->plates.build();
}
void PlayingScene::addBreadBtns() {
    stations_->plates.buildBreadButtons();
}
void PlayingScene::addFries() {
    stations_->fries.build();
}
void PlayingScene::addJuiceMachine() {
    stations_->juice.build();
}
void PlayingScene::addOven() {
    stations_->oven.build();
}
void PlayingScene::settingLockingMechanism() {
    // One reference to the current level serves all four stations, so they unlock from the same
    // record.
    const LevelInfo& level = currentLevel();
    stations_->tray.unlock(level);
    stations_->plates.unlock(level);
    stations_->fries.unlock(level);
    stations_->juice.unlock(level);
}

// --- orders and customers, serving
void PlayingScene::creatingShafelArrForOrder() {
    stations_->counter.buildOrderPool();
}
engine::Sprite* PlayingScene::createCustomer(int counterPlace) {
    return stations_->counter.createCustomer(counterPlace);
}
void PlayingScene::createCustomer1() {
    stations_->counter.walkIn(1);
}
void PlayingScene::createCustomer2() {
    stations_->counter.walkIn(2);
}
void PlayingScene::createCustomer3() {
    stations_->counter.walkIn(3);
}
// The array must be passed on by reference: the order is recognised by its address, and a copy
// would match none of the three.
void PlayingScene::CheckPlayerStatus(SpriteArray& orderItems) {
    stations_->counter.checkPlayerStatus(orderItems);
}

// --- cooking processes
void PlayingScene::startJuiceFill(int k) {
    stations_->juice.startFill(k);
}
void PlayingScene::startFriesBatch(int k) {
    stations_->fries.startBatch(k);
}
bool PlayingScene::putPizzaInOven(Pizza* pizza) {
    return stations_->oven.putIn(pizza);
}
// Takes a plain node, the argument a callFuncN step hands over, and passes it on uncast to the
// oven station.
void PlayingScene::pizaBacked(engine::Node* pizza) {
    stations_->oven.baked(pizza);
}

}  // namespace game
