// Update frames as a player's machine pays for them. Nothing here asserts a time.
//
// BM_UpdateFrameRoundTrip: the busy session (BusySession.h) in a fresh process of this
// program, with the real store (SQLite in a fresh folder on disk), stepped one frame at a
// time as the window loop does: the frame's touches dispatched and the engine stepped
// (timed: the update), then the frame drawn into the software frame, then the caches made
// cold as the rest of a machine would make them between two frames (a stream over
// OVL_BENCH_EVICT_MB, default 8, of other memory and a sleep of OVL_BENCH_SLEEP_US,
// default 1000). The floor, in another fresh process under the same conditions, is the
// engine stepping and drawing a scene with nothing in it: what every frame costs before any
// game runs.
//   update_max_us (budget 200), update_p50_us .. update_p999_us, frames_over_200us: wall
//     clock; update_cpu_*: the same frames in this thread's processor time, which a loaded
//     machine's other programs do not inflate;
//   serve_max_us: the slowest frame in which a customer was served;
//   floor_p50_us, floor_max_us; ratio_max_to_floor: update_max over floor_p50,
//   ratio_p50_to_floor, ratio_p99_to_floor;
//   texts_rasterised: labels rasterised during play (after the level was built);
//   store_reads, store_writes: calls into the store during play;
//   served, gestures: what the session did.
// OVL_BENCH_SHOW_SLOW=<us> has the game's child name every frame slower than that on
// standard error (`bench_frame_round_trip --round-trip-child=game` runs it alone).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BusySession.h"
#include "engine/backend/headless/HeadlessDisplay.h"
#include "engine/backend/sqlite/SqliteStore.h"
#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kChildFlag = "--round-trip-child=";
constexpr int kFloorFrames = 1200;

long envNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

// What lies between two frames on a real machine: other memory through the caches, and
// the core left idle until the next frame is due.
class ColdBetweenFrames {
public:
    ColdBetweenFrames()
        : other_(static_cast<size_t>(std::max(0L, envNumber("OVL_BENCH_EVICT_MB", 8))) << 20, 1),
          sleepMicros_(std::max(0L, envNumber("OVL_BENCH_SLEEP_US", 1000))) {}
    void operator()() {
        unsigned sum = 0;
        for (size_t i = 0; i < other_.size(); i += 64) {
            other_[i] = static_cast<unsigned char>(other_[i] + 1);
            sum += other_[i];
        }
        sink_ = sum;
        if (sleepMicros_ > 0) {
            const timespec pause{0, sleepMicros_ * 1000};
            nanosleep(&pause, nullptr);
        }
    }

private:
    std::vector<unsigned char> other_;
    long sleepMicros_;
    volatile unsigned sink_ = 0;
};

// The store as play uses it, counting the calls that reach it.
class CountingStore : public engine::KeyValueStore {
public:
    explicit CountingStore(engine::KeyValueStore& inner) : inner_(inner) {}
    int getIntegerForKey(const std::string& key, int defaultValue) override {
        ++reads;
        return inner_.getIntegerForKey(key, defaultValue);
    }
    void setIntegerForKey(const std::string& key, int value) override {
        ++writes;
        inner_.setIntegerForKey(key, value);
    }
    void raiseIntegerForKey(const std::string& key, int value) override {
        ++writes;
        inner_.raiseIntegerForKey(key, value);
    }
    void flush() override { inner_.flush(); }
    long reads = 0, writes = 0;

private:
    engine::KeyValueStore& inner_;
};

struct TempDir {
    std::string path;
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "ovl-round-trip-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir() {
        std::error_code ignored;
        if (!path.empty()) fs::remove_all(path, ignored);
    }
};

double quantile(std::vector<double> v, double q) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const auto at = static_cast<size_t>(std::lround(q * static_cast<double>(v.size() - 1)));
    return v[std::min(at, v.size() - 1)];
}

void printDistribution(const char* prefix, const std::vector<double>& us) {
    std::printf("%s_p50_us %.3f\n", prefix, quantile(us, 0.5));
    std::printf("%s_p90_us %.3f\n", prefix, quantile(us, 0.9));
    std::printf("%s_p99_us %.3f\n", prefix, quantile(us, 0.99));
    std::printf("%s_p999_us %.3f\n", prefix, quantile(us, 0.999));
    std::printf("%s_max_us %.3f\n", prefix, us.empty() ? 0 : *std::max_element(us.begin(), us.end()));
}

double micros(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::micro>(b - a).count();
}

