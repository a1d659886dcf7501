// When actions fire relative to frame boundaries: exact carry-over, duration 0, epsilon.

#include <gtest/gtest.h>

#include "engine/action/Action.h"
#include "tests/engine/EngineTestSupport.h"

namespace engine::testing {
namespace {

using engine::testing::PrintTo;

// Steps a small scene frame by frame and checks in which frame an action takes effect. Tests give
// actions to the shared `node`, which the fixture places in the scene, and then call `run` with a
// number of frames and, where it matters, a frame length; the default is 1/60 s. Callbacks record
// frame numbers or count calls, so an effect that comes early, late or twice shows up in the
// comparison.
class ActionTiming : public EngineTest {
protected:
    ActionTiming() {
        node = Node::create();
        scene->addChild(node);
    }
    // The callback keeps a reference to `frames`, so the vector must outlive the action.
    ActionPtr markFrame(std::vector<uint64_t>& frames) {
        return callFunc([this, &frames] { frames.push_back(engine.frameCount()); });
    }
    Ref<Node> node;
};

struct DelayCase {
    const char* name;
    double delay;
    double dt;
    uint64_t expectedFrame;
};

class DelayThenCall : public ActionTiming, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(DelayThenCall, FiresInTheFrameWhoseTimeReachesTheDelay) {
    const DelayCase& c = GetParam();
    std::vector<uint64_t> fired;
    node->runAction(sequence({delayTime(c.delay), markFrame(fired)}));
    // Ten frames beyond the expected one would expose a late or repeated call, since the list must
    // hold exactly one entry.
    run(static_cast<int>(c.expectedFrame) + 10, c.dt);
    EXPECT_EQ(fired, std::vector<uint64_t>{c.expectedFrame});
}

// The expected frame is delay divided by dt: 0.5 s at 60 frames per second gives 30. As a float,
// 0.3 is slightly more than 0.3, so frame 18 is reached only with some tolerance in the
// comparison. A zero delay still needs the first frame.
INSTANTIATE_TEST_SUITE_P(
    Frames, DelayThenCall,
    ::testing::Values(DelayCase{"HalfSecondAt60", 0.5, 1.0 / 60, 30}, DelayCase{"TenthAt60", 0.1, 1.0 / 60, 6},
                      DelayCase{"FloatThreeTenthsAt60", 0.3f, 1.0 / 60, 18},
                      DelayCase{"ThreeSecondsAt60", 3.0, 1.0 / 60, 180}, DelayCase{"HalfSecondAt30", 0.5, 1.0 / 30, 15},
                      DelayCase{"HalfSecondInTenths", 0.5, 0.1, 5}, DelayCase{"ZeroDelay", 0.0, 1.0 / 60, 1}),
    CaseName());

TEST_F(ActionTiming, DurationZeroIntervalCompletesOnItsFirstStep) {
    node->runAction(moveTo(0, Vec2(40, 50)));
    EXPECT_EQ(node->getPosition(), Vec2(0, 0)) << "actions step in frames, not when they are run";
    run(1);
    EXPECT_EQ(node->getPosition(), Vec2(40, 50));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTiming, SequenceOfInstantStepsRunsInOneFrame) {
    std::vector<std::string> order;
    node->setVisible(false);
    node->runAction(sequence({callFunc([&] { order.push_back("a"); }), show(), fadeOut(0), moveTo(0, Vec2(5, 5)),
                              delayTime(0), callFunc([&] { order.push_back("b"); })}));
    // A single frame has to pass through all six steps, as none of them uses up time.
    run(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(node->getPosition(), Vec2(5, 5));
}

TEST_F(ActionTiming, RepeatOfAnInstantRunsAllTimesInOneFrame) {
    int calls = 0;
    node->runAction(repeat(callFunc([&] { ++calls; }), 3));
    run(1);
    EXPECT_EQ(calls, 3);
    // Three more frames show that the finished repeat does not start again.
    run(3);
    EXPECT_EQ(calls, 3);
}

TEST_F(ActionTiming, RepeatForeverOfZeroDurationRunsOncePerFrame) {
    int calls = 0;
    // A loop without duration never uses up the frame's time, so it has to stop after one pass per
    // frame or it would spin forever inside the first.
    node->runAction(repeatForever(sequence({delayTime(0), callFunc([&] { ++calls; })})));
    run(5);
    EXPECT_EQ(calls, 5);
}

TEST_F(ActionTiming, RepeatForeverCarriesLeftoverTimeIntoTheNextLoop) {
    // Loops of 0.25 s in frames of 0.1 s end at 0.25, 0.5, 0.75, 1.0.
    std::vector<uint64_t> fired;
    // The first loop ends in frame 3, at 0.3 s, with 0.05 s left over that counts towards the
    // second. Dropping the leftover would give frames 3, 6 and 9 instead.
    node->runAction(repeatForever(sequence({delayTime(0.25), markFrame(fired)})));
    run(10, 0.1);
    EXPECT_EQ(fired, (std::vector<uint64_t>{3, 5, 8, 10}));
}

TEST_F(ActionTiming, RepeatForeverDoesNotDriftOverManyLoops) {
    int calls = 0;
    node->runAction(repeatForever(sequence({delayTime(0.1), callFunc([&] { ++calls; })})));
    // A loop lasts exactly six frames, so 6000 frames hold 1000 loops. If rounding pushed the
    // loops to a seventh frame, there would be only 857 calls.
    run(6000);  // 100 s
    EXPECT_EQ(calls, 1000);
}

TEST_F(ActionTiming, SequenceHandsLeftoverTimeToTheNextStep) {
    node->runAction(sequence({moveBy(0.25, Vec2(10, 0)), moveBy(0.25, Vec2(0, 10))}));
    run(3, 0.1);  // 0.3 s: the first move done, the second 0.05 s (a fifth) in
    EXPECT_TRUE(near(node->getPosition(), Vec2(10, 2), 1e-4f));
    run(2, 0.1);
    EXPECT_TRUE(near(node->getPosition(), Vec2(10, 10), 1e-4f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTiming, SpawnLastsAsLongAsItsLongestPart) {
    std::vector<uint64_t> fired;
    node->runAction(sequence({spawn({moveBy(0.2, Vec2(10, 0)), fadeTo(0.5, 0)}), markFrame(fired)}));
    // At 0.2 s the move is complete but the fade is just 40 percent done. The callback has to wait
    // for the fade, which ends in frame 30.
    run(12);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
    EXPECT_GT(node->getOpacity(), 0);
    run(40);
    EXPECT_EQ(fired, std::vector<uint64_t>{30});
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionTiming, ConcurrentRelativeMovesAddUp) {
    // Both moves change the same position in the same frames. Each must add its own share per
    // step; setting start plus progress would wipe out the other's movement.
    node->runAction(moveBy(0.5, Vec2(30, 0)));
    node->runAction(moveBy(0.5, Vec2(0, 20)));
    run(30);
    EXPECT_TRUE(near(node->getPosition(), Vec2(30, 20)));
}

TEST_F(ActionTiming, ActionAddedDuringAStepRunsFromTheNextFrame) {
    std::vector<uint64_t> fired;
    node->runAction(callFunc([&] { node->runAction(markFrame(fired)); }));
    run(1);
    EXPECT_TRUE(fired.empty());
    run(1);
    EXPECT_EQ(fired, std::vector<uint64_t>{2});
}

TEST_F(ActionTiming, ActionOnANodeOutsideTheTreeStartsOnceItEnters) {
    Ref<Node> detached = Node::create();
    std::vector<uint64_t> fired;
    detached->runAction(sequence({delayTime(0.1), markFrame(fired)}));
    // Time spent outside the tree does not count towards the delay. The node enters after frame
    // 20, and 0.1 s takes six more frames, hence 26.
    run(20);
    EXPECT_TRUE(fired.empty());
    scene->addChild(detached);
    run(10);
    EXPECT_EQ(fired, std::vector<uint64_t>{26});
}

TEST_F(ActionTiming, StoppingAllActionsFromInsideACallbackEndsTheSequenceThere) {
    bool after = false;
    node->runAction(
        repeatForever(sequence({callFunc([&] { node->stopAllActions(); }), callFunc([&] { after = true; })})));
    run(3);
    EXPECT_FALSE(after);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionTiming, StopByTagFromInsideItsOwnCallback) {
    int calls = 0;
    // The loop fires about every three frames, so its second call comes around frame 6. The rest
    // of the 60 frames shows that no call follows the stop, although the action ended itself while
    // being stepped.
    Ref<Action> loop = repeatForever(sequence({delayTime(0.05), callFunc([&] {
                                                   if (++calls == 2) node->stopActionByTag(7);
                                               })}));
    loop->setTag(7);
    node->runAction(loop);
    run(60);
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionTiming, NodeRemovingItselfFromItsOwnCallbackIsReleasedSafely) {
    int destroyed = 0;
    bool after = false;
    // With the scene as sole owner, removal destroys the node while its own callback is running.
    // The lambda captures a raw pointer because a Ref would be a second owner. Neither the next
    // step nor the callback due at 0.5 s may run afterwards.
    Node* probe = new ProbeNode("probe", nullptr, &destroyed);
    scene->addChild(probe);  // the scene is its only owner
    probe->runAction(
        sequence({delayTime(0.1), callFunc([probe] { probe->removeFromParent(); }), callFunc([&] { after = true; })}));
    probe->schedule([&](float) { after = true; }, 0.5f, "late");
    run(60);
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(after);
}

TEST_F(ActionTiming, AnimationShowsFramesInTurnAndKeepsTheLast) {
    textures.add("sheet.png", 64, 64);
    Texture* sheet = engine.assets().texture("sheet.png");
    std::vector<Ref<SpriteFrame>> frames;
    for (int i = 0; i < 3; ++i) {
        // The heights are 16, 20 and 24, so the content size at the end tells which frame is
        // showing.
        frames.push_back(
            SpriteFrame::create(sheet, Rect(16.0f * i, 0, 16, 16 + 4.0f * i), false, Vec2(), Size(16, 16 + 4.0f * i)));
        frames.back()->name = "f" + std::to_string(i);
    }
    Ref<Sprite> s = Sprite::createWithSpriteFrame(frames[0]);
    scene->addChild(s);
    s->runAction(animate(Animation::create(frames, 0.1f)));
    std::vector<std::string> shown;
    // shown[i] is the picture after frame i + 1. The animation lasts 0.3 s, or 18 frames, and the
    // six beyond that show that the last picture stays.
    for (int i = 0; i < 24; ++i) {
        run(1);
        shown.push_back(s->getFrameName());
    }
    EXPECT_EQ(shown[4], "f0");   // frame 5, 0.083 s
    EXPECT_EQ(shown[5], "f1");   // frame 6, 0.1 s
    EXPECT_EQ(shown[11], "f2");  // frame 12, 0.2 s
    EXPECT_EQ(shown[23], "f2");
    EXPECT_EQ(s->getContentSize(), Size(16, 24)) << "the content size follows the frame";
    EXPECT_EQ(s->getNumberOfRunningActions(), 0);
}

struct ElasticCase {
    const char* name;
    ActionPtr (*ease)(ActionPtr, float);
    bool undershoots;  // goes below the start on the way
    bool overshoots;   // goes past the end on the way
};

class ElasticEasing : public ActionTiming, public ::testing::WithParamInterface<ElasticCase> {};

TEST_P(ElasticEasing, SwingsPastItsEndsAndLandsExactly) {
    const ElasticCase& c = GetParam();
    node->runAction(c.ease(moveTo(1.0, Vec2(100, 0)), 0.3f));
    float lowest = 0, highest = 0, atHalf = 0;
    // Sampling after every frame catches swings in between; 60 frames cover the full second, so
    // the last sample is the landing position.
    for (int i = 1; i <= 60; ++i) {
        run(1);
        lowest = std::min(lowest, node->getPositionX());
        highest = std::max(highest, node->getPositionX());
        if (i == 30) atHalf = node->getPositionX();
    }
    EXPECT_EQ(lowest < -0.5f, c.undershoots);
    EXPECT_EQ(highest > 100.5f, c.overshoots);
    EXPECT_EQ(node->getPositionX(), 100.0f);
    // The in-out curve is symmetric about its middle, so half the time gives half the distance.
    if (c.undershoots && c.overshoots) {
        EXPECT_NEAR(atHalf, 50.0f, 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ElasticEasing,
                         ::testing::Values(ElasticCase{"In", &easeElasticIn, true, false},
                                           ElasticCase{"Out", &easeElasticOut, false, true},
                                           ElasticCase{"InOut", &easeElasticInOut, true, true}),
                         CaseName());

TEST_F(ActionTiming, EasedSequenceStillRunsItsCallbacks) {
    int calls = 0;
    // The elastic curve goes past the end and swings back, so the sequence's progress crosses its
    // last step several times. The callback must still run exactly once.
    node->runAction(easeElasticOut(sequence({moveTo(0.2, Vec2(10, 0)), callFunc([&] { ++calls; })})));
    run(30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
}

}  // namespace
}  // namespace engine::testing
