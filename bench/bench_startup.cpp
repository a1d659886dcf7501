// Start-up and memory of the headless game.
//
// BM_StartToFirstFrame: from nothing to the first drawn frame, as `ovenlark --headless`
// starts: the engine, the headless display, the asset root, the audio, the store (SQLite in
// a fresh folder), the host, the application object and its first screen, one frame stepped
// and drawn. The floor, measured in the same run, is the part no game can avoid: the engine
// and the headless display created and one frame of an empty scene drawn. Reported in
// milliseconds (median of the iterations) with the ratio to the floor.
//
// BM_PeakMemoryBusyKitchen: the process's peak resident memory (VmHWM) over the busy
// session (BusySession.h: two minutes of level 45 played through every station, customers
// of every look), headless, each frame drawn. Reported in MB, with the resident memory
// before the level as its floor.
//
// BM_PeakMemoryWindowed: the same session in a real window, in a fresh process, against
// a bare window (SDL's window and renderer presenting empty frames, also in a fresh
// process) as its floor. Needs a display (xvfb-run will do); skipped without one.
//
// BM_WindowedBusyCpu: the busy session for 30 s in a real window of
// OVL_BENCH_WINDOW (default 1440x960, no desktop scaling) at 60 frames a second, as the
// window loop paces it, in a fresh process: its processor time (user + system, from
// /proc/self/stat) as a share of one core (`cpu_percent`, budget 8 without a GPU). The
// floor, also in a fresh process, is a plain SDL program (not the game's window code): a
// window of the same size whose software renderer stretches a cleared frame of the design
// size over it each frame (`floor_cpu_percent`). Needs a display (xvfb-run will do).
//
// Nothing here asserts a time or a size.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/BusySession.h"
#include "engine/backend/headless/HeadlessDisplay.h"
#include "engine/backend/sdl/Letterbox.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/sdl/WindowedRunner.h"
#include "engine/backend/sqlite/SqliteStore.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/SilentAudio.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "game/app/GameApplication.h"
#include "game/host/HeadlessHost.h"
#include "game/kitchen/PlayingScene.h"
#include "game/levels/LevelTable.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using bench::assetRoot;
using bench::kFrame;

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

// The busy session played for its two minutes in `game`, each frame drawn by `frame`.
template <class Frame>
void playBusySession(bench::BusyGame& game, Frame&& frame) {
    bench::BusyPlayer player;
    for (int f = 0; f < bench::kSessionFrames; ++f) {
        for (const auto& t : player.next(game.kitchen()))
            game.engine.handleTouch(t.phase, 0, t.point);
        frame();
    }
}

void BM_PeakMemoryBusyKitchen(benchmark::State& state) {
    if (!bench::haveAssets()) return state.SkipWithError("no generated assets");
    engine::setLogToStderr(false);
    double peak = 0, before = 0, after = 0, nodes = 0;
    for (auto _ : state) {
        resetPeak();
        before = statusMb("VmRSS");
        std::string error;
        auto display = engine::HeadlessDisplay::create(error);
        if (!display) return state.SkipWithError(error.c_str());
        {
            bench::BusyGame game;
            game.engine.assets().setTextureSource(&display->textureSource());
            engine::Label::setRasterizer(&display->fontRasterizer());
            game.start();
            playBusySession(game, [&] {
                game.engine.frame(kFrame);
                game.engine.draw(display->renderer());
            });
            after = statusMb("VmRSS");
            peak = statusMb("VmHWM");
            nodes = countNodes(game.engine.getRunningScene());
            engine::Label::setRasterizer(nullptr);
        }
    }
    engine::setLogToStderr(true);
    state.counters["peak_rss_mb"] = peak;
    state.counters["rss_before_mb"] = before;
    state.counters["rss_after_mb"] = after;
    state.counters["peak_over_before_mb"] = peak - before;
    state.counters["nodes"] = nodes;
}

// --- windowed: each measurement in a fresh process of this program (so that nothing the
// benchmarks above loaded counts), which prints its peak resident memory in MB.
constexpr const char* kWindowedChild = "--windowed-child=";

// A bare window: SDL's window and renderer, one frame cleared and presented. The floor.
int bareWindowChild() {
    std::string error;
    auto window = engine::SdlWindow::create({}, error);
    if (!window) return 1;
    for (int i = 0; i < 60; ++i) {
        window->renderer().beginFrame({0, 0, 0, 255});
        window->renderer().endFrame();
        window->present();
    }
    std::printf("%.1f\n", statusMb("VmHWM"));
    return 0;
}

// The busy session in a window, as `ovenlark` runs it.
int busyWindowChild() {
    engine::setLogToStderr(false);
    std::string error;
    auto window = engine::SdlWindow::create({}, error);
    if (!window) return 1;
    {
        bench::BusyGame game;
        game.engine.assets().setTextureSource(&window->textureSource());
        engine::Label::setRasterizer(&window->fontRasterizer());
        engine::WindowedRunner runner(*window, game.engine, *game.application);
        game.start();
        playBusySession(game, [&] { runner.runFrame(kFrame); });
        engine::Label::setRasterizer(nullptr);
    }
    std::printf("%.1f\n", statusMb("VmHWM"));
    return 0;
}

// Processor seconds of this process so far (user + system).
double processCpuSeconds() {
    std::ifstream in("/proc/self/stat");
    std::string line;
    std::getline(in, line);
    // The fields after the command name, which is in parentheses and may hold spaces.
    const size_t close = line.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int i = 3; i <= 15 && rest >> field; ++i) {
        if (i == 14) utime = std::strtod(field.c_str(), nullptr);
        if (i == 15) stime = std::strtod(field.c_str(), nullptr);
    }
    return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

