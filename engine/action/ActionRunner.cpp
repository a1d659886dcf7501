#include "engine/action/ActionRunner.h"

#include "engine/scene/NodeRuntime.h"

namespace engine {

void stepNodeActions(Node& node, double dt, uint64_t epoch) {
    Node::RuntimeState& rs = node.runtime();
    if (rs.actions.empty()) return;
    ++rs.iterating;
    // By index: a step may run more actions on this node, which appends (and may move the
    // vector); nothing is erased until the walk is over.
    for (std::size_t i = 0; i < rs.actions.size(); ++i) {
        if (rs.actions[i].removed || rs.actions[i].epoch >= epoch) continue;
        const Ref<Action> action = rs.actions[i].action;
        action->step(dt);
        if (action->isDone()) rs.actions[i].removed = true;
        // Taken out of the tree by its own action (without cleanup): its other actions wait
        // until it is back in a running tree.
        if (!node.isRunning()) break;
    }
    --rs.iterating;
    rs.compactIfIdle();
}

}  // namespace engine
