// Start-up and memory of the headless game.
//
// BM_StartToFirstFrame: from nothing to the first drawn frame, as `ovenlark --headless`
// starts: the engine, the headless display, the asset root, the audio, the store (SQLite in
// a fresh folder), the host, the application object and its first screen, one frame stepped
// and drawn. The floor, measured in the same run, is the part no game can avoid: the engine
// and the headless display created and one frame of an empty scene drawn. Reported in
// milliseconds (median of the iterations) with the ratio to the floor.
//
// BM_PeakMemoryBusyKitchen: the process's peak resident memory (VmHWM) after level 45 is
// built and played busily (bases made, topped and baked, juices filled, fries cooked,
// customers coming) for 10 s of frames, each frame drawn. Reported in MB, with the resident
// memory before the level as its floor.
//
// Nothing here asserts a time or a size.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/headless/HeadlessDisplay.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/service/SilentAudio.h"
#include "engine/service/SqliteStore.h"
#include "game/app/GameApplication.h"
#include "game/host/HeadlessHost.h"
#include "game/kitchen/PlayingScene.h"
#include "game/levels/LevelTable.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60;

std::string assetRoot() {
    const char* other = std::getenv("OVL_TEST_ASSETS");
    return other ? other : OVL_ASSET_DIR;
}

// A fresh folder for the store, removed afterwards.
struct TempDir {
    std::string path;
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "ovl-bench-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir() {
        std::error_code ignored;
        if (!path.empty()) fs::remove_all(path, ignored);
    }
};

// Everything headless play sets up before its first frame, torn down in reverse order.
struct HeadlessGame {
    TempDir dir;
    engine::Engine engine;
    std::unique_ptr<engine::HeadlessDisplay> display;
    engine::SilentAudio audio;
    std::unique_ptr<engine::SqliteStore> store;
    game::HeadlessHost host;
    std::unique_ptr<game::GameApplication> application;

    explicit HeadlessGame(game::GameApplication::SceneFactory first) {
        std::string error;
        display = engine::HeadlessDisplay::create(error);
        engine.assets().setRoot(assetRoot());
        if (display) {
            engine.assets().setTextureSource(&display->textureSource());
            engine::Label::setRasterizer(&display->fontRasterizer());
        }
        engine.setAudio(&audio);
        store = std::make_unique<engine::SqliteStore>(dir.path);
        engine.setStore(store.get());
        game::Host::install(&host);
        engine.setWallClock([this] { return 1700000000L + static_cast<long>(engine.time()); });
        engine::Random::seed(1);
        application = std::make_unique<game::GameApplication>(std::move(first));
        application->applicationDidFinishLaunching();
    }
    ~HeadlessGame() {
        game::Host::install(nullptr);
        engine::Label::setRasterizer(nullptr);
    }
    void frame() {
        engine.frame(kFrame);
        if (display) engine.draw(display->renderer());
    }
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Start to first drawn frame, for the first screen the factory makes (empty: the tutorial,
// as the game starts).
void startToFirstFrame(benchmark::State& state, const game::GameApplication::SceneFactory& first) {
    engine::setLogToStderr(false);
    std::vector<double> gameMs, floorMs;
    for (auto _ : state) {
        const auto a = Clock::now();
        {
            std::string error;
            engine::Engine engine;
            auto display = engine::HeadlessDisplay::create(error);
            engine.setView(std::make_unique<engine::View>("floor"));
            engine.getView()->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::ExactFit);
            engine.runWithScene(engine::Scene::create());
            engine.frame(kFrame);
            if (display) engine.draw(display->renderer());
        }
        const auto b = Clock::now();
        {
            HeadlessGame game(first);
            game.frame();
        }
        const auto c = Clock::now();
        floorMs.push_back(std::chrono::duration<double, std::milli>(b - a).count());
        gameMs.push_back(std::chrono::duration<double, std::milli>(c - b).count());
        state.SetIterationTime(std::chrono::duration<double>(c - b).count());
    }
    engine::setLogToStderr(true);
    state.counters["start_ms"] = median(gameMs);
    state.counters["floor_ms"] = median(floorMs);
    state.counters["ratio_to_floor"] = median(gameMs) / std::max(1e-9, median(floorMs));
}

void BM_StartToFirstFrame(benchmark::State& state) {
    startToFirstFrame(state, {});
}

void BM_StartToFirstFrameKitchen45(benchmark::State& state) {
    startToFirstFrame(state, [] {
        game::fillLevel(45, 20.0f);
        return game::PlayingScene::createScene();
    });
}

// A line of /proc/self/status ("VmHWM", "VmRSS") in MB; -1 when it cannot be read.
double statusMb(const std::string& field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(field + ":", 0) != 0) continue;
        return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024.0;  // kB
    }
    return -1;
}

