#pragma once

// Internal to the engine: the per-node state the frame loop steps (actions, timers, the
// update hook) and the frame counter that decides when newly added work first runs.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

namespace engine {

// Tolerance when comparing accumulated frame time with a duration or an interval: sums of
// 1/60 s steps and float durations round, and a step that is due must never slip a frame.
inline constexpr double kTimeEpsilon = 1e-6;

// Work added during frame N carries epoch N and runs from frame N + 1; work added between
// frames (input handlers) carries the previous frame's epoch and runs in the next frame.
uint64_t currentFrameEpoch();
void advanceFrameEpoch();

struct Node::Timer {
    std::string key;
    TimerCallback callback;
    double interval = 0;  // 0: every frame, called with the frame's time
    double elapsed = 0;
    uint64_t epoch = 0;
    bool once = false;
    bool cancelled = false;
};

struct Node::RuntimeState {
    struct RunningAction {
        Ref<Action> action;
        uint64_t epoch = 0;
        bool removed = false;
    };

    std::vector<RunningAction> actions;
    // Timers live behind pointers so that one stays put while its callback runs, even if
    // the callback schedules more timers on the same node.
    std::vector<std::unique_ptr<Timer>> timers;
    bool updateScheduled = false;
    uint64_t updateEpoch = 0;
    // Nonzero while the frame loop walks these lists: removals only mark entries then, and
    // the walker erases them when it is done.
    int iterating = 0;

    bool hasWork() const { return updateScheduled || !actions.empty() || !timers.empty(); }

    void compactIfIdle() {
        if (iterating != 0) return;
        std::erase_if(actions, [](const RunningAction& a) { return a.removed; });
        std::erase_if(timers, [](const std::unique_ptr<Timer>& t) { return t->cancelled; });
    }
};

}  // namespace engine
