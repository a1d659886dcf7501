// Headless simulation speed of a running kitchen level (level 45: every station open, the
// fish, the customers' faces, the coins and the cooking processes all animating), without
// drawing and with drawing into the software frame. Each benchmark also steps an empty
// scene in the same run as its floor and reports the ratio to it, plus how many times
// faster than real time (60 frames a second) the level runs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/backend/headless/HeadlessDisplay.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Touch.h"
#include "engine/service/AudioService.h"
#include "engine/service/MemoryStore.h"
#include "engine/service/SilentAudio.h"
#include "game/host/HeadlessHost.h"
#include "game/kitchen/PlayingScene.h"
#include "game/levels/LevelTable.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// The generated assets (OVL_TEST_ASSETS points elsewhere, as for the game tests). Without
// them every picture is an empty stand-in and the numbers mean nothing.
std::string assetRoot() {
    const char* other = std::getenv("OVL_TEST_ASSETS");
    return other ? other : OVL_ASSET_DIR;
}
bool haveAssets() {
    return std::filesystem::exists(assetRoot() + "/playing scene/oven/oven.png");
}

// The engine as headless play sets it up, with a kitchen level running.
struct Kitchen {
    engine::Engine engine;
    std::unique_ptr<engine::HeadlessDisplay> display;
    engine::SilentAudio audio;
    engine::MemoryStore store;
    game::HeadlessHost host;
    game::PlayingScene* kitchen = nullptr;

    Kitchen() {
        engine::setLogToStderr(false);
        std::string error;
        display = engine::HeadlessDisplay::create(error);
        engine.assets().setRoot(assetRoot());
        if (display) {
            engine.assets().setTextureSource(&display->textureSource());
            engine::Label::setRasterizer(&display->fontRasterizer());
        }
        engine.setAudio(&audio);
        engine.setStore(&store);
        game::Host::install(&host);
        engine.setWallClock([this] { return 1700000000L + static_cast<long>(engine.time()); });
        engine::Random::seed(3);
    }
    ~Kitchen() {
        game::Host::install(nullptr);
        engine::Label::setRasterizer(nullptr);
        engine::setLogToStderr(true);
    }

    void runEmptyScene() { engine.runWithScene(engine::Scene::create()); }

    void runLevel() {
        // A long level: the time never runs out while the benchmark steps it.
        game::fillLevel(45, 1000.0f);
        engine::Ref<engine::Scene> scene = game::PlayingScene::createScene();
        engine.runWithScene(scene);
        for (const auto& child : scene->getChildren())
            if (auto* k = dynamic_cast<game::PlayingScene*>(child.get())) kitchen = k;
        for (int i = 0; i < 5 * 60; ++i)
            engine.frame(kFrame);  // the customers are in
    }

    void tap(const engine::Node* node) {
        if (!kitchen || !node || !node->getParent()) return;
        const engine::Rect box = node->getBoundingBox();
        engine::Touch t;
        t.location = node->getParent()->convertToWorldSpace(
            {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2});
        kitchen->onTouchBegan(&t);
        kitchen->onTouchEnded(&t);
    }

    // Keeps the stations busy: every four seconds the grill, the juice buttons and the
    // bread buttons are pressed, so fills, batches and new bases keep coming.
    void step(uint64_t frame, bool draw) {
        if (kitchen && frame % 240 == 0) {
            tap(kitchen->grill);
            tap(kitchen->bananaJuiceButton);
            tap(kitchen->orangeJuiceButton);
            tap(kitchen->strawberryJuiceButton);
            tap(kitchen->roundBreadButton);
            tap(kitchen->heartBreadButton);
        }
        engine.frame(kFrame);
        if (draw && display) engine.draw(display->renderer());
    }
};

double secondsPerFrame(Kitchen& k, bool draw, int frames) {
    const auto begin = std::chrono::steady_clock::now();
    for (uint64_t i = 1; i <= static_cast<uint64_t>(frames); ++i)
        k.step(i, draw);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / frames;
}

void reportAgainstFloor(benchmark::State& state, double perFrame, double floorPerFrame) {
    state.counters["frames_per_s"] = 1.0 / perFrame;
    state.counters["x_realtime"] = kFrame / perFrame;
    state.counters["floor_frames_per_s"] = 1.0 / floorPerFrame;
    state.counters["ratio_to_floor"] = perFrame / floorPerFrame;
}

void kitchenSimulation(benchmark::State& state, bool draw) {
    if (!haveAssets()) {
        state.SkipWithError("no generated assets: build the 'assets' target (or set OVL_TEST_ASSETS)");
        return;
    }
    // The floor: the same engine stepping (and drawing) an empty scene.
    double floorPerFrame = 0;
    {
        Kitchen empty;
        empty.runEmptyScene();
        floorPerFrame = secondsPerFrame(empty, draw, draw ? 300 : 20000);
    }
    Kitchen k;
    if (draw && !k.display) {
        state.SkipWithError("no headless display");
        return;
    }
    k.runLevel();
    uint64_t frame = 0;
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state)
        k.step(++frame, draw);
    const double perFrame =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / static_cast<double>(frame);
    reportAgainstFloor(state, perFrame, floorPerFrame);
}

void BM_KitchenUpdate(benchmark::State& state) {
    kitchenSimulation(state, false);
}
void BM_KitchenUpdateAndDraw(benchmark::State& state) {
    kitchenSimulation(state, true);
}

}  // namespace

BENCHMARK(BM_KitchenUpdate)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KitchenUpdateAndDraw)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
