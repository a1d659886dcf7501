#include "engine/action/Action.h"

#include <algorithm>

#include "engine/scene/NodeRuntime.h"

namespace engine {

void Action::start(Node* target) {
    target_ = target;
    done_ = false;
}

// Composites check their own done flag after every inner step, so stopping an action from
// inside one of its own callbacks ends it there and then.
void Action::stop() {
    done_ = true;
}

void FiniteTimeAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    firstStep_ = true;
}

double FiniteTimeAction::step(double dt) {
    firstStep_ = false;
    elapsed_ += dt;
    if (elapsed_ + kTimeEpsilon >= duration_) {
        update(1.0f);
        done_ = true;
        return std::max(0.0, elapsed_ - duration_);
    }
    update(static_cast<float>(elapsed_ / duration_));
    return -1;
}

}  // namespace engine
