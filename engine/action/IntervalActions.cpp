// Actions that change one property of their node over a duration.

#include <algorithm>
#include <cmath>

#include "engine/action/ActionSupport.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

using detail::lerp;

// Moves along a fixed line: each update writes an absolute position, so moves made by others
// meanwhile are overwritten.
class MoveTo : public FiniteTimeAction {
public:
    MoveTo(double d, Vec2 to) : FiniteTimeAction(d), to_(to) {}
    void start(Node* target) override {
        FiniteTimeAction::start(target);
        // Read at start, not at creation, so in a sequence the move begins where the earlier steps
        // left the node. A second round of a repeated moveTo therefore starts at its goal and
        // stands still.
        from_ = target->getPosition();
    }
    void update(float t) override { target_->setPosition(lerp(from_.x, to_.x, t), lerp(from_.y, to_.y, t)); }
    Ref<Action> clone() const override { return Ref<Action>(new MoveTo(duration_, to_)); }

private:
    Vec2 to_, from_;
};

// Relative: moves made meanwhile by others (another moveBy, a drag) add to this one's path.
class MoveBy : public FiniteTimeAction {
public:
    MoveBy(double d, Vec2 delta) : FiniteTimeAction(d), delta_(delta) {}
    void start(Node* target) override {
        FiniteTimeAction::start(target);
        // Both begin at the current position, so the first update sees no outside movement unless
        // the node moved after the start.
        start_ = previous_ = target->getPosition();
    }
    void update(float t) override {
        // Whatever the position differs by since the last write was moved by others, and shifts
        // the whole path. With delta 10 from x = 0, t = 0.5 writes 5; if a drag then puts the node
        // at 8, start_ becomes 3 and the move ends at 13.
        start_ = start_ + (target_->getPosition() - previous_);
        previous_ = start_ + delta_ * t;
        target_->setPosition(previous_);
    }
    Ref<Action> clone() const override { return Ref<Action>(new MoveBy(duration_, delta_)); }

private:
    Vec2 delta_, start_, previous_;
};

// Both axes blend from the scale found at start to absolute goals.
class ScaleTo : public FiniteTimeAction {
public:
    ScaleTo(double d, float sx, float sy) : FiniteTimeAction(d), toX_(sx), toY_(sy) {}
    void start(Node* target) override {
        FiniteTimeAction::start(target);
        fromX_ = target->getScaleX();
        fromY_ = target->getScaleY();
    }
    void update(float t) override {
        target_->setScaleX(lerp(fromX_, toX_, t));
        target_->setScaleY(lerp(fromY_, toY_, t));
    }
    Ref<Action> clone() const override { return Ref<Action>(new ScaleTo(duration_, toX_, toY_)); }

private:
    float toX_, toY_, fromX_ = 1, fromY_ = 1;
};

// Relative to the rotation read at start, so repeats add up. Unlike MoveBy it does not take in
// changes by others: each update overwrites them.
class RotateBy : public FiniteTimeAction {
public:
    RotateBy(double d, float degrees) : FiniteTimeAction(d), degrees_(degrees) {}
    void start(Node* target) override {
        FiniteTimeAction::start(target);
        from_ = target->getRotation();
    }
    void update(float t) override { target_->setRotation(from_ + degrees_ * t); }
    // Only the settings are copied; from_ is read again when the copy starts.
    Ref<Action> clone() const override { return Ref<Action>(new RotateBy(duration_, degrees_)); }

private:
    float degrees_, from_ = 0;
};

class SkewTo : public FiniteTimeAction {
public:
    SkewTo(double d, float sx, float sy) : FiniteTimeAction(d), toX_(sx), toY_(sy) {}
    void start(Node* target) override {
        FiniteTimeAction::start(target);
        fromX_ = target->getSkewX();
        fromY_ = target->getSkewY();
    }
    void update(float t) override {
        // An elastic ease can carry t past 1 or below 0, so the skew may swing beyond either end
        // before it settles on the goal.
        target_->setSkewX(lerp(fromX_, toX_, t));
        target_->setSkewY(lerp(fromY_, toY_, t));
    }
    Ref<Action> clone() const override { return Ref<Action>(new SkewTo(duration_, toX_, toY_)); }

private:
    float toX_, toY_, fromX_ = 0, fromY_ = 0;
};

class FadeTo : public FiniteTimeAction {
public:
    FadeTo(double d, uint8_t to) : FiniteTimeAction(d), to_(to) {}
    void start(Node* target) override {
        FiniteTimeAction::start(target);
        from_ = target->getOpacity();
    }
    void update(float t) override {
        // Rounded and clamped: an elastic ease may overshoot the 0..255 range.
        const float v = std::round(lerp(from_, to_, t));
        // The clamp must come before the cast, as converting a float outside the range of uint8_t
        // is undefined. From 0 to 255 with an eased t of 1.25, the value 319 becomes 255.
        target_->setOpacity(static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f)));
    }
    Ref<Action> clone() const override { return Ref<Action>(new FadeTo(duration_, to_)); }

private:
    uint8_t to_;
    float from_ = 255;
};

// Has no effect on the node; the inherited step() counts the time and hands on what is left over,
// so a delay in a sequence does not drift with the frame rate.
class DelayTime : public FiniteTimeAction {
public:
    explicit DelayTime(double d) : FiniteTimeAction(d) {}
    void update(float) override {}
    Ref<Action> clone() const override { return Ref<Action>(new DelayTime(duration_)); }
};

}  // namespace

ActionPtr moveTo(double duration, Vec2 to) {
    return detail::makeAction<MoveTo>(duration, to);
}
ActionPtr moveBy(double duration, Vec2 delta) {
    return detail::makeAction<MoveBy>(duration, delta);
}
ActionPtr scaleTo(double duration, float scale) {
    return detail::makeAction<ScaleTo>(duration, scale, scale);
}
ActionPtr scaleTo(double duration, float sx, float sy) {
    return detail::makeAction<ScaleTo>(duration, sx, sy);
}
ActionPtr rotateBy(double duration, float degrees) {
    return detail::makeAction<RotateBy>(duration, degrees);
}
ActionPtr skewTo(double duration, float skewX, float skewY) {
    return detail::makeAction<SkewTo>(duration, skewX, skewY);
}
// Starts from the node's current opacity and does not set it to 0 first, so a node already at 255
// shows no change.
ActionPtr fadeIn(double duration) {
    return detail::makeAction<FadeTo>(duration, uint8_t{255});
}
// Changes opacity only; the node's visible flag is left alone, unlike with hide().
ActionPtr fadeOut(double duration) {
    return detail::makeAction<FadeTo>(duration, uint8_t{0});
}
ActionPtr fadeTo(double duration, uint8_t opacity) {
    return detail::makeAction<FadeTo>(duration, opacity);
}
ActionPtr delayTime(double duration) {
    return detail::makeAction<DelayTime>(duration);
}

}  // namespace engine