engine::SdlWindow::Options cpuWindowOptions() {
    engine::SdlWindow::Options options;
    options.width = 1440;
    options.height = 960;
    if (const char* size = std::getenv("OVL_BENCH_WINDOW")) std::sscanf(size, "%dx%d", &options.width, &options.height);
    options.scaleForDisplay = false;
    return options;
}

constexpr int kCpuFrames = 30 * 60;

// Runs `frame` kCpuFrames times at 60 a second; prints the process's share of a core.
template <class Frame>
void pacedCpu(Frame&& frame) {
    const auto start = Clock::now();
    const double cpuStart = processCpuSeconds();
    for (int f = 0; f < kCpuFrames; ++f) {
        frame();
        std::this_thread::sleep_until(start + std::chrono::microseconds(static_cast<long>((f + 1) * 1e6 / 60)));
    }
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("%.2f\n", (processCpuSeconds() - cpuStart) / wall * 100);
}

int bareCpuChild() {
    // A plain SDL program, not the game's window: SDL's software renderer on the window, a
    // frame texture of the design size cleared and stretched smoothly over the window each
    // frame, as SDL would show a game without a GPU that draws nothing.
    const engine::SdlWindow::Options options = cpuWindowOptions();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height, 0);
    SDL_Renderer* r =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    const int fw = static_cast<int>(options.designSize.width), fh = static_cast<int>(options.designSize.height);
    SDL_Texture* frame = r ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, fw, fh) : nullptr;
    if (!frame) return 1;
    SDL_SetTextureScaleMode(frame, SDL_ScaleModeLinear);
    const engine::Rect screen = engine::letterbox(
        engine::Size(static_cast<float>(options.width), static_cast<float>(options.height)), options.designSize);
    const SDL_Rect to{static_cast<int>(screen.minX()), static_cast<int>(screen.minY()),
                      static_cast<int>(screen.size.width), static_cast<int>(screen.size.height)};
    pacedCpu([&] {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        SDL_SetRenderTarget(r, frame);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_SetRenderTarget(r, nullptr);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, frame, nullptr, &to);
        SDL_RenderPresent(r);
    });
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    return 0;
}

int busyCpuChild() {
    engine::setLogToStderr(false);
    std::string error;
    auto window = engine::SdlWindow::create(cpuWindowOptions(), error);
    if (!window) return 1;
    bench::BusyGame game;
    game.engine.assets().setTextureSource(&window->textureSource());
    engine::Label::setRasterizer(&window->fontRasterizer());
    engine::WindowedRunner runner(*window, game.engine, *game.application);
    game.start();
    bench::BusyPlayer player;
    pacedCpu([&] {
        for (const auto& t : player.next(game.kitchen()))
            game.engine.handleTouch(t.phase, 0, t.point);
        runner.runFrame(kFrame);
    });
    engine::Label::setRasterizer(nullptr);
    return 0;
}

std::string selfPath;

// Runs this program as `which` child; the number it prints (a peak in MB, a share of a
// core), or -1.
double childFigure(const std::string& which) {
    const std::string command = "'" + selfPath + "' " + kWindowedChild + which + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return -1;
    char line[64] = {0};
    const bool got = std::fgets(line, sizeof line, pipe) != nullptr;
    const int status = pclose(pipe);
    return got && status == 0 ? std::strtod(line, nullptr) : -1;
}

// The busy game's figure and its bare window's, each from a child of its own; false (and
// the benchmark skipped) where no window opens.
bool windowedFigures(benchmark::State& state, const std::string& busy, const std::string& bareWindow, double& game,
                     double& bare) {
    if (!bench::haveAssets()) {
        state.SkipWithError("no generated assets");
        return false;
    }
    for (auto _ : state) {
        bare = childFigure(bareWindow);
        game = childFigure(busy);
    }
    if (bare >= 0 && game >= 0) return true;
    state.SkipWithError("no window could be opened (run under a display or xvfb-run)");
    return false;
}

void BM_WindowedBusyCpu(benchmark::State& state) {
    double game = -1, bare = -1;
    if (!windowedFigures(state, "busy-cpu", "bare-cpu", game, bare)) return;
    state.counters["cpu_percent"] = game;
    state.counters["floor_cpu_percent"] = bare;
    state.counters["ratio_to_floor"] = game / std::max(0.01, bare);
}

void BM_PeakMemoryWindowed(benchmark::State& state) {
    double game = -1, bare = -1;
    if (!windowedFigures(state, "busy", "bare", game, bare)) return;
    state.counters["peak_windowed_mb"] = game;
    state.counters["bare_window_mb"] = bare;
    state.counters["game_over_bare_mb"] = game - bare;
}

// The memory benchmark runs first, while the process holds nothing from the others.
BENCHMARK(BM_PeakMemoryBusyKitchen)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PeakMemoryWindowed)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_WindowedBusyCpu)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK(BM_StartToFirstFrameKitchen45)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace

int main(int argc, char** argv) {
    selfPath = argv[0];
    if (argc > 1 && std::strncmp(argv[1], kWindowedChild, std::strlen(kWindowedChild)) == 0) {
        const std::string which = argv[1] + std::strlen(kWindowedChild);
        if (which == "bare-cpu") return bareCpuChild();
        if (which == "busy-cpu") return busyCpuChild();
        return which == "bare" ? bareWindowChild() : busyWindowChild();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
