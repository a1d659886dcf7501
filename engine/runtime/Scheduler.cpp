#include "engine/runtime/Scheduler.h"

#include "engine/scene/NodeRuntime.h"

namespace engine {

void runNodeUpdate(Node& node, float dt, uint64_t epoch) {
    const Node::RuntimeState& rs = node.runtime();
    if (rs.updateScheduled && rs.updateEpoch < epoch) node.update(dt);
}

void runNodeTimers(Node& node, double dt, uint64_t epoch) {
    Node::RuntimeState& rs = node.runtime();
    if (rs.timers.empty()) return;
    ++rs.iterating;
    // By index and through the stable Timer pointer: a callback may schedule more timers.
    for (std::size_t i = 0; i < rs.timers.size(); ++i) {
        Node::Timer* timer = rs.timers[i].get();
        if (timer->cancelled || timer->epoch >= epoch) continue;
        if (timer->interval <= 0) {
            if (timer->once) timer->cancelled = true;
            if (timer->callback) timer->callback(static_cast<float>(dt));
            continue;
        }
        timer->elapsed += dt;
        while (!timer->cancelled && node.isRunning() && timer->elapsed + kTimeEpsilon >= timer->interval) {
            timer->elapsed -= timer->interval;
            // Marked before the call, so the callback may schedule the same key afresh.
            if (timer->once) timer->cancelled = true;
            if (timer->callback) timer->callback(static_cast<float>(timer->interval));
        }
    }
    --rs.iterating;
    rs.compactIfIdle();
}

}  // namespace engine
