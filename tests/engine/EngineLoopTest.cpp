// The engine's frame: stage order, plain scene changes, pause and stopped animation.

#include <gtest/gtest.h>

#include "engine/action/Action.h"
#include "engine/scene/Factory.h"
#include "engine/scene/Touch.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine::testing {
namespace {

using engine::testing::PrintTo;

// Steps the engine by whole frames of 1/60 second and checks what has happened after each batch.
// Scene changes are only requested by replaceScene and take effect at the end of the next frame,
// so the tests look at the state on both sides of a run call. Probe nodes report enter and exit
// hooks and destruction through pointers to local variables, which makes lifetimes visible.
// Further tests cover the screen factories, the release pool and the mapping between window and
// design points.
class EngineLoop : public EngineTest {
protected:
    Ref<Node> addNode() {
        Ref<Node> n = Node::create();
        scene->addChild(n);
        return n;
    }
    // Uses one touch id for both phases, so the engine sees a single complete touch.
    void tap() {
        engine.handleTouch(TouchPhase::Began, 1, Vec2(1, 1));
        engine.handleTouch(TouchPhase::Ended, 1, Vec2(1, 1));
    }
};

// The action is started before the timer is scheduled, so the expected order comes from the
// frame's stages and not from the order of registration.
TEST_F(EngineLoop, TimersRunBeforeActionsAndTheSceneChangeComesLast) {
    std::vector<std::string> order;
    Ref<Node> n = addNode();
    n->runAction(callFunc([&] { order.push_back("action"); }));
    n->schedule([&](float) { order.push_back("timer"); }, 0, "every frame");
    Ref<Scene> next(new Scene());
    next->addChild(new ProbeNode("next", &order));
    engine.replaceScene(next);
    EXPECT_EQ(engine.getRunningScene(), scene.get());
    run(1);
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "action", "enter next"}));
    EXPECT_EQ(engine.getRunningScene(), next.get());
    EXPECT_FALSE(scene->isRunning());
    EXPECT_FALSE(n->isScheduled("every frame")) << "the old scene's timers are stopped";
    // Takes the probe's scene out while the local vector still exists, since the probe's exit hook
    // writes into it.
    engine.replaceScene(Scene::create());
    run(1);
}

TEST_F(EngineLoop, ReplacedSceneIsReleasedAtTheEndOfTheFrame) {
    int destroyed = 0;
    Ref<Scene> first(new Scene());
    first->addChild(new ProbeNode("layer", nullptr, &destroyed));
    engine.replaceScene(first);
    run(1);
    // Drops the test's own reference; from here the engine's hold on the running scene keeps the
    // layer alive, and the counter shows when that ends.
    first.reset();
    engine.replaceScene(Scene::create());
    EXPECT_EQ(destroyed, 0);
    run(1);
    EXPECT_EQ(destroyed, 1);
}

// The old scene must outlive the frame stage in which its own action asks for the replacement. The
// third step of the sequence still touches the layer after that request, and the layer is
// destroyed only once the scene has been swapped.
TEST_F(EngineLoop, ReplacingFromAnActionOfTheOldSceneIsSafe) {
    int destroyed = 0;
    Ref<Scene> old(new Scene());
    Node* layer = new ProbeNode("layer", nullptr, &destroyed);
    old->addChild(layer);
    Ref<Scene> next = Scene::create();
    // The layer is captured as a plain pointer, because a Ref held by its own action would form a
    // cycle of ownership. The 0.1 second delay ends well within the 20 frames, about 0.33 seconds,
    // run below.
    layer->runAction(sequence({delayTime(0.1), callFunc([this, next] { engine.replaceScene(next); }),
                               callFunc([layer] { layer->setTag(42); })}));
    engine.replaceScene(old);
    old.reset();
    run(20);
    EXPECT_EQ(engine.getRunningScene(), next.get());
    EXPECT_EQ(destroyed, 1);
}

TEST_F(EngineLoop, PauseFreezesTimersAndActionsButNotTouchesOrDrawing) {
    Ref<Sprite> s = sprite("pic", 8, 8);
    scene->addChild(s);
    s->runAction(moveBy(1.0, Vec2(60, 0)));
    int ticks = 0, touches = 0;
    s->schedule([&](float) { ++ticks; }, 0.1f, "tick");
    Ref<TouchListener> l = TouchListener::create();
    // Counts the touch and returns true in one expression, which claims it.
    l->onTouchBegan = [&](Touch*) { return ++touches > 0; };
    s->addTouchListener(l);

    // Half a second passes: the move covers 30 of its 60 units and the 0.1 second timer fires 5
    // times. The 60 paused frames add nothing, and the last 30 complete both to 60 units and 10
    // ticks.
    run(30);
    const float x = s->getPositionX();
    engine.pause();
    run(60);
    EXPECT_EQ(s->getPositionX(), x);
    EXPECT_EQ(ticks, 5);
    tap();
    EXPECT_EQ(touches, 1);
    RecordingRenderer renderer;
    engine.draw(renderer);
    EXPECT_EQ(renderer.quads.size(), 1u);

    engine.resume();
    run(30);
    EXPECT_FLOAT_EQ(s->getPositionX(), 60);
    EXPECT_EQ(ticks, 10) << "resumed where it stopped";
}

