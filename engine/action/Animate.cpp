// Frame animation: shows the animation's frames in turn on a Sprite and keeps the last.

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/action/ActionSupport.h"
#include "engine/resource/SpriteFrame.h"
#include "engine/scene/Sprite.h"

namespace engine {

Ref<Animation> Animation::create(std::vector<Ref<SpriteFrame>> frames, float delayPerFrame) {
    Ref<Animation> animation(new Animation());
    // Null frames go before the frame count sets the duration, so they take up no time and
    // update() can use every entry.
    std::erase_if(frames, [](const Ref<SpriteFrame>& f) { return !f; });
    animation->frames_ = std::move(frames);
    animation->delay_ = std::max(0.0f, delayPerFrame);
    return autorelease(animation);
}

Animation::~Animation() = default;

namespace {

class Animate : public FiniteTimeAction {
public:
    explicit Animate(Animation* animation)
        : FiniteTimeAction(static_cast<double>(animation->delayPerFrame()) *
                           static_cast<double>(animation->frames().size())),
          animation_(animation) {}

    void start(Node* target) override {
        FiniteTimeAction::start(target);
        // No frame has index -1, so the first update after each start sets a frame, even when the
        // action is run again.
        shown_ = -1;
    }

    void update(float t) override {
        auto* sprite = dynamic_cast<Sprite*>(target_);
        const auto& frames = animation_->frames();
        // On a target that is not a Sprite the action still runs for its full duration, showing
        // nothing.
        if (!sprite || frames.empty()) return;
        // With 4 frames, t = 0.5 gives floor(2.0001) = 2, the third frame. At t = 1 the product
        // would be 4, one past the end, so the last index is used. The clamp also covers a t below
        // 0 from an elastic ease.
        const int n = static_cast<int>(frames.size());
        // A small tolerance so that a frame due exactly now is not shown a frame late.
        const int index = t >= 1.0f ? n - 1 : std::clamp(static_cast<int>(std::floor(t * n + 1e-4f)), 0, n - 1);
        if (index == shown_) return;
        shown_ = index;
        sprite->setSpriteFrame(frames[static_cast<std::size_t>(index)].get());
    }

    Ref<Action> clone() const override { return Ref<Action>(new Animate(animation_.get())); }

private:
    Ref<Animation> animation_;
    int shown_ = -1;
};

}  // namespace

ActionPtr animate(Animation* animation) {
    // A null animation gives a null action, which sequence() and spawn() drop.
    if (!animation) return nullptr;
    return detail::makeAction<Animate>(animation);
}

}  // namespace engine
