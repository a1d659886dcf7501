// Freezing a subtree: its actions, timers and update hooks stop where they are and go on
// from there when thawed, while the rest of the scene runs, draws and takes touches.

#include <gtest/gtest.h>

#include "engine/action/Action.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine::testing {
namespace {

using engine::testing::PrintTo;

class Freeze : public EngineTest {
protected:
    Freeze() {
        frozen = Node::create();
        scene->addChild(frozen);
        child = Node::create();
        frozen->addChild(child);
        sibling = Node::create();
        scene->addChild(sibling);
    }
    Ref<Node> frozen, child, sibling;
};

TEST_F(Freeze, SubtreeStopsWhereItIsAndResumesFromThere) {
    int ticks = 0, siblingTicks = 0;
    frozen->schedule([&](float) { ++ticks; }, 0.1f, "tick");
    sibling->schedule([&](float) { ++siblingTicks; }, 0.1f, "tick");
    child->runAction(moveTo(1.0, Vec2(60, 0)));
    run(30);  // half a second: 5 ticks, the move half done
    ASSERT_EQ(ticks, 5);
    ASSERT_NEAR(child->getPositionX(), 30, 1e-3);

    frozen->setFrozen(true);
    run(600);
    EXPECT_EQ(ticks, 5) << "no tick while frozen";
    EXPECT_NEAR(child->getPositionX(), 30, 1e-3) << "a child's action does not step either";
    EXPECT_EQ(siblingTicks, 105) << "the rest of the scene runs on";

    frozen->setFrozen(false);
    run(30);
    EXPECT_EQ(ticks, 10) << "the timer goes on from its own elapsed time, not the wall's";
    EXPECT_NEAR(child->getPositionX(), 60, 1e-3);
}

TEST_F(Freeze, WorkAddedWhileFrozenWaitsForTheThaw) {
    frozen->setFrozen(true);
    bool called = false;
    child->runAction(sequence({delayTime(0.1), callFunc([&] { called = true; })}));
    run(60);
    EXPECT_FALSE(called);
    frozen->setFrozen(false);
    run(6);
    EXPECT_TRUE(called);
}

TEST_F(Freeze, FrozenNodesStillTakeTouches) {
    int touches = 0;
    Ref<TouchListener> l = TouchListener::create();
    l->onTouchBegan = [&](Touch*) {
        ++touches;
        return true;
    };
    child->addTouchListener(l);
    frozen->setFrozen(true);
    engine.handleTouch(TouchPhase::Began, 1, Vec2(1, 1));
    engine.handleTouch(TouchPhase::Ended, 1, Vec2(1, 1));
    EXPECT_EQ(touches, 1);
}

}  // namespace
}  // namespace engine::testing
