#pragma once

// The counter and its customers: the order pool, building a customer with its order and
// walking it in, the serving mark on a bubble, serving and the serving check.

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/runtime/StateWriter.h"
#include "engine/scene/Sprite.h"

namespace game {
class PlayingScene;
}

namespace game::stations {

class CustomerCounter {
public:
    using SpriteArray = std::vector<engine::Ref<engine::Sprite>>;

    explicit CustomerCounter(PlayingScene& scene) : scene_(scene) {}

    void buildOrderPool();
    // Builds (and adds) a customer with its order for counter place 1..3; the caller
    // positions it.
    engine::Sprite* createCustomer(int place);
    // A new customer for place 1..3 walks in; the served one there goes.
    void walkIn(int place);

    // A customer who has arrived and is waiting (walking-in and served ones are not).
    engine::Sprite* waitingCustomer(int place) const;
    engine::Node* bubbleOf(int place) const;

    // Move phase: the bubble of the first waiting customer under the finger grows.
    void markCustomer(engine::Vec2 point);
    // Tap to move: every waiting customer whose open order asks for the item's tag.
    void markCustomersWanting(const engine::Node* item);
    // End phase: the marked customer takes the item when its open order holds the item's
    // tag; `putAway` runs before the serving check.
    bool serveToMarkedCustomer(engine::Node* item, const std::function<void()>& putAway);
    // A refused delivery: a short shake of the marked bubble (no sound, nothing else changes).
    void shakeBubble(engine::Node& bubble);
    static constexpr int kShakeTag = 7301;
    void resetBubbles();

    void checkPlayerStatus(SpriteArray& orderItems);

    void describe(engine::StateWriter& w) const;

private:
    PlayingScene& scene_;
};

}  // namespace game::stations
