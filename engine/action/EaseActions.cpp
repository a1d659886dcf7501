// Elastic easing: the inner action is driven through update(t) with the eased time.

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/action/ActionSupport.h"

namespace engine {

namespace {

enum class ElasticKind { In, Out, InOut };

float elastic(ElasticKind kind, float t, float period) {
    // The curves only come close to some of their end points, and the inner action needs exactly 1
    // to finish, so both ends are passed through.
    if (t == 0.0f || t == 1.0f) return t;
    const double twoPi = 2 * std::numbers::pi;
    const double p = period;
    // A quarter-period shift puts the sine at -1 where its argument x or u is 0: Out then begins
    // at 0, and the two halves of InOut meet at 0.5.
    const double s = p / 4;
    const double x = t;
    switch (kind) {
        case ElasticKind::In: {
            const double u = x - 1;
            return static_cast<float>(-std::pow(2.0, 10 * u) * std::sin((u - s) * twoPi / p));
        }
        case ElasticKind::Out:
            return static_cast<float>(std::pow(2.0, -10 * x) * std::sin((x - s) * twoPi / p) + 1);
        case ElasticKind::InOut: {
            const double u = 2 * x - 1;
            if (u < 0) return static_cast<float>(-0.5 * std::pow(2.0, 10 * u) * std::sin((u - s) * twoPi / p));
            return static_cast<float>(0.5 * std::pow(2.0, -10 * u) * std::sin((u - s) * twoPi / p) + 1);
        }
    }
    return t;
}

// Keeps the inherited step(), which turns time into t. The inner action's own step() is never
// called, so its elapsed time stays unused.
class EaseElastic : public FiniteTimeAction {
public:
    EaseElastic(ElasticKind kind, ActionPtr inner, float period)
        : FiniteTimeAction(inner->getDuration()), kind_(kind), inner_(std::move(inner)), period_(period) {}

    void start(Node* target) override {
        FiniteTimeAction::start(target);
        inner_->start(target);
    }
    void update(float t) override { inner_->update(elastic(kind_, t, period_)); }
    void stop() override {
        inner_->stop();
        FiniteTimeAction::stop();
    }
    Ref<Action> clone() const override {
        return Ref<Action>(new EaseElastic(kind_, detail::cloneFinite(inner_), period_));
    }

private:
    ElasticKind kind_;
    ActionPtr inner_;
    float period_;
};

ActionPtr makeElastic(ElasticKind kind, ActionPtr inner, float period) {
    if (!inner) return nullptr;
    // The period is a divisor in elastic(), so zero or less falls back to the default.
    if (period <= 0) period = 0.3f;
    return detail::makeAction<EaseElastic>(kind, std::move(inner), period);
}

}  // namespace

ActionPtr easeElasticIn(ActionPtr inner, float period) {
    return makeElastic(ElasticKind::In, std::move(inner), period);
}
ActionPtr easeElasticOut(ActionPtr inner, float period) {
    return makeElastic(ElasticKind::Out, std::move(inner), period);
}
ActionPtr easeElasticInOut(ActionPtr inner, float period) {
    return makeElastic(ElasticKind::InOut, std::move(inner), period);
}

}  // namespace engine
