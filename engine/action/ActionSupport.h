/*
 * Gives the action sources one way to create autoreleased actions, copy finite ones and blend
 * floats.
 */
#pragma once

// Internal to engine/action: helpers shared by the action families.

#include <utility>

#include "engine/action/Action.h"
#include "engine/base/ReleasePool.h"

namespace engine::detail {

template <class T, class... Args>
ActionPtr makeAction(Args&&... args) {
    return autorelease(ActionPtr(new T(std::forward<Args>(args)...)));
}

// The downcast holds only because each finite action's clone() builds another FiniteTimeAction; a
// new action type must keep to that.
inline ActionPtr cloneFinite(const ActionPtr& action) {
    const Ref<Action> copy = action->clone();
    return ActionPtr(static_cast<FiniteTimeAction*>(copy.get()));
}

inline float lerp(float from, float to, float t) {
    // At t == 1 the end value is returned as it is, so rounding cannot leave a property slightly
    // off target.
    return t == 1.0f ? to : from + (to - from) * t;
}

}  // namespace engine::detail
