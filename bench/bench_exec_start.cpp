// BM_ExecToFirstFrame: a headless start as a player's shell pays it: the real program
// started in a fresh process (exec, the dynamic loader, every library's constructors),
// with the generated assets and a fresh data folder on disk, running the script
// "frames 1 / state / frames 1". The script prints nothing before the first frame has
// been stepped and drawn, so the time from the spawn to the first byte on the child's
// standard output is the time to the first frame (`first_frame_ms`, median; budget 25 ms);
// `exit_ms` is the time until it has exited.
//
// Two floors, measured in the same run and interleaved with the game so that both see the
// same machine: `/bin/true` (`true_ms`: what a fork and exec cost at all), and the program
// itself asked for `--version` (`version_ms`: the same binary and its libraries loaded and
// their constructors run, nothing of the game started). Ratios: `ratio_to_true`,
// `ratio_to_version`. Run it pinned (`taskset -c 3 build/release/bench/bench_exec_start`);
// OVL_BENCH_RUNS sets the number of starts of each (default 25); OVL_BENCH_GAME names
// another build of the program to start (say, an earlier one kept for comparison) and
// OVL_BENCH_ASSETS another asset folder (the assets that build generated).
//
// Nothing here asserts a time.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct TempDir {
    std::string path;
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "ovl-exec-XXXXXX").string();
        path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDir() {
        std::error_code ignored;
        if (!path.empty()) fs::remove_all(path, ignored);
    }
};

struct Timing {
    double firstByteMs = -1;  // -1: the child printed nothing
    double exitMs = -1;
    bool ok = false;  // exited with status 0
};

// Spawns `argv`, its standard output on a pipe (standard error discarded), and times the
// first byte and the exit from just before the spawn.
Timing timeChild(const std::vector<std::string>& args) {
    Timing t;
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return t;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    const auto start = Clock::now();
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (rc != 0) {
        close(out[0]);
        return t;
    }
    char buffer[4096];
    bool first = true;
    for (;;) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n > 0 && first) {
            t.firstByteMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            first = false;
        }
        if (n == 0 || (n < 0 && errno != EINTR)) break;
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    t.exitMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    t.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return t;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

std::string gameBinary() {
    const char* env = std::getenv("OVL_BENCH_GAME");
    return env && *env ? env : OVL_GAME_BINARY;
}

std::string assetFolder() {
    const char* env = std::getenv("OVL_BENCH_ASSETS");
    return env && *env ? env : OVL_ASSET_DIR;
}

int runs() {
    const char* env = std::getenv("OVL_BENCH_RUNS");
    const int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 25;
}

void BM_ExecToFirstFrame(benchmark::State& state) {
    if (!fs::exists(fs::path(assetFolder()) / "manifest.json")) {
        state.SkipWithError("no generated assets");
        return;
    }
    TempDir work;
    const std::string script = work.path + "/first-frame.ovl";
    std::ofstream(script) << "frames 1\nstate\nframes 1\n";
    std::vector<double> firstFrame, exits, trues, versions;
    for (auto _ : state) {
        for (int i = 0; i < runs(); ++i) {
            const Timing floorTrue = timeChild({"/bin/true"});
            const Timing version = timeChild({gameBinary(), "--version"});
            const std::string data = work.path + "/data-" + std::to_string(i);
            const Timing game = timeChild(
                {gameBinary(), "--headless", "--assets", assetFolder(), "--data-dir", data, "--script", script});
            std::error_code ignored;
            fs::remove_all(data, ignored);
            if (!floorTrue.ok || !version.ok || !game.ok || game.firstByteMs < 0) {
                state.SkipWithError("a child failed: run the game's command by hand to see why");
                return;
            }
            trues.push_back(floorTrue.exitMs);
            versions.push_back(version.exitMs);
            firstFrame.push_back(game.firstByteMs);
            exits.push_back(game.exitMs);
        }
        state.SetIterationTime(median(firstFrame) / 1000.0);
    }
    state.counters["first_frame_ms"] = median(firstFrame);
    state.counters["first_frame_min_ms"] = *std::min_element(firstFrame.begin(), firstFrame.end());
    state.counters["exit_ms"] = median(exits);
    state.counters["true_ms"] = median(trues);
    state.counters["version_ms"] = median(versions);
    state.counters["ratio_to_true"] = median(firstFrame) / std::max(1e-6, median(trues));
    state.counters["ratio_to_version"] = median(firstFrame) / std::max(1e-6, median(versions));
}

BENCHMARK(BM_ExecToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