// Resets the peak to the present resident size, so earlier benchmarks do not count.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

double countNodes(const engine::Node* n) {
    if (!n) return 0;
    double count = 1;
    for (const auto& child : n->getChildren())
        count += countNodes(child.get());
    return count;
}

struct Finger {
    engine::Engine& engine;
    std::function<void()> frame;
    void tap(float x, float y) {
        engine.handleTouch(engine::TouchPhase::Began, 0, engine::Vec2(x, y));
        engine.handleTouch(engine::TouchPhase::Ended, 0, engine::Vec2(x, y));
    }
    void drag(float x1, float y1, float x2, float y2, int moves) {
        engine.handleTouch(engine::TouchPhase::Began, 0, engine::Vec2(x1, y1));
        for (int i = 1; i <= moves; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(moves);
            engine.handleTouch(engine::TouchPhase::Moved, 0, engine::Vec2(x1 + (x2 - x1) * t, y1 + (y2 - y1) * t));
            frame();
        }
        engine.handleTouch(engine::TouchPhase::Ended, 0, engine::Vec2(x2, y2));
    }
};

void BM_PeakMemoryBusyKitchen(benchmark::State& state) {
    engine::setLogToStderr(false);
    double peak = 0, before = 0, after = 0, nodes = 0;
    for (auto _ : state) {
        resetPeak();
        before = statusMb("VmRSS");
        HeadlessGame game([] {
            game::fillLevel(45, 20.0f);
            return game::PlayingScene::createScene();
        });
        int frames = 0;
        Finger finger{game.engine, [&] {
                          game.frame();
                          ++frames;
                      }};
        auto run = [&](int n) {
            for (int i = 0; i < n; ++i)
                finger.frame();
        };
        run(30);
        // Both base shapes on both plates, each topped; two bake, the others wait.
        for (int round = 0; round < 2; ++round) {
            finger.tap(379, 56);
            finger.tap(482, 52);
            run(5);
        }
        const float bases[][2] = {{350, 125}, {359, 218}, {484, 118}, {479, 214}};
        for (const auto& b : bases) {
            finger.drag(595, 266, b[0], b[1], 6);  // ketchup
            finger.drag(668, 266, b[0], b[1], 6);  // cheese
            finger.drag(598, 210, b[0], b[1], 6);  // a topping
        }
        finger.drag(351, 140, 880, 220, 8);
        finger.drag(484, 132, 880, 220, 8);
        finger.tap(48, 308);
        finger.tap(106, 308);
        finger.tap(163, 308);
        finger.tap(223, 49);
        // The rest of the 10 s: the processes finish, customers walk in, coins and fish move.
        run(std::max(0, 600 - frames));
        after = statusMb("VmRSS");
        peak = statusMb("VmHWM");
        nodes = countNodes(game.engine.getRunningScene());
    }
    engine::setLogToStderr(true);
    state.counters["peak_rss_mb"] = peak;
    state.counters["rss_before_mb"] = before;
    state.counters["rss_after_mb"] = after;
    state.counters["peak_over_before_mb"] = peak - before;
    state.counters["nodes"] = nodes;
}

// The memory benchmark runs first, while the process holds nothing from the others.
BENCHMARK(BM_PeakMemoryBusyKitchen)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_StartToFirstFrameKitchen45)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace

BENCHMARK_MAIN();