TEST_F(EngineLoop, StoppedAnimationMakesFrameDoNothing) {
    Ref<Node> n = addNode();
    int ticks = 0;
    n->schedule([&](float) { ++ticks; }, 0.1f, "tick");
    // Three frames gather 0.05 seconds, half the timer's interval. The 600 frames while stopped
    // are not even counted, and three more after the restart reach 0.1 seconds and give the single
    // tick.
    run(3);
    engine.stopAnimation();
    run(600);
    EXPECT_EQ(engine.frameCount(), 3u);
    EXPECT_EQ(ticks, 0);
    engine.startAnimation();
    run(3);
    EXPECT_EQ(ticks, 1) << "the timer goes on from the time it had gathered";
}

// Engines nest like a stack: the inner one takes over Engine::get() while it lives, and its
// destruction hands the role back.
TEST_F(EngineLoop, GetReturnsTheMostRecentLiveEngine) {
    EXPECT_EQ(&Engine::get(), &engine);
    {
        Engine second;
        EXPECT_EQ(&Engine::get(), &second);
    }
    EXPECT_EQ(&Engine::get(), &engine) << "back to the engine made before it";
}

TEST_F(EngineLoop, LayerTakesTheVisibleSize) {
    auto view = std::make_unique<View>("test");
    view->setDesignResolutionSize(480, 320, ResolutionPolicy::ExactFit);
    engine.setView(std::move(view));
    Ref<Layer> layer = Layer::create();
    EXPECT_EQ(layer->getContentSize(), Size(480, 320));
}

// A screen whose init can be made to fail after the base class has succeeded. The destruction
// counter is static because the factories create the object themselves, so a test has no instance
// to give a counter to; it must be reset before use.
struct Screen : Layer {
    static int destroyed;
    explicit Screen(bool ok = true) : ok_(ok) {}
    ~Screen() override { ++destroyed; }
    bool init() override { return Layer::init() && ok_; }
    bool ok_;
};
int Screen::destroyed = 0;

struct BrokenScreen : Screen {
    BrokenScreen() : Screen(false) {}
};

// A failed init gives null from createLayer, but createSceneWith still returns a scene, only
// without the screen as its child.
TEST_F(EngineLoop, FactoriesReturnNullAndDestroyTheHalfMadeScreen) {
    Screen::destroyed = 0;
    EXPECT_EQ(createLayer<BrokenScreen>(), nullptr);
    EXPECT_EQ(Screen::destroyed, 1);
    Ref<Scene> good = createSceneWith<Screen>();
    ASSERT_EQ(good->getChildren().size(), 1u);
    EXPECT_NE(dynamic_cast<Screen*>(good->getChildren()[0].get()), nullptr);
    LogCapture logs;
    EXPECT_TRUE(createSceneWith<BrokenScreen>()->getChildren().empty());
}

TEST_F(EngineLoop, CreatedNodeHeldByAPlainPointerLivesUntilTheFrameEnds) {
    int destroyed = 0;
    Node* loose = nullptr;
    {
        // The inner block ends the only Ref the test holds, leaving the plain pointer and the
        // pool's reference.
        Ref<Node> made = autorelease(Ref<Node>(new ProbeNode("loose", nullptr, &destroyed)));
        loose = made;
    }
    loose->setTag(3);  // still valid: the release pool holds it
    Node* moved = Node::create();
    scene->addChild(moved);
    // Once removed, the node has no parent to own it. It must be given to the other node before
    // the frame ends, when the pool lets go.
    moved->removeFromParentAndKeepRunning();
    Ref<Node> other = addNode();
    other->addChild(moved);
    run(1);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(moved->getParent(), other.get());
}

struct ViewCase {
    const char* name;
    Size frame;
    Vec2 window;
    Vec2 design;
};

// ExactFit scales each axis on its own and turns y over, since window points count from the top.
// For HalfSize, x is 120 * 960 / 480 = 240 and y is 640 - 80 * 640 / 320 = 480. Each case is
// checked in both directions.
class ExactFit : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ExactFit, MapsWindowPointsOntoTheDesignArea) {
    View view;
    view.setDesignResolutionSize(960, 640, ResolutionPolicy::ExactFit);
    view.setFrameSize(GetParam().frame);
    EXPECT_TRUE(near(view.windowToDesign(GetParam().window), GetParam().design));
    EXPECT_TRUE(near(view.designToWindow(GetParam().design), GetParam().window));
}

INSTANTIATE_TEST_SUITE_P(Windows, ExactFit,
                         ::testing::Values(ViewCase{"SameSizeTopLeft", {960, 640}, {0, 0}, {0, 640}},
                                           ViewCase{"SameSizeBottomRight", {960, 640}, {960, 640}, {960, 0}},
                                           ViewCase{"HalfSize", {480, 320}, {120, 80}, {240, 480}},
                                           ViewCase{"WideWindow", {1920, 640}, {960, 320}, {480, 320}},
                                           ViewCase{"TallWindow", {960, 1280}, {480, 1280}, {480, 0}}),
                         CaseName());

}  // namespace
}  // namespace engine::testing
