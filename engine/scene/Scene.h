#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Root of a screen's tree; the engine runs one scene at a time.
class Scene : public Node {
public:
    static Ref<Scene> create();
    const char* typeName() const override { return "Scene"; }
};

// A full-screen node that carries a screen's touch and key handling. Its content size is
// the design size.
class Layer : public Node {
public:
    static Ref<Layer> create();
    const char* typeName() const override { return "Layer"; }
    // Sets the content size to the visible size; false only if that cannot be done.
    virtual bool init();
};

}  // namespace engine
