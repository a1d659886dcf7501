#include "game/kitchen/TapToMove.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Action.h"
#include "engine/scene/Sprite.h"
#include "game/common/Decor.h"

namespace game {

namespace {

// Under the held items (z 10), above everything else in the kitchen.
constexpr int kHaloZ = 9;
constexpr double kMarkRefresh = 0.1;
// The held item's ring and a marked base's target, over the larger side of their box.
constexpr float kHaloOverItem = 1.15f;
constexpr float kTargetOverBase = 1.2f;

float distance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

void TapToMove::attach(engine::TouchListener& listener, engine::Node* layer, Answers answers) {
    began_ = listener.onTouchBegan;
    moved_ = listener.onTouchMoved;
    ended_ = listener.onTouchEnded;
    cancelled_ = listener.onTouchCancelled;
    layer_ = layer;
    answers_ = std::move(answers);
    listener.onTouchBegan = [this](engine::Touch* t) { return onTouchBegan(t); };
    listener.onTouchMoved = [this](engine::Touch* t) { onTouchMoved(t); };
    listener.onTouchEnded = [this](engine::Touch* t) { onTouchEnded(t); };
    listener.onTouchCancelled = [this](engine::Touch* t) { onTouchCancelled(t); };
}

bool TapToMove::onTouchBegan(engine::Touch* touch) {
    start_ = touch->getLocation();
    wandered_ = false;
    const bool on = answers_.isOn();
    if (isHolding()) {
        if (on) {
            // The second tap: nothing is pressed or lifted, the touch only says where to.
            state_ = State::Dropping;
            return true;
        }
        // Turned off while an item waited: it goes home before the touch is played.
        sendHome(touch);
    }
    state_ = on ? State::Lifting : State::Passing;
    return began_(touch);
}

void TapToMove::onTouchMoved(engine::Touch* touch) {
    if (!isTapSoFar(touch)) wandered_ = true;
    if (state_ == State::Dropping) {
        if (!wandered_) return;
        // The second touch became a drag: the item is the finger's from here on.
        endHoldVisuals();
        state_ = State::Carrying;
    }
    moved_(touch);
}

void TapToMove::onTouchEnded(engine::Touch* touch) {
    if (!isTapSoFar(touch)) wandered_ = true;
    const State state = state_;
    state_ = State::Passing;
    if (state == State::Lifting && !wandered_ && !answers_.heldItems().empty()) {
        state_ = State::Holding;
        showHold();
        return;
    }
    if (state == State::Dropping) {
        if (touchesHeldItem(touch->getLocation())) {
            sendHome(touch);
            return;
        }
        // The marks were hints; the move sets the one under the finger, as a drag would.
        endHoldVisuals();
        moved_(touch);
    }
    ended_(touch);
}

void TapToMove::onTouchCancelled(engine::Touch* touch) {
    const State state = state_;
    state_ = State::Passing;
    if (state == State::Dropping) {
        sendHome(touch);
        return;
    }
    // The finger has set marks while it carried the item; cleared, the up puts everything
    // back.
    if (state == State::Carrying) {
        answers_.clearMarks();
        ended_(touch);
        return;
    }
    cancelled_(touch);
}

bool TapToMove::isTapSoFar(const engine::Touch* touch) const {
    return distance(touch->getLocation(), start_) <= kSlop;
}

bool TapToMove::touchesHeldItem(engine::Vec2 point) const {
    const engine::Vec2 local = layer_ ? layer_->convertToNodeSpace(point) : point;
    const std::vector<engine::Node*> held = answers_.heldItems();
    return std::any_of(held.begin(), held.end(),
                       [local](const engine::Node* item) { return item->getBoundingBox().containsPoint(local); });
}

void TapToMove::showHold() {
    answers_.markTakers();
    if (!layer_) return;
    refreshTargets();
    bool first = true;
    for (engine::Node* item : answers_.heldItems()) {
        engine::Ref<engine::Sprite> halo = spriteFromFile("ui/tap to move/halo.png");
        halo->setName(kHaloName);
        halo->setPosition(item->getPosition());
        const engine::Rect box = item->getBoundingBox();
        const float side = std::max(halo->getContentSize().width, 1.0f);
        // A ring just round the item: wider, it would fog the tray's neighbouring bowls.
        halo->setScale(kHaloOverItem * std::max(box.size.width, box.size.height) / side);
        halo->runAction(
            engine::repeatForever(engine::sequence({engine::fadeTo(0.45, 110), engine::fadeTo(0.45, 255)})));
        // Customers who come to the counter while the item waits are marked as they arrive.
        // The glow lives exactly as long as the hold, so its actions end with it.
        if (first)
            halo->runAction(
                engine::repeatForever(engine::sequence({engine::delayTime(kMarkRefresh), engine::callFunc([this] {
                                                            answers_.markTakers();
                                                            refreshTargets();
                                                        })})));
        first = false;
        layer_->addChild(halo, kHaloZ);
    }
}

void TapToMove::refreshTargets() {
    const std::vector<engine::Node*> marked =
        answers_.markedBases ? answers_.markedBases() : std::vector<engine::Node*>{};
    for (size_t i = targeted_.size(); i-- > 0;) {
        if (std::find(marked.begin(), marked.end(), targeted_[i]) != marked.end()) continue;
        targets_[i]->removeFromParent();
        targets_.erase(targets_.begin() + static_cast<long>(i));
        targeted_.erase(targeted_.begin() + static_cast<long>(i));
    }
    for (engine::Node* base : marked) {
        if (std::find(targeted_.begin(), targeted_.end(), base) != targeted_.end() || !base->getParent()) continue;
        engine::Ref<engine::Sprite> ring = spriteFromFile("ui/tap to move/target.png");
        ring->setName(kTargetName);
        const engine::Vec2 world = base->getParent()->convertToWorldSpace(base->getPosition());
        ring->setPosition(layer_->convertToNodeSpace(world));
        const engine::Rect box = base->getBoundingBox();
        const float side = std::max(ring->getContentSize().width, 1.0f);
        const float scale = kTargetOverBase * std::max(box.size.width, box.size.height) / side;
        ring->setScale(scale);
        ring->runAction(engine::repeatForever(
            engine::sequence({engine::scaleTo(0.45, scale * 1.08f), engine::scaleTo(0.45, scale)})));
        layer_->addChild(ring, kHaloZ);
        targeted_.push_back(base);
        targets_.push_back(ring);
    }
}

void TapToMove::endHoldVisuals() {
    answers_.clearMarks();
    targeted_.clear();
    targets_.clear();
    if (!layer_) return;
    while (engine::Node* halo = layer_->getChildByName(kHaloName))
        halo->removeFromParent();
    while (engine::Node* ring = layer_->getChildByName(kTargetName))
        ring->removeFromParent();
}

void TapToMove::sendHome(engine::Touch* touch) {
    endHoldVisuals();
    state_ = State::Passing;
    ended_(touch);
}

}  // namespace game
