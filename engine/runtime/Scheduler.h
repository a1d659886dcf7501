#pragma once

#include <cstdint>

namespace engine {

class Node;

// The scheduler's per-frame passes over one node; the caller keeps the node alive and
// only runs work added before frame `epoch`.
//
// update(dt) if the node asked for it with scheduleUpdate().
void runNodeUpdate(Node& node, float dt, uint64_t epoch);
// Its timers: each gathers the frame's time and fires once for every whole interval it
// holds (catch-up), with dt = interval; it stops the moment it is unscheduled.
void runNodeTimers(Node& node, double dt, uint64_t epoch);

}  // namespace engine
