// Scheduled callbacks: first call, catch-up counts, and tree changes from inside callbacks.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/EngineTestSupport.h"

namespace engine::testing {
namespace {

using engine::testing::PrintTo;

// Drives timers on a node in the running scene by stepping frames of 1/60 s and counting calls or
// recording frame numbers. The fixture hangs one node under the scene, and the tests schedule
// callbacks on it, call run() and compare the counts. Callbacks write to locals captured by
// reference, so those locals must outlive the last run() of their test. Several callbacks change
// the timers or the tree while they are being called, which the engine must tolerate in the middle
// of a frame.
class Scheduler : public EngineTest {
protected:
    Scheduler() {
        node = Node::create();
        scene->addChild(node);
    }
    Ref<Node> node;
};

struct CatchUpCase {
    const char* name;
    float interval;
    double seconds;
    // Frame time divided by the interval: 12 s at 0.01 s gives 1200 calls.
    int expected;
};

class CatchUp : public Scheduler, public ::testing::WithParamInterface<CatchUpCase> {};

TEST_P(CatchUp, RunsOnceForEveryWholeIntervalOfFrameTime) {
    const CatchUpCase& c = GetParam();
    int calls = 0;
    bool dtIsInterval = true;
    node->schedule(
        [&](float dt) {
            ++calls;
            // Each catch-up call must receive the interval, not the frame time. The comparison is
            // exact, and one mismatch keeps the flag false.
            dtIsInterval = dtIsInterval && dt == c.interval;
        },
        c.interval, "tick");
    // Rounded because 60.2 * 60 may come out just below 3612 in binary, and truncation would then
    // drop a frame.
    run(static_cast<int>(std::lround(c.seconds * 60)));
    // One call of slack, as the last tick can fall on either side of the final frame.
    EXPECT_NEAR(calls, c.expected, 1);
    EXPECT_TRUE(dtIsInterval);
}

INSTANTIATE_TEST_SUITE_P(Intervals, CatchUp,
                         ::testing::Values(CatchUpCase{"HundredthOver12s", 0.01f, 12.0, 1200},
                                           CatchUpCase{"TenthOver60_2s", 0.1f, 60.2, 602},
                                           CatchUpCase{"ThousandthOver1s", 0.001f, 1.0, 1000},
                                           CatchUpCase{"HalfOver3s", 0.5f, 3.0, 6}),
                         CaseName());

// 0.1 s is six frames exactly; a float interval must not drift a tick into the next frame,
// however long a level lasts.
TEST_F(Scheduler, TenthTimerStaysOnItsFrameForAWholeLongLevel) {
    int calls = 0, lateTicks = 0;
    node->schedule([&](float) { ++calls; }, 0.1f, "tick");
    for (int frame = 1; frame <= 940 * 60; ++frame) {
        run(1);
        // At 60 frames a second tick n is due on frame 6n. A tick that slips is counted here even
        // if it arrives one frame later, which the final total alone would not show.
        if (frame % 6 == 0 && calls != frame / 6) ++lateTicks;
    }
    EXPECT_EQ(lateTicks, 0);
    EXPECT_EQ(calls, 9400);
}

TEST_F(Scheduler, HundredthTimerRunsOnceOrTwiceAFrameAt60) {
    int calls = 0;
    node->schedule([&](float) { ++calls; }, 0.01f, "tick");
    for (int i = 0; i < 120; ++i) {
        const int before = calls;
        run(1);
        // A frame holds 0.01667 s, or 1.67 intervals, so the remainder carried over makes some
        // frames run one call and others two.
        EXPECT_TRUE(calls - before == 1 || calls - before == 2) << "frame " << i + 1;
    }
}

TEST_F(Scheduler, FirstCallComesAfterOneInterval) {
    std::vector<uint64_t> frames;
    node->schedule([&](float) { frames.push_back(engine.frameCount()); }, 0.1f, "tick");
    run(12);
    // The count already includes the frame being run, so 0.1 s after the start reads as 6.
    EXPECT_EQ(frames, (std::vector<uint64_t>{6, 12}));
}

TEST_F(Scheduler, OnceFiresOnceAfterItsDelay) {
    std::vector<uint64_t> frames;
    node->scheduleOnce(
        [&](float dt) {
            frames.push_back(engine.frameCount());
            EXPECT_FLOAT_EQ(dt, 0.5f);
        },
        0.5f, "later");
    EXPECT_TRUE(node->isScheduled("later"));
    // Three times the delay, so a timer that wrongly repeated would also record frames 60 and 90.
    run(90);
    EXPECT_EQ(frames, std::vector<uint64_t>{30});
    EXPECT_FALSE(node->isScheduled("later"));
}

TEST_F(Scheduler, UnschedulingItselfStopsCatchUpAtOnce) {
    int calls = 0;
    // 0.001 s in a 1/60 s frame is due 16 times; it stops after the third.
    node->schedule(
        [&](float) {
            if (++calls == 3) node->unschedule("fast");
        },
        0.001f, "fast");
    // Left alone, the timer would run about 83 times in these five frames.
    run(5);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(node->isScheduled("fast"));
}

TEST_F(Scheduler, UnschedulingAllFromACallbackStopsTheNodesOtherTimers) {
    int first = 0, second = 0;
    node->schedule(
        [&](float) {
            ++first;
            node->unscheduleAllCallbacks();
        },
        0.1f, "first");
    node->schedule([&](float) { ++second; }, 0.1f, "second");
    node->scheduleUpdate();
    run(30);
    EXPECT_EQ(first, 1);
    // Both timers fall due on frame 6. The second must be dropped although it was already due when
    // the first one cleared the node.
    EXPECT_EQ(second, 0);
}

TEST_F(Scheduler, RescheduleFromInsideItsOwnCallbackReplacesIt) {
    int slow = 0, fast = 0;
    node->schedule(
        [&](float) {
            ++slow;
            node->schedule([&](float) { ++fast; }, 0.5f, "tick");
        },
        0.1f, "tick");
    run(6);   // the 0.1 s callback runs once and swaps itself for a 0.5 s one
    run(30);  // 0.5 s more
    // The shared key makes the new timer replace the old one. Had the 0.1 s timer survived, it
    // would have run six times by frame 36.
    EXPECT_EQ(slow, 1);
    EXPECT_EQ(fast, 1);
}

TEST_F(Scheduler, CallbackRemovingItsNodeIsSafeAndEndsItsTimers) {
    int destroyed = 0, calls = 0;
    // A raw pointer, so the scene holds the sole reference and the removal in the callback ends
    // the node's life.
    Node* probe = new ProbeNode("probe", nullptr, &destroyed);
    scene->addChild(probe);
    probe->schedule(
        [&, probe](float) {
            ++calls;
            probe->removeFromParent();
        },
        0.001f, "fast");
    run(10);
    // The frame owes 16 calls, but the catch-up must stop once the node has left the tree.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(Scheduler, UpdateRunsEveryFrameFromTheNextOne) {
    struct Counter : Node {
        void update(float dt) override {
            ++calls;
            total += dt;
        }
        int calls = 0;
        double total = 0;
    };
    Ref<Counter> counter = makeRef<Counter>();
    scene->addChild(counter);
    counter->scheduleUpdate();
    run(60);
    EXPECT_EQ(counter->calls, 60);
    EXPECT_NEAR(counter->total, 1.0, 1e-5);
}

TEST_F(Scheduler, TimersOfANodeOutsideTheTreeWait) {
    Ref<Node> detached = Node::create();
    int calls = 0;
    detached->schedule([&](float) { ++calls; }, 0.1f, "tick");
    run(30);
    EXPECT_EQ(calls, 0);
    scene->addChild(detached);
    run(6);
    // Time spent outside the tree is not owed: the 30 frames would have made five calls, yet only
    // the six frames after joining count.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine::testing
