#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Root of a screen's tree; the engine runs one scene at a time.
//
// A screen is a Layer subclass inside a scene of its own. Its factories (Factory.h has the
// helpers) read:
//
//   class MyScreen : public engine::Layer {
//   public:
//       static engine::Ref<engine::Scene> createScene() { return engine::createSceneWith<MyScreen>(); }
//       static engine::Ref<MyScreen> create() { return engine::createLayer<MyScreen>(); }
//       bool init() override {
//           if (!Layer::init()) return false;  // content size = the engine's visible size
//           ...build the screen: members are plain pointers into the tree it owns...
//           return true;
//       }
//   };
//
// create() runs `new MyScreen`, then init(); when init() fails the half-made object is
// destroyed and null is returned. createScene() makes an empty Scene and adds one layer from
// create() as its child. Both hand the new object to the release pool, so a plain pointer
// taken from them is valid until the end of the frame; an owner (a parent node, the engine,
// a Ref member) keeps it beyond that.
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
