// Nodes reach the engine that runs them only through the installed node context.
#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/Engine.h"
#include "engine/scene/Menu.h"
#include "engine/scene/NodeContext.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace engine::testing {
namespace {

// Creates and destroys engines on the stack and reads back which one the node context names, then
// checks what node factories yield with it. Constructing an Engine installs it and destroying it
// brings back the one before, so block scope sets the order. No fixture is used, because the last
// test needs a thread of control with no live engine.
TEST(NodeContext, TheNewestEngineIsInstalledAndTheOlderOneTakesOverWhenItGoes) {
    Engine outer;
    EXPECT_EQ(NodeContext::current(), &outer);
    {
        Engine inner;
        inner.setView(std::make_unique<View>());
        inner.getView()->setDesignResolutionSize(480, 320, ResolutionPolicy::ExactFit);
        EXPECT_EQ(NodeContext::current(), &inner);
        EXPECT_EQ(Scene::create()->getContentSize(), Size(480, 320));
    }
    EXPECT_EQ(NodeContext::current(), &outer);
    // Without a view the area is the view's default design size.
    EXPECT_EQ(Scene::create()->getContentSize(), View::defaultDesignSize());
}

TEST(NodeContext, ScenesLayersAndMenusCoverTheVisibleAreaOfTheView) {
    Engine engine;
    engine.setView(std::make_unique<View>());
    engine.getView()->setDesignResolutionSize(1024, 768, ResolutionPolicy::ExactFit);
    EXPECT_EQ(Scene::create()->getContentSize(), Size(1024, 768));
    EXPECT_EQ(Layer::create()->getContentSize(), Size(1024, 768));
    // ExactFit leaves no cropped margin, so the expected size is the design size itself.
    EXPECT_EQ(Menu::create()->getContentSize(), Size(1024, 768));
}

TEST(NodeContext, WithoutAnEngineLoadsFailAndScenesAreEmptyInsteadOfStopping) {
    // A fatal assertion, since the lines below mean nothing if an engine is still installed.
    ASSERT_EQ(NodeContext::current(), nullptr);
    EXPECT_EQ(Sprite::create("anything.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("frame.png"), nullptr);
    EXPECT_EQ(Scene::create()->getContentSize(), Size());
}

}  // namespace
}  // namespace engine::testing
