// The counter and its customers: the order pool, each customer's look, order and walk to
// the counter, the serving mark, serving, and the serving check with its coins, the
// customer's exit, a replacement while enough customers are still needed and the end of
// a won level.
#include "game/kitchen/stations/CustomerCounter.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/base/Random.h"
#include "engine/runtime/Engine.h"
#include "game/common/Sounds.h"
#include "game/kitchen/KitchenNames.h"
#include "game/kitchen/KitchenNodes.h"
#include "game/kitchen/KitchenPlaces.h"
#include "game/kitchen/OrderTable.h"
#include "game/kitchen/PlayingScene.h"
#include "game/layout/CustomerLayout.h"
#include "game/layout/OrderIds.h"
#include "game/levels/CurrentLevel.h"

namespace game::stations {

using engine::Vec2;
using kitchen::at;
using namespace kitchen::marks;
namespace names = kitchen::names;

namespace {

struct LookStep {
    float moveSeconds;
    Vec2 to;  // in the body's space
    float pause;
};

// The glance of each character's pupils around their start, a few units at most: by
// character number - 1, `lookSteps` of the three steps are used.
struct Glance {
    std::array<LookStep, 3> look;
    int lookSteps;
};
constexpr std::array<Glance, layout::kCustomerCount> kGlances = {{
    {{{{0.3f, {65.80725f, 223.63223f}, 0.2f}, {0.2f, {64.1199f, 221.6355f}, 3.0f}}}, 2},
    {{{{0.3f, {91.11774f, 275.54688f}, 0.4f},
       {0.2f, {93.61774f, 274.04688f}, 2.5f},
       {0.15f, {89.11774f, 276.54688f}, 1.2f}}},
     3},
    {{{{0.3f, {75.93143f, 339.44177f}, 0.3f}, {0.2f, {72.93143f, 338.44177f}, 2.0f}}}, 2},
    {{{{0.2f, {74.24405f, 201.66837f}, 1.0f},
       {0.1f, {76.24405f, 203.66837f}, 0.5f},
       {0.3f, {71.74405f, 202.16837f}, 2.8f}}},
     3},
    {{{{0.3f, {89.43033f, 373.38596f}, 0.2f}, {0.25f, {92.43033f, 371.38596f}, 3.0f}}}, 2},
    {{{{0.25f, {65.80725f, 279.54028f}, 0.6f},
       {0.2f, {63.80725f, 277.04028f}, 1.8f},
       {0.1f, {67.30725f, 277.04028f}, 0.9f}}},
     3},
    {{{{0.3f, {65.80725f, 223.63222f}, 2.2f}, {0.2f, {68.00725f, 222.43222f}, 1.4f}}}, 2},
    {{{{0.2f, {89.43042f, 381.37277f}, 0.5f}, {0.3f, {85.93042f, 382.17277f}, 2.6f}}}, 2},
    {{{{0.3f, {82.68094f, 319.4746f}, 1.5f},
       {0.15f, {84.48094f, 317.2746f}, 0.7f},
       {0.2f, {80.88094f, 317.2746f}, 2.0f}}},
     3},
    {{{{0.25f, {91.11774f, 379.3761f}, 0.8f}, {0.2f, {94.31774f, 380.3761f}, 2.4f}}}, 2},
}};

float stopX(int counterPlace) {
    return static_cast<float>(layout::kCounterStopX[static_cast<size_t>(counterPlace - 1)]);
}

// The kitchen's generator, as a non-negative value below `span`.
int randomBelow(int span) {
    return static_cast<int>(engine::Rand48::next() % span);
}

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

std::string tagList(const CustomerCounter::SpriteArray& array) {
    std::string out;
    for (const auto& item : array) {
        if (!out.empty()) out += ' ';
        out += std::to_string(item->getTag());
    }
    return out;
}

}  // namespace

void CustomerCounter::buildOrderPool() {
    scene_.orderPool.clear();
    scene_.orderPool.reserve(24);
    const LevelInfo& level = currentLevel();
    for (int id = orders::kFirstOrderId; id <= orders::kLastOrderId; ++id) {
        if (!orders::isInOrderPool(id, level)) continue;
        auto item = kitchen::spriteFromFile(kitchen::numbered("playing scene/demands/%d.png", id));
        item->setTag(id);
        scene_.orderPool.push_back(item);
    }
}

namespace {
// Above the face pictures and the waiting bubble (z 1) in the body's child order.
constexpr int kOutfitZ = 2;

// Other clothes and other hair for the customer at the second or third counter place, so
// that two customers of one look at the counter read as two people. The clothes are the
// body's last child, after the ones the rules name, and hold only the clothes, which
// nothing else covers. The hair must lie over both face pictures (cut from the look's own
// body, they show its own hair where they meet it) and under the bubble, which overlaps
// it. The closed eyes are the last picture drawn before the bubble, and the bubble keeps
// its index among the body's children (scripts address it by index), so the hair is the
// closed eyes' child: it is drawn right after them, and stays while they are faded out,
// since a node's opacity does not reach its children.
void dressForPlace(engine::Sprite* body, engine::Sprite* closedEyes, const std::string& folder, int counterPlace) {
    const engine::Size size = body->getContentSize();
    const Vec2 centre(size.width / 2, size.height / 2);
    const std::string place = std::to_string(counterPlace);

    auto hair = kitchen::spriteFromFile(folder + "hair" + place + ".png");
    hair->setName(names::kHair);
    hair->setPosition(closedEyes->getNodeToParentTransform().inverted().apply(centre));
    closedEyes->addChild(hair, 0);

    auto outfit = kitchen::spriteFromFile(folder + "outfit" + place + ".png");
    outfit->setName(names::kOutfit);
    outfit->setPosition(centre);
    body->addChild(outfit, kOutfitZ);
}
}  // namespace

engine::Sprite* CustomerCounter::createCustomer(int counterPlace) {
    using engine::delayTime;
    using engine::fadeIn;
    using engine::fadeOut;
    using engine::moveTo;

    const int characterNumber = 1 + randomBelow(layout::kCustomerCount);
    const layout::CustomerPlacement& placed = layout::kCustomerPlacements[static_cast<size_t>(characterNumber - 1)];
    const Glance& look = kGlances[static_cast<size_t>(characterNumber - 1)];
    const std::string folder = "playing scene/characters/" + std::to_string(characterNumber) + "/";

    auto body = kitchen::spriteFromFile(folder + "character" + std::to_string(characterNumber) + ".png");
    body->setPosition(stopX(counterPlace), static_cast<float>(placed.bodyY));
    scene_.addChild(body, 0);

    auto eyeBall = kitchen::spriteFromFile(folder + "eyeBall.png");
    eyeBall->setName(names::kEyeBall);
    eyeBall->setPosition(at(placed.eye));
    body->addChild(eyeBall, -1);

    auto lense = kitchen::spriteFromFile(folder + "lense.png");
    lense->setName(names::kPupil);
    lense->setPosition(at(placed.eye));
    body->addChild(lense, -1);
    std::vector<engine::ActionPtr> glance;
    for (int i = 0; i < look.lookSteps; ++i) {
        const LookStep& step = look.look[static_cast<size_t>(i)];
        glance.push_back(moveTo(step.moveSeconds, step.to));
        glance.push_back(delayTime(step.pause));
    }
    lense->runAction(engine::repeatForever(engine::sequence(std::move(glance))));

    auto sad = kitchen::spriteFromFile(folder + "sad.png");
    sad->setName(names::kSadFace);
    sad->setPosition(at(placed.sad));
    body->addChild(sad, 0);
    const int sadHidden = 10 + randomBelow(9);
    const int sadShown = 10 + randomBelow(9);
    sad->runAction(
        engine::repeatForever(engine::sequence({fadeOut(0), delayTime(sadHidden), fadeIn(0), delayTime(sadShown)})));

    auto closedEyes = kitchen::spriteFromFile(folder + "closeEyes.png");
    closedEyes->setName(names::kClosedEyes);
    closedEyes->setPosition(at(placed.closedEyes));
    body->addChild(closedEyes, 0);
    closedEyes->runAction(
        engine::repeatForever(engine::sequence({fadeOut(0), delayTime(5), fadeIn(0), delayTime(0.4)})));

    auto bubble = kitchen::spriteFromFile("playing scene/demands/grid.png");
    bubble->setName(names::kBubble);
    bubble->setPosition(at(placed.bubble));
    bubble->setScale(0);
    body->addChild(bubble, 0);

    const int itemCount = 1 + randomBelow(3);
    SpriteArray& items = scene_.orderItemsAt(counterPlace);
    items.clear();
    items.reserve(4);
    const engine::Size bubbleSize = bubble->getContentSize();
    constexpr std::array<float, 3> kRowHeight = {5.0f / 6.0f, 1.0f / 2.0f, 1.0f / 6.0f};
    for (int k = 0; k < itemCount; ++k) {
        // Uniform over the pool, with replacement; the pool itself never changes.
        const int pick = engine::Random::uniformInt(0, static_cast<int>(scene_.orderPool.size()) - 1);
        const engine::Sprite* templateItem = scene_.orderPool[static_cast<size_t>(pick)];
        auto item = kitchen::spriteFromFile(templateItem->getTexturePath());
        item->setTag(templateItem->getTag());
        item->setPosition(bubbleSize.width / 2 + 14, bubbleSize.height * kRowHeight[static_cast<size_t>(k)]);
        bubble->addChild(item, 0);
        items.push_back(item);
    }
    // The variant is chosen by the place, not by the generator, whose draws the rules fix.
    if (counterPlace >= 2) dressForPlace(body, closedEyes, folder, counterPlace);
    // A shorter balloon for a shorter order, in a picture of the same size: the items keep
    // their places and the bubble its box.
    if (itemCount < 3) bubble->setTexture(kitchen::numbered("playing scene/demands/grid%d.png", itemCount));
    return body;
}

void CustomerCounter::walkIn(int place) {
    engine::Sprite*& member = scene_.*places::kCustomers[static_cast<size_t>(place - 1)];
    // The customer being replaced has been served and hidden; its node goes so that a
    // long level does not keep dozens of hidden customers animating.
    scene_.orderItemsAt(place).clear();
    if (member) member->removeFromParent();
    member = createCustomer(place);
    engine::Sprite* customer = member;

    const int side = 1 + randomBelow(2);
    const float y = customer->getPositionY();
    customer->setPosition(static_cast<float>(side == 1 ? layout::kEnterLeftX : layout::kEnterRightX), y);
    customer->runAction(
        engine::sequence({engine::moveTo(1, Vec2(stopX(place), y)), engine::callFuncN([](engine::Node* n) {
                              playEffect("sound/customer served - 3.mp3");
                              if (engine::Node* bubble = n->getChildByName(names::kBubble))
                                  bubble->runAction(engine::sequence(
                                      {engine::scaleTo(0, 0), engine::easeElasticOut(engine::scaleTo(0.5, 1.0f))}));
                              n->setLocalZOrder(1);
                          })}));
}

engine::Sprite* CustomerCounter::waitingCustomer(int place) const {
    engine::Sprite* customer = scene_.customerAt(place);
    // The arrival call raises a customer to z 1; before that its bubble is still hidden
    // (scale 0), and a served customer is hidden: neither can be marked or served.
    if (!customer || !customer->isVisible() || customer->getLocalZOrder() != 1) return nullptr;
    return customer;
}

engine::Node* CustomerCounter::bubbleOf(int place) const {
    engine::Sprite* customer = waitingCustomer(place);
    return customer ? customer->getChildByName(names::kBubble) : nullptr;
}

void CustomerCounter::markCustomer(Vec2 point) {
    int under = 0;
    for (int place = 1; place <= 3 && under == 0; ++place) {
        engine::Node* bubble = bubbleOf(place);
        if (bubble && bubble->getBoundingBox().containsPoint(waitingCustomer(place)->convertToNodeSpace(point)))
            under = place;
    }
    for (int place = 1; place <= 3; ++place) {
        engine::Node* bubble = bubbleOf(place);
        if (!bubble) continue;
        if (place == under) {
            // The beep sounds once, on entering. A bubble still growing in ends its grow-in
            // here, so that the mark is not overwritten by the next step of the grow-in.
            if (bubble->getScale() != kMarkedBubble) {
                playEffect("sound/multimedia_beep.mp3");
                bubble->stopAllActions();
            }
            bubble->setScale(kMarkedBubble);
        } else {
            bubble->setScale(kBubble);
        }
    }
}

void CustomerCounter::markCustomersWanting(const engine::Node* item) {
    for (int place = 1; place <= 3; ++place) {
        engine::Node* bubble = bubbleOf(place);
        if (!bubble) continue;
        const SpriteArray& open = scene_.orderItemsAt(place);
        if (std::none_of(open.begin(), open.end(), [item](const auto& o) { return o->getTag() == item->getTag(); }))
            continue;
        // A bubble still growing in would overwrite the mark.
        bubble->stopAllActions();
        bubble->setScale(kMarkedBubble);
    }
}

bool CustomerCounter::serveToMarkedCustomer(engine::Node* item, const std::function<void()>& putAway) {
    for (int place = 1; place <= 3; ++place) {
        engine::Node* bubble = bubbleOf(place);
        if (!bubble || bubble->getScale() != kMarkedBubble) continue;
        SpriteArray& open = scene_.orderItemsAt(place);
        for (auto it = open.begin(); it != open.end(); ++it) {
            if ((*it)->getTag() != item->getTag()) continue;
            engine::Ref<engine::Sprite> served = *it;
            open.erase(it);
            served->removeFromParent();
            putAway();
            bubble->setScale(kBubble);
            scene_.CheckPlayerStatus(open);
            return true;
        }
        // The marked customer did not order this: the bubble shakes its head.
        shakeBubble(*bubble);
    }
    return false;
}

void CustomerCounter::shakeBubble(engine::Node& bubble) {
    // Rotation only: the bubble's scale marks the customer and its position places its
    // pictures. The turns add up to none, and a new shake starts from upright.
    bubble.stopActionByTag(kShakeTag);
    bubble.setRotation(0);
    engine::ActionPtr shake =
        engine::sequence({engine::rotateBy(0.05, 9), engine::rotateBy(0.1, -18), engine::rotateBy(0.08, 14),
                          engine::rotateBy(0.06, -9), engine::rotateBy(0.04, 4)});
    shake->setTag(kShakeTag);
    bubble.runAction(shake);
}

void CustomerCounter::resetBubbles() {
    for (int place = 1; place <= 3; ++place)
        if (engine::Node* bubble = bubbleOf(place)) bubble->setScale(kBubble);
}

void CustomerCounter::checkPlayerStatus(SpriteArray& orderItems) {
    playEffect(kitchen::numbered("sound/child/%d.mp3", 1 + static_cast<int>(engine::Rand48::next() % 7)).c_str());
    if (!orderItems.empty()) return;

    const int target = currentLevel().getNumOfCustomer();
    ++scene_.servedCustomerCount;
    if (scene_.servedCustomerCount == target && !scene_.isLevelOver) {
        scene_.isLevelOver = true;
        scene_.timeLeftAtLastServe = scene_.timeLeft;
        scene_.wasPastNormalTimeAtLastServe = scene_.isPastNormalTime;
        scene_.runAction(
            engine::sequence({engine::delayTime(0.5), engine::callFunc([this] { scene_.levelCompleted(); })}));
    }
    if (scene_.servedCustomerCount <= target) scene_.updateServedCustomerLabel();

    int place = 0;
    for (size_t i = 0; i < places::kOrderItems.size() && place == 0; ++i)
        if (&orderItems == &(scene_.*places::kOrderItems[i])) place = static_cast<int>(i) + 1;
    if (place == 0) return;

    if (engine::Sprite* customer = scene_.customerAt(place)) {
        const engine::Vec2 counter =
            scene_.convertToNodeSpace(scene_.topBar->convertToWorldSpace(scene_.coinLabel->getPosition()));
        const engine::Vec2 target40Left(counter.x - 40, counter.y);
        flyCoin(&scene_, kFirstCoin, customer->getPosition(), target40Left);
        flyCoin(&scene_, kSecondCoin, customer->getPosition(), target40Left);
        customer->setVisible(false);
    }

    if (scene_.servedCustomerCount + 3 <= target) walkIn(place);
}

void CustomerCounter::describe(engine::StateWriter& w) const {
    // What the customers still want, by order id (the tags of their bubble pictures).
    for (size_t i = 0; i < places::kOrderItems.size(); ++i)
        w.text("customer" + std::to_string(i + 1) + "Order", tagList(scene_.*places::kOrderItems[i]));
}

}  // namespace game::stations
