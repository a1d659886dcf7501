#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;
class SpriteFrame;

// Base of every action. The per-node action runner calls start() once, then step(dt)
// every unpaused frame until isDone(). Time is carried exactly: an action that finishes
// part-way through a step hands the unused time on (sequences and repeats rely on it),
// and a duration-0 action completes on its first step.
class Action : public RefCounted {
public:
    virtual void start(Node* target);
    // Advances by dt seconds; returns the part of dt left over after finishing, or a
    // negative number when still running.
    virtual double step(double dt) = 0;
    virtual void stop();
    virtual bool isDone() const { return done_; }
    // A fresh copy in its initial state (for repeats of the same action).
    virtual Ref<Action> clone() const = 0;
    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Node* target_ = nullptr;
    bool done_ = false;
    int tag_ = -1;
};

// An action with a duration, driven by update(t) with t in 0..1.
class FiniteTimeAction : public Action {
public:
    explicit FiniteTimeAction(double duration) : duration_(duration) {}
    double getDuration() const { return duration_; }
    void start(Node* target) override;
    double step(double dt) override;
    // t in 0..1; called with exactly 1 when finishing.
    virtual void update(float t) = 0;

protected:
    double duration_;
    double elapsed_ = 0;
    bool firstStep_ = true;
};

using ActionPtr = Ref<FiniteTimeAction>;

// --- intervals
ActionPtr moveTo(double duration, Vec2 to);
ActionPtr moveBy(double duration, Vec2 delta);
ActionPtr scaleTo(double duration, float scale);
ActionPtr scaleTo(double duration, float sx, float sy);
ActionPtr rotateBy(double duration, float degrees);
ActionPtr skewTo(double duration, float skewX, float skewY);
ActionPtr fadeIn(double duration);
ActionPtr fadeOut(double duration);
ActionPtr fadeTo(double duration, uint8_t opacity);
ActionPtr delayTime(double duration);

// --- composition
ActionPtr sequence(std::vector<ActionPtr> steps);
// Two (or more) actions at once; lasts as long as the longest.
ActionPtr spawn(std::vector<ActionPtr> actions);
ActionPtr repeat(ActionPtr action, int times);
// Never done; repeats its inner action with exact carry-over of time.
Ref<Action> repeatForever(ActionPtr action);

// --- instants
ActionPtr callFunc(std::function<void()> fn);
ActionPtr callFuncN(std::function<void(Node*)> fn);
ActionPtr show();
ActionPtr hide();

// --- easing
ActionPtr easeElasticIn(ActionPtr inner, float period = 0.3f);
ActionPtr easeElasticOut(ActionPtr inner, float period = 0.3f);
ActionPtr easeElasticInOut(ActionPtr inner, float period = 0.3f);

// --- frame animation
// Frames shown in turn, `delayPerFrame` seconds each; the target must be a Sprite.
class Animation : public RefCounted {
public:
    static Ref<Animation> create(std::vector<Ref<SpriteFrame>> frames, float delayPerFrame);
    // Out of line, where SpriteFrame is complete: the frames' Refs are destroyed there.
    ~Animation() override;
    const std::vector<Ref<SpriteFrame>>& frames() const { return frames_; }
    float delayPerFrame() const { return delay_; }

private:
    std::vector<Ref<SpriteFrame>> frames_;
    float delay_ = 0;
};
ActionPtr animate(Animation* animation);

}  // namespace engine
