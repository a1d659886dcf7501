// The engine's per-frame update cost against a floor of the same arithmetic on plain
// structs, both measured in this run. Counters: us_per_frame, and ratio_to_floor (engine
// time per frame divided by floor time per frame). Nothing here asserts a time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "engine/action/Action.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"

namespace {

using engine::Ref;
using engine::Vec2;
using Clock = std::chrono::steady_clock;

// Two engine benchmarks step whole frames and divide their time per frame by that of a
// hand-written loop over plain structs. Each first asks for its floor, which is measured once per
// process and kept in a function-local static, then builds its scene, steps 120 untimed frames and
// times the benchmark loop with its own clock. The first runs 1000 nodes through one action loop,
// which stepPlain mirrors step for step; the second mixes a tree, timers, actions and touches. The
// plain loop is also registered as a benchmark of its own.
constexpr double kFrame = 1.0 / 60;
constexpr int kAnimatedNodes = 1000;

// Timing of a loop of `frames` calls, best of a few runs (the floor should be the floor).
template <class Step>
double bestSecondsPerFrame(int frames, Step&& step) {
    // Larger than a real measurement, so the first run replaces it. The frame count must be above
    // zero because it divides the time, and each run goes on from the state the previous one left.
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        const auto start = Clock::now();
        for (int i = 0; i < frames; ++i)
            step();
        const std::chrono::duration<double> took = Clock::now() - start;
        best = std::min(best, took.count() / frames);
    }
    return best;
}

// --- floor: the 4-step loop (move, fade, move back, fade back) of the engine benchmark,
// with the same exact carry-over of time from one step to the next.

struct PlainAnimated {
    float x = 0, y = 0, opacity = 255;
    // Values at the start of the current step. stepPlain interpolates from these and not from the
    // last frame's result, so rounding does not build up within a step.
    float fromX = 0, fromOpacity = 255;
    int step = 0;
    double elapsed = 0;
};

constexpr std::array<double, 4> kStepDurations = {0.5, 0.25, 0.5, 0.25};

// Adds dt to the current step and, when that step ends, hands the surplus to the next one in the
// same call. With 0.01 s left in the move and dt = 1/60, the move lands on its target and the fade
// starts with about 0.0067 s. The loop ends because each duration is positive and uses up part of
// the surplus.
void stepPlain(PlainAnimated& a, double dt) {
    double remaining = dt;
    for (;;) {
        a.elapsed += remaining;
        const double d = kStepDurations[static_cast<std::size_t>(a.step)];
        // Sums of 1/60 can fall just short of a duration. The tolerance lets the 0.5 s move finish
        // on its 30th frame instead of a 31st, and t = 1 then puts the value on its target.
        const bool done = a.elapsed + 1e-6 >= d;
        const float t = done ? 1.0f : static_cast<float>(a.elapsed / d);
        switch (a.step) {
            case 0:
                a.x = a.fromX + 10 * t;
                break;
            case 1:
                a.opacity = a.fromOpacity + (100 - a.fromOpacity) * t;
                break;
            case 2:
                a.x = a.fromX - 10 * t;
                break;
            default:
                a.opacity = a.fromOpacity + (255 - a.fromOpacity) * t;
                break;
        }
        if (!done) return;
        // The tolerance can end a step slightly early, which makes elapsed - d negative; the clamp
        // keeps time from running backwards.
        remaining = std::max(0.0, a.elapsed - d);
        a.elapsed = 0;
        a.step = (a.step + 1) % 4;
        a.fromX = a.x;
        a.fromOpacity = a.opacity;
    }
}

double animatedFloorSecondsPerFrame() {
    // The library may call a benchmark function several times while it settles on an iteration
    // count; the static keeps the 5 x 600 frames from being measured again.
    static const double floor = [] {
        std::vector<PlainAnimated> items(kAnimatedNodes);
        for (int i = 0; i < 120; ++i) {
            for (auto& a : items)
                stepPlain(a, kFrame);
        }
        return bestSecondsPerFrame(600, [&] {
            for (auto& a : items)
                stepPlain(a, kFrame);
            // Makes the structs' address and contents count as used, so the compiler cannot drop
            // the writes of stepPlain.
            benchmark::DoNotOptimize(items.data());
            benchmark::ClobberMemory();
        });
    }();
    return floor;
}

