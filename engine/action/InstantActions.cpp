// Actions that take no time: they act once, on the first step that reaches them.

#include <functional>
#include <utility>

#include "engine/action/ActionSupport.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

class InstantAction : public FiniteTimeAction {
public:
    InstantAction() : FiniteTimeAction(0) {}
    void start(Node* target) override {
        FiniteTimeAction::start(target);
        fired_ = false;
    }
    void update(float t) override {
        if (t < 1.0f || fired_) return;
        fired_ = true;
        fire();
    }

protected:
    virtual void fire() = 0;

private:
    bool fired_ = false;
};

class CallFunc : public InstantAction {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    Ref<Action> clone() const override { return Ref<Action>(new CallFunc(fn_)); }

protected:
    // The action (and so fn_) is kept alive by the frame loop while this runs, even if the
    // callback stops it or removes its node.
    void fire() override {
        if (fn_) fn_();
    }

private:
    std::function<void()> fn_;
};

class CallFuncN : public InstantAction {
public:
    explicit CallFuncN(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
    Ref<Action> clone() const override { return Ref<Action>(new CallFuncN(fn_)); }

protected:
    void fire() override {
        if (fn_) fn_(target_);
    }

private:
    std::function<void(Node*)> fn_;
};

class SetVisible : public InstantAction {
public:
    explicit SetVisible(bool visible) : visible_(visible) {}
    Ref<Action> clone() const override { return Ref<Action>(new SetVisible(visible_)); }

protected:
    void fire() override { target_->setVisible(visible_); }

private:
    bool visible_;
};

}  // namespace

ActionPtr callFunc(std::function<void()> fn) {
    return detail::makeAction<CallFunc>(std::move(fn));
}
ActionPtr callFuncN(std::function<void(Node*)> fn) {
    return detail::makeAction<CallFuncN>(std::move(fn));
}
ActionPtr show() {
    return detail::makeAction<SetVisible>(true);
}
ActionPtr hide() {
    return detail::makeAction<SetVisible>(false);
}

}  // namespace engine
