#pragma once

#include <cstdint>

namespace engine {

class Node;

// Steps the node's running actions that were added before frame `epoch`, in the order
// they were added, and retires those that finished. The caller keeps the node alive.
void stepNodeActions(Node& node, double dt, uint64_t epoch);

}  // namespace engine