void BM_PlainStructFloor(benchmark::State& state) {
    std::vector<PlainAnimated> items(kAnimatedNodes);
    for (auto _ : state) {
        for (auto& a : items)
            stepPlain(a, kFrame);
        benchmark::DoNotOptimize(items.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kAnimatedNodes);
}
BENCHMARK(BM_PlainStructFloor);

void BM_ThousandNodesRunningActionLoops(benchmark::State& state) {
    const double floor = animatedFloorSecondsPerFrame();
    engine::Engine eng;
    Ref<engine::Scene> scene = engine::Scene::create();
    eng.runWithScene(scene);
    for (int i = 0; i < kAnimatedNodes; ++i) {
        Ref<engine::Node> n = engine::Node::create();
        // A grid of 40 columns and 25 rows, 24 apart: i = 41 lands on (24, 24).
        n->setPosition(static_cast<float>(i % 40) * 24, static_cast<float>(i / 40) * 24);
        // One loop lasts 1.5 s, or 90 frames. The two moves cancel out, so the nodes do not drift
        // however long the benchmark runs.
        n->runAction(
            engine::repeatForever(engine::sequence({engine::moveBy(0.5, Vec2(10, 0)), engine::fadeTo(0.25, 100),
                                                    engine::moveBy(0.5, Vec2(-10, 0)), engine::fadeTo(0.25, 255)})));
        scene->addChild(n);
    }
    for (int i = 0; i < 120; ++i)
        eng.frame(kFrame);  // warm: caches, scratch lists

    const auto start = Clock::now();
    for (auto _ : state)
        eng.frame(kFrame);
    const std::chrono::duration<double> took = Clock::now() - start;
    // The maximum with 1 keeps the division defined when no iteration ran.
    const double perFrame =
        took.count() / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.SetItemsProcessed(state.iterations() * kAnimatedNodes);
    state.counters["us_per_frame"] = perFrame * 1e6;
    state.counters["floor_us_per_frame"] = floor * 1e6;
    state.counters["ratio_to_floor"] = perFrame / floor;
}
BENCHMARK(BM_ThousandNodesRunningActionLoops);

// --- a busy kitchen frame: ~300 nodes in a three-level tree, 40 of them running action
// loops (pulses, blinks with delays), a dozen timers (one of them 0.01 s, catching up), a
// touch dragged across 20 listeners. Its floor is the same work on plain structs.

constexpr int kGroups = 10, kPerGroup = 30, kAnimated = 40, kTimers = 12, kListeners = 20;

struct PlainTimer {
    double interval, elapsed = 0;
    int calls = 0;
};

struct PlainRect {
    float x, y, w, h;
};

double kitchenFloorSecondsPerFrame() {
    static const double floor = [] {
        std::vector<PlainAnimated> animated(kAnimated);
        std::vector<PlainTimer> timers;
        // The first interval is shorter than a frame; the others run from 0.2 s to 1.2 s.
        for (int i = 0; i < kTimers; ++i)
            timers.push_back({i == 0 ? 0.01 : 0.1 * (i + 1)});
        std::vector<float> nodeField(kGroups * kPerGroup, 1.0f);
        std::vector<PlainRect> boxes;
        for (int i = 0; i < kListeners; ++i)
            boxes.push_back({i * 40.0f, 100, 40, 40});
        float touchX = 0;
        return bestSecondsPerFrame(2000, [&] {
            float sum = 0;
            for (float f : nodeField)
                sum += f;  // the walk over the tree
            for (auto& t : timers) {
                t.elapsed += kFrame;
                // At 0.01 s and 60 frames a second this fires 1, 2 and 2 times over three frames,
                // leaving about 0.0067, 0.0033 and 0 s. Subtracting the interval instead of
                // clearing elapsed keeps that remainder.
                while (t.elapsed + 1e-6 >= t.interval) {
                    t.elapsed -= t.interval;
                    ++t.calls;
                }
            }
            for (auto& a : animated)
                stepPlain(a, kFrame);
            touchX = touchX > 800 ? 0 : touchX + 3;
            int hits = 0;
            // Only x is compared. The drag in the engine benchmark stays at height 120, which
            // would fall inside these boxes' 100 to 140 anyway.
            for (const auto& b : boxes)
                hits += (touchX >= b.x && touchX <= b.x + b.w) ? 1 : 0;
            benchmark::DoNotOptimize(sum);
            benchmark::DoNotOptimize(hits);
            benchmark::ClobberMemory();
        });
    }();
    return floor;
}

void BM_BusyKitchenFrameUpdate(benchmark::State& state) {
    const double floor = kitchenFloorSecondsPerFrame();
    engine::Engine eng;
    Ref<engine::Scene> scene = engine::Scene::create();
    eng.runWithScene(scene);
    Ref<engine::Node> layer = engine::Node::create();
    scene->addChild(layer);
    // Raw pointers that outlive the Ref locals of the loop below, so they rely on the tree to hold
    // the nodes. Group g fills entries 30g to 30g + 29, the group itself last.
    std::vector<engine::Node*> nodes;
    for (int g = 0; g < kGroups; ++g) {
        Ref<engine::Node> group = engine::Node::create();
        layer->addChild(group, g % 3);
        for (int i = 0; i < kPerGroup - 1; ++i) {
            Ref<engine::Node> n = engine::Node::create();
            n->setContentSize(engine::Size(40, 40));
            n->setPosition(static_cast<float>(i) * 30, static_cast<float>(g) * 60);
            group->addChild(n, i % 4 - 1);
            nodes.push_back(n);
        }
        nodes.push_back(group);
    }
    for (int i = 0; i < kAnimated; ++i) {
        // The strides 7, 11 and 13 spread actions, timers and listeners over the groups. The
        // highest indices are 273, 121 and 247, below the 300 entries; raising a count or stride
        // must keep that true.
        engine::Node* n = nodes[static_cast<std::size_t>(i * 7)];
        if (i % 2 == 0) {
            n->runAction(
                engine::repeatForever(engine::sequence({engine::scaleTo(0.5, 1.0f), engine::scaleTo(0.5, 0.9f)})));
        } else {
            n->runAction(engine::repeatForever(engine::sequence(
                {engine::fadeOut(0), engine::delayTime(3.0), engine::fadeIn(0), engine::delayTime(0.4)})));
        }
    }
    int calls = 0;
    for (int i = 0; i < kTimers; ++i) {
        nodes[static_cast<std::size_t>(i * 11)]->schedule([&calls](float) { ++calls; }, i == 0 ? 0.01f : 0.1f * (i + 1),
                                                          "timer");
    }
    int claimed = 0;
    for (int i = 0; i < kListeners; ++i) {
        Ref<engine::TouchListener> l = engine::TouchListener::create();
        // Declines the touch, so these listeners add the cost of being asked; the drag listener on
        // the layer is the one that accepts.
        l->onTouchBegan = [](engine::Touch*) { return false; };
        nodes[static_cast<std::size_t>(i * 13)]->addTouchListener(l);
    }
    Ref<engine::TouchListener> drag = engine::TouchListener::create();
    drag->onTouchBegan = [&claimed](engine::Touch*) { return ++claimed > 0; };
    drag->onTouchMoved = [&claimed](engine::Touch* t) { claimed += t->getLocation().x > 0 ? 1 : 0; };
    layer->addTouchListener(drag);
    for (int i = 0; i < 120; ++i)
        eng.frame(kFrame);

    float x = 0;
    std::uint64_t frame = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        // A drag: down every 30 frames, a move every frame, up before the next down.
        if (frame % 30 == 0) eng.handleTouch(engine::TouchPhase::Began, 1, Vec2(x, 120));
        // Follows the same path as touchX in the floor: up by 3 to 801, then back to 0. A touch
        // that begins in this frame is therefore sent at the old x and moved at once.
        x = x > 800 ? 0 : x + 3;
        eng.handleTouch(engine::TouchPhase::Moved, 1, Vec2(x, 120));
        if (frame % 30 == 29) eng.handleTouch(engine::TouchPhase::Ended, 1, Vec2(x, 120));
        eng.frame(kFrame);
        ++frame;
    }
    const std::chrono::duration<double> took = Clock::now() - start;
    const double perFrame =
        took.count() / static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    benchmark::DoNotOptimize(calls);
    state.counters["us_per_frame"] = perFrame * 1e6;
    state.counters["floor_us_per_frame"] = floor * 1e6;
    state.counters["ratio_to_floor"] = perFrame / floor;
}
BENCHMARK(BM_BusyKitchenFrameUpdate);

}  // namespace

BENCHMARK_MAIN();
