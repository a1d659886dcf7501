#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
class Node;
}  // namespace engine

namespace app {

// The driver's `dump`: the node tree with every node's fields, children in drawing order.
nlohmann::ordered_json dumpNode(const engine::Node& node);

// The driver's `state`: the running screen, game time, the shared statics, the current
// level record, the stored progress, the last level's result with its stars, the stored
// best stars of every level and the screen's own description of its members.
nlohmann::ordered_json describeState(engine::Engine& engine);

// Name of the running screen: the class of the scene's first layer child.
std::string runningScreenName(engine::Engine& engine);

}  // namespace app
