// One-by-one touch dispatch: topmost first, claiming, swallowing, one finger, and tree
// or scene changes made from inside handlers.

#include <gtest/gtest.h>

#include "engine/scene/Touch.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine::testing {
namespace {

// Feeds touches and keys straight into the engine and compares the order in which listeners hear
// them. The helpers attach listeners that write a phase and a label to the shared log, so one
// vector shows both who was called and in what order. A touch goes through Began, any Moved, then
// Ended or Cancelled, and whoever returns true from Began gets the later phases. No frame has to
// run for dispatch itself; run() is used where a scene change or a release has to take effect.
class TouchDispatch : public EngineTest {
protected:
    // A listener that records every phase it sees under `label`.
    Ref<TouchListener> listen(Node* node, const std::string& label, bool claim = true, bool swallow = false) {
        Ref<TouchListener> l = TouchListener::create();
        l->swallowTouches = swallow;
        // The label is captured by value because the listener outlives this call.
        l->onTouchBegan = [this, label, claim](Touch*) {
            // Logged before the answer is given, so a listener that refuses the touch still leaves
            // a trace.
            log.push_back("began " + label);
            return claim;
        };
        l->onTouchMoved = [this, label](Touch*) { log.push_back("moved " + label); };
        l->onTouchEnded = [this, label](Touch*) { log.push_back("ended " + label); };
        l->onTouchCancelled = [this, label](Touch*) { log.push_back("cancelled " + label); };
        node->addTouchListener(l);
        return l;
    }
    // The listener refuses each touch, so the offer travels on to the nodes below and the log
    // shows the complete order.
    Ref<Node> child(Node* parent, int z, const std::string& label) {
        Ref<Node> n = Node::create();
        parent->addChild(n, z);
        listen(n, label, false);
        return n;
    }
    void tap(int id = 1) {
        engine.handleTouch(TouchPhase::Began, id, Vec2(10, 10));
        engine.handleTouch(TouchPhase::Ended, id, Vec2(10, 10));
    }
    std::vector<std::string> log;
};

TEST_F(TouchDispatch, OffersTheTouchTopmostFirstInReverseDrawingOrder) {
    Ref<Node> parent = child(scene, 0, "parent");
    child(parent, -1, "a");
    child(parent, 0, "b");
    child(parent, -1, "c");
    child(parent, 1, "d");
    child(parent, 0, "e");
    engine.handleTouch(TouchPhase::Began, 1, Vec2(0, 0));
    // Drawing runs a, c, parent, b, e, d: negative z goes before the parent, the rest after it,
    // and equal z keeps the order of adding. The touch takes that list backwards.
    EXPECT_EQ(log, (std::vector<std::string>{"began d", "began e", "began b", "began parent", "began c", "began a"}));
}

TEST_F(TouchDispatch, ChildOfALowerSiblingStaysBelowTheHigherSibling) {
    Ref<Node> low = child(scene, 0, "low");
    child(low, 5, "low's child");
    child(scene, 1, "high");
    engine.handleTouch(TouchPhase::Began, 1, Vec2(0, 0));
    // z is compared among siblings only. The 5 ranks the child within "low", whose own 0 still
    // puts the whole branch under "high".
    EXPECT_EQ(log, (std::vector<std::string>{"began high", "began low's child", "began low"}));
}

TEST_F(TouchDispatch, OnlyClaimersFollowAndASwallowerHidesTheTouchFromBelow) {
    Ref<Node> bottom = Node::create(), middle = Node::create(), top = Node::create(), above = Node::create();
    scene->addChild(bottom);
    scene->addChild(middle);
    scene->addChild(top);
    scene->addChild(above);
    listen(bottom, "bottom");
    listen(middle, "middle", true, true);
    listen(top, "top", true, false);
    listen(above, "above", false);
    engine.handleTouch(TouchPhase::Began, 1, Vec2(1, 1));
    engine.handleTouch(TouchPhase::Moved, 1, Vec2(2, 2));
    engine.handleTouch(TouchPhase::Ended, 1, Vec2(2, 2));
    // "above" refuses and hears no more, "top" claims but lets the touch through, and "middle"
    // claims and swallows it, so "bottom" is never asked.
    EXPECT_EQ(log, (std::vector<std::string>{"began above", "began top", "began middle", "moved top", "moved middle",
                                             "ended top", "ended middle"}));
}

TEST_F(TouchDispatch, ASecondFingerIsIgnoredWithAllItsPhases) {
    listen(scene, "scene");
    engine.handleTouch(TouchPhase::Began, 1, Vec2(1, 1));
    engine.handleTouch(TouchPhase::Began, 2, Vec2(5, 5));
    engine.handleTouch(TouchPhase::Moved, 2, Vec2(6, 6));
    engine.handleTouch(TouchPhase::Ended, 2, Vec2(6, 6));
    // Finger 2 has ended, yet the first is still down: an end counts only for the finger being
    // tracked.
    EXPECT_TRUE(engine.isTouchDown());
    engine.handleTouch(TouchPhase::Cancelled, 1, Vec2(1, 1));
    EXPECT_FALSE(engine.isTouchDown());
    // With finger 1 cancelled, the id ignored before is accepted like any other.
    tap(2);
    EXPECT_EQ(log, (std::vector<std::string>{"began scene", "cancelled scene", "began scene", "ended scene"}));
}

TEST_F(TouchDispatch, TouchKeepsItsStartAndPreviousLocations) {
    Touch seen;
    Ref<TouchListener> l = TouchListener::create();
    // Without this claim the moves would not reach the listener.
    l->onTouchBegan = [](Touch*) { return true; };
    // Copies the touch at each move, so the values checked are those of the second one: the
    // previous location is (3, 4), not the start.
    l->onTouchMoved = [&](Touch* t) { seen = *t; };
    scene->addTouchListener(l);
    engine.handleTouch(TouchPhase::Began, 3, Vec2(1, 2));
    engine.handleTouch(TouchPhase::Moved, 3, Vec2(3, 4));
    engine.handleTouch(TouchPhase::Moved, 3, Vec2(5, 6));
    EXPECT_EQ(seen.getStartLocation(), Vec2(1, 2));
    EXPECT_EQ(seen.getPreviousLocation(), Vec2(3, 4));
    EXPECT_EQ(seen.getLocation(), Vec2(5, 6));
}

TEST_F(TouchDispatch, NodesOutsideTheRunningTreeAndDisabledListenersAreSkipped) {
    Ref<Node> detached = Node::create();
    listen(detached, "detached");
    Ref<Node> removed = Node::create();
    scene->addChild(removed);
    listen(removed, "removed");
    // Removed after its listener was added, so dispatch must go by the tree as it is now and not
    // by what was once registered.
    removed->removeFromParent();
    Ref<Node> off = Node::create();
    scene->addChild(off);
    // The returned reference is the same listener the node holds, so switching it off here takes
    // effect in dispatch.
    listen(off, "off")->enabled = false;
    listen(scene, "scene");
    tap();
    EXPECT_EQ(log, (std::vector<std::string>{"began scene", "ended scene"}));
}

TEST_F(TouchDispatch, HandlerRemovingNodesBelowItIsSafe) {
    int destroyed = 0;
    Node* lower = new ProbeNode("lower", nullptr, &destroyed);
    scene->addChild(lower);
    listen(lower, "lower");
    Ref<Node> upper = Node::create();
    scene->addChild(upper);
    Ref<TouchListener> l = TouchListener::create();
    l->onTouchBegan = [lower](Touch*) {
        lower->removeFromParent();
        // Refusing passes the touch on, which would reach the lower node if it were still in the
        // tree.
        return false;
    };
    upper->addTouchListener(l);
    tap();
    // The release is checked after a full frame, so the test does not depend on whether it happens
    // at the removal or later in the frame.
    run(1);
    EXPECT_TRUE(log.empty()) << "a node removed by a handler above is no longer offered the touch";
    EXPECT_EQ(destroyed, 1);
}

TEST_F(TouchDispatch, SceneReplacedFromInsideAHandlerIsReleasedAtTheSceneChange) {
    int destroyed = 0;
    std::vector<std::string> journal;
    // Raw on purpose: a reference held here would keep the new scene alive whatever the engine
    // did.
    Scene* replacement = nullptr;
    {
        Ref<Scene> old(new Scene());
        auto* layer = new ProbeNode("old layer", &journal, &destroyed);
        old->addChild(layer);
        Ref<TouchListener> l = TouchListener::create();
        l->onTouchBegan = [&replacement, &journal, this](Touch*) {
            Ref<Scene> next = Scene::create();
            next->addChild(new ProbeNode("new layer", &journal));
            replacement = next;
            engine.replaceScene(next);
            return true;
        };
        l->onTouchEnded = [&journal](Touch*) { journal.push_back("ended on old"); };
        layer->addTouchListener(l);
        engine.replaceScene(old);
        run(1);  // the engine is now the old scene's only owner
    }
    // Drops the fixture's reference to its first scene, which is no longer running.
    scene.reset();
    // Discards what the old layer wrote on entering, so the journal starts at the tap.
    journal.clear();
    // The began handler asks for the new scene, but the touch still ends on the old one, because
    // the swap waits for the next frame.
    tap();
    EXPECT_EQ(destroyed, 0);
    EXPECT_NE(engine.getRunningScene(), replacement) << "replaced at the scene-change stage, not at once";
    run(1);
    EXPECT_EQ(engine.getRunningScene(), replacement);
    EXPECT_EQ(destroyed, 1);
    // The new scene enters before the old one exits.
    EXPECT_EQ(journal, (std::vector<std::string>{"ended on old", "enter new layer", "exit old layer"}));
    engine.replaceScene(Scene::create());  // the new layer leaves while `journal` still exists
    run(1);
}

TEST_F(TouchDispatch, KeyReleasesReachEveryKeyListenerOfTheRunningScene) {
    std::vector<std::string> got;
    auto keys = [&](Node* n, const std::string& label) {
        Ref<KeyListener> k = KeyListener::create();
        k->onKeyReleased = [&got, label](KeyCode code) {
            if (code == KeyCode::Back) got.push_back(label);
        };
        n->addKeyListener(k);
    };
    Ref<Node> layer = Node::create();
    scene->addChild(layer);
    Ref<Node> deep = Node::create();
    layer->addChild(deep);
    keys(layer, "layer");
    keys(deep, "deep");
    Ref<Node> detached = Node::create();
    keys(detached, "detached");
    engine.handleKeyReleased(KeyCode::Back);
    // Keys are not claimed, so both listeners hear the release, the parent before its child. The
    // detached node is passed over.
    EXPECT_EQ(got, (std::vector<std::string>{"layer", "deep"}));
}

}  // namespace
}  // namespace engine::testing