// This thread's processor time: unlike the wall clock it leaves out time the thread was
// not running (other programs on a loaded machine), but keeps cache misses.
double threadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// The busy session, one frame per round trip; prints "name value" lines.
int gameChild() {
    engine::setLogToStderr(false);
    std::string error;
    auto display = engine::HeadlessDisplay::create(error);
    if (!display) return 1;
    TempDir dir;
    engine::SqliteStore sqlite(dir.path);
    CountingStore store(sqlite);
    ColdBetweenFrames cold;
    std::vector<double> frames, cpu, serves;
    frames.reserve(bench::kSessionFrames);
    cpu.reserve(bench::kSessionFrames);
    long rasterised = 0, reads = 0, writes = 0;
    int served = 0, gestures = 0;
    {
        bench::BusyGame game(&store);
        game.engine.assets().setTextureSource(&display->textureSource());
        engine::Label::setRasterizer(&display->fontRasterizer());
        bench::BusyPlayer player;
        game.start();
        // The level is built by its first frame.
        game.engine.frame(bench::kFrame);
        game.engine.draw(display->renderer());
        const long rasterBefore = engine::Label::totalRasterCount();
        store.reads = store.writes = 0;
        for (int f = 1; f < bench::kSessionFrames; ++f) {
            const auto touches = player.next(game.kitchen());
            const int servedBefore = game.kitchen() ? game.kitchen()->servedCustomerCount : 0;
            cold();
            const double cpuBefore = threadMicros();
            const auto a = Clock::now();
            for (const auto& t : touches)
                game.engine.handleTouch(t.phase, 0, t.point);
            game.engine.frame(bench::kFrame);
            const auto b = Clock::now();
            cpu.push_back(threadMicros() - cpuBefore);
            frames.push_back(micros(a, b));
            if (std::getenv("OVL_BENCH_SHOW_SLOW") && frames.back() > std::atof(std::getenv("OVL_BENCH_SHOW_SLOW")))
                std::fprintf(stderr, "slow frame %d: %.1f us, %zu touches (first %d), served %d\n", f, frames.back(),
                             touches.size(), touches.empty() ? -1 : static_cast<int>(touches[0].phase),
                             game.kitchen() ? game.kitchen()->servedCustomerCount : -1);
            game.engine.draw(display->renderer());
            served = game.kitchen() ? game.kitchen()->servedCustomerCount : served;
            if (served != servedBefore) serves.push_back(frames.back());
        }
        rasterised = engine::Label::totalRasterCount() - rasterBefore;
        reads = store.reads;
        writes = store.writes;
        gestures = player.gestures();
        engine::Label::setRasterizer(nullptr);
    }
    printDistribution("update", frames);
    printDistribution("update_cpu", cpu);
    std::printf("frames_over_200us %ld\n",
                static_cast<long>(std::count_if(frames.begin(), frames.end(), [](double us) { return us > 200; })));
    std::printf("serve_max_us %.3f\n", serves.empty() ? 0 : *std::max_element(serves.begin(), serves.end()));
    std::printf("texts_rasterised %ld\nstore_reads %ld\nstore_writes %ld\nserved %d\ngestures %d\n", rasterised, reads,
                writes, served, gestures);
    return 0;
}

// The floor: the engine stepping and drawing an empty scene under the same conditions.
int floorChild() {
    engine::setLogToStderr(false);
    std::string error;
    auto display = engine::HeadlessDisplay::create(error);
    if (!display) return 1;
    TempDir dir;
    engine::SqliteStore sqlite(dir.path);
    ColdBetweenFrames cold;
    std::vector<double> frames, cpu;
    {
        engine::Engine engine;
        engine.setStore(&sqlite);
        engine.setView(std::make_unique<engine::View>("floor"));
        engine.getView()->setDesignResolutionSize(960, 640, engine::ResolutionPolicy::ExactFit);
        engine.runWithScene(engine::Scene::create());
        engine.frame(bench::kFrame);
        for (int f = 0; f < kFloorFrames; ++f) {
            cold();
            const double cpuBefore = threadMicros();
            const auto a = Clock::now();
            engine.frame(bench::kFrame);
            const auto b = Clock::now();
            cpu.push_back(threadMicros() - cpuBefore);
            frames.push_back(micros(a, b));
            engine.draw(display->renderer());
        }
    }
    printDistribution("floor", frames);
    printDistribution("floor_cpu", cpu);
    return 0;
}

std::string selfPath;

// Runs this program as child `which`; its "name value" lines, empty on failure.
std::map<std::string, double> runChild(const std::string& which) {
    std::map<std::string, double> out;
    const std::string command = "'" + selfPath + "' " + kChildFlag + which + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char name[64];
    double value = 0;
    while (std::fscanf(pipe, "%63s %lf", name, &value) == 2)
        out[name] = value;
    if (pclose(pipe) != 0) out.clear();
    return out;
}

void BM_UpdateFrameRoundTrip(benchmark::State& state) {
    if (!bench::haveAssets()) return state.SkipWithError("no generated assets");
    std::map<std::string, double> game, floor;
    for (auto _ : state) {
        floor = runChild("floor");
        game = runChild("game");
    }
    if (game.empty() || floor.empty()) return state.SkipWithError("a child process failed");
    for (const auto& [name, value] : game)
        state.counters[name] = value;
    for (const auto& [name, value] : floor)
        state.counters[name] = value;
    const double base = std::max(1e-3, floor["floor_p50_us"]);
    state.counters["ratio_max_to_floor"] = game["update_max_us"] / base;
    state.counters["ratio_p50_to_floor"] = game["update_p50_us"] / base;
    state.counters["ratio_p99_to_floor"] = game["update_p99_us"] / base;
    const double cpuBase = std::max(1e-3, floor["floor_cpu_p50_us"]);
    state.counters["cpu_ratio_max_to_floor"] = game["update_cpu_max_us"] / cpuBase;
}
BENCHMARK(BM_UpdateFrameRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    selfPath = argv[0];
    if (argc > 1 && std::strncmp(argv[1], kChildFlag, std::strlen(kChildFlag)) == 0) {
        const std::string which = argv[1] + std::strlen(kChildFlag);
        return which == "floor" ? floorChild() : gameChild();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
