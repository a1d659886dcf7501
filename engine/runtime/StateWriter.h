#pragma once

#include <string>
#include <vector>

namespace engine {

class Node;

// Receives a screen's description of its own members for the headless driver's `state`
// command: numbers and flags by value, nodes by their id (null when absent).
class StateWriter {
public:
    virtual ~StateWriter() = default;
    virtual void number(const std::string& name, double value) = 0;
    virtual void flag(const std::string& name, bool value) = 0;
    virtual void text(const std::string& name, const std::string& value) = 0;
    virtual void node(const std::string& name, const Node* node) = 0;
    virtual void nodes(const std::string& name, const std::vector<const Node*>& nodes) = 0;
    // Nested object: members written between begin and end go under `name`.
    virtual void beginObject(const std::string& name) = 0;
    virtual void endObject() = 0;
};

}  // namespace engine
