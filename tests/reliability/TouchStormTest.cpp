// Random touch storms on every screen: the headless game is driven through its driver in
// conversation (--script -), a seeded storm of input at a time, and after every step the
// game's invariants are checked on its `state` (and on its node tree whenever the held
// items or the screen make that worth a `dump`). Scene changes are part of the storm: the
// checks follow whatever screen runs. On a failure the whole conversation is written out as
// a driver script that replays it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "GameProcess.h"
#include "Invariants.h"
#include "StoreSeeding.h"
#include "Storm.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

constexpr long kWallClock = 1700000000;

// Storm length in frames: OVL_STORM_FRAMES in the environment, else the build's default.
long stormFrames() {
    if (const char* env = std::getenv("OVL_STORM_FRAMES")) {
        char* end = nullptr;
        const long n = std::strtol(env, &end, 10);
        if (end && *end == '\0' && n > 0) return n;
    }
    return OVL_STORM_FRAMES_DEFAULT;
}

// OVL_STORM_ROUND=k in the environment plays other storms (every seed moved by 1000 k)
// when hunting for faults; unset, the seeds below are played, so failures repeat.
uint64_t stormSeed(uint64_t base) {
    if (const char* env = std::getenv("OVL_STORM_ROUND")) return base + 1000 * std::strtoull(env, nullptr, 10);
    return base;
}

// OVL_STORM_ASSETS=DIR plays the storms on another asset root (a damaged copy, art in
// progress); unset, on the generated assets.
std::string stormAssets() {
    const char* env = std::getenv("OVL_STORM_ASSETS");
    return env && *env ? env : assetRoot();
}

struct StormCase {
    const char* name;   // test name
    const char* start;  // --start
    uint64_t seed;
    int storedProgress;  // 0: no progress stored yet
};

std::ostream& operator<<(std::ostream& os, const StormCase& c) {
    return os << c.start;
}

class TouchStorm : public testing::TestWithParam<StormCase> {};

// How deep a storm got, printed with its result: a storm that never reaches a state
// cannot find what breaks there.
struct Reach {
    std::set<std::string> scenes;
    std::set<std::string> held;
    size_t mostPizzas = 0;
    int toppedPizzas = 0, bakedPizzas = 0;  // steps that saw one
    double served = 0, coins = 0;
    bool fullGlass = false, friesReady = false;
    std::string progress = "null";

    void see(const Json& state) {
        scenes.insert(state.value("scene", "?"));
        progress = state.value("progress", Json()).dump();
        if (state.value("scene", "") != "PlayingScene") return;
        const Json& s = state["screen"];
        for (const char* slot :
             {"draggedTopping", "draggedCheese", "draggedKetchupBrush", "draggedFries", "draggedGlass", "draggedPizza"})
            if (s.contains(slot) && !s[slot].is_null()) held.insert(slot);
        const Json& records = s.value("pizzaStates", Json::array());
        mostPizzas = std::max(mostPizzas, records.size());
        for (const auto& r : records) {
            if (r.value("isContainedKetchup", false) && r.value("isContainedCheez", false) &&
                r.value("isContainedIngredient", false))
                ++toppedPizzas;
            if (r.value("isBaked", false)) ++bakedPizzas;
        }
        served = std::max(served, s.value("servedCustomerCount", 0.0));
        coins = std::max(coins, s.value("coins", 0.0));
        for (const char* g : {"bananaJuiceGlassFlags", "orangeJuiceGlassFlags", "strawberryJuiceGlassFlags"})
            fullGlass = fullGlass || (s.contains(g) && s[g].value("isFilled", false));
        const Json& fries = s.value("friesPlaces", Json::object());
        friesReady = friesReady || fries.value("place1Ready", false) || fries.value("place2Ready", false) ||
                     fries.value("place3Ready", false);
    }

    std::string describe() const {
        std::ostringstream os;
        os << "progress at the end " << progress << "; scenes:";
        for (const auto& sc : scenes)
            os << ' ' << sc;
        if (scenes.count("PlayingScene")) {
            os << "; kitchen: held";
            for (const auto& h : held)
                os << ' ' << h;
            os << "; up to " << mostPizzas << " pizzas, " << toppedPizzas << " topped and " << bakedPizzas
               << " baked pizza-steps; full glass " << (fullGlass ? "yes" : "no") << ", fries ready "
               << (friesReady ? "yes" : "no") << "; served " << served << ", coins " << coins;
        }
        return os.str();
    }
};

bool anyHeld(const Json& state) {
    if (!state.contains("screen")) return false;
    for (const char* slot :
         {"draggedTopping", "draggedCheese", "draggedKetchupBrush", "draggedFries", "draggedGlass", "draggedPizza"})
        if (state["screen"].contains(slot) && !state["screen"][slot].is_null()) return true;
    return false;
}

TEST_P(TouchStorm, KeepsEveryInvariant) {
    const StormCase& c = GetParam();
    const uint64_t seed = stormSeed(c.seed);
    const std::string work = freshWorkDir(std::string("storm-") + c.name);
    const std::string data = (fs::path(work) / "data").string();
    if (c.storedProgress) seedProgress(data, c.storedProgress);

    const std::vector<std::string> options = {
        "--start", c.start, "--seed", std::to_string(seed), "--wallclock", std::to_string(kWallClock)};
    std::vector<std::string> args = {"--headless", "--script", "-", "--assets", stormAssets(), "--data-dir", data};
    args.insert(args.end(), options.begin(), options.end());
    GameProcess game(args, (fs::path(work) / "stderr.txt").string());
    ASSERT_TRUE(game.started());

    // Everything sent, kept to replay a failure with `ovenlark --headless --script`.
    std::ostringstream transcript;
    transcript << "#!";
    for (const auto& o : options)
        transcript << ' ' << o;
    transcript << "\n# the stored progress was " << c.storedProgress << " at start\n";
    const std::string replay = (fs::path(work) / "replay.ovl").string();
    auto keepTranscript = [&] { std::ofstream(replay) << transcript.str(); };

    auto ask = [&](const std::string& command, Json& answer) -> bool {
        transcript << command << "\n";
        if (!game.send(command)) return false;
        auto line = game.readLine();
        if (!line) return false;
        answer = Json::parse(*line, nullptr, false);
        return !answer.is_discarded();
    };

    Storm storm(seed);
    InvariantChecker checker;
    Reach reach;
    Json state, dump;
    std::optional<Tree> tree;
    ASSERT_TRUE(ask("state", state) && ask("dump", dump)) << "the game did not answer at start: " << game.stderrText();
    tree.emplace(dump);
    reach.see(state);
    ASSERT_EQ(checker.check(state, &*tree), std::vector<std::string>{}) << "at start";

    const long budget = stormFrames();
    std::string lastScene = state.value("scene", "");
    int step = 0;
    std::vector<std::string> failures;
    while (storm.framesRun() < budget && failures.empty()) {
        ++step;
        const auto commands = storm.nextStep(state, tree ? &*tree : nullptr);
        bool alive = true;
        for (const auto& cmd : commands) {
            transcript << cmd << "\n";
            alive = alive && game.send(cmd);
        }
        transcript << "# step " << step << "\n";
        alive = alive && ask("state", state);
        const bool wantTree = step % 5 == 0 || anyHeld(state) || state.value("scene", "") != lastScene;
        if (alive && wantTree) {
            alive = ask("dump", dump);
            if (alive) tree.emplace(dump);
        }
        if (!alive) {
            failures.push_back("the game stopped answering at step " + std::to_string(step));
            break;
        }
        lastScene = state.value("scene", "");
        reach.see(state);
        for (const auto& problem : checker.check(state, wantTree ? &*tree : nullptr))
            failures.push_back("step " + std::to_string(step) + " on " + lastScene + ": " + problem);
    }

    const Exit exit = game.finish();
    std::cout << "[ reach    ] " << c.start << ": " << step << " steps, " << storm.framesRun() << " frames; "
              << reach.describe() << "\n";
    RecordProperty("reach", reach.describe());
    keepTranscript();
    std::string replayCommand =
        gameExecutable() + " --headless --assets '" + stormAssets() + "' --data-dir DIR --script " + replay;
    for (const auto& o : options)
        replayCommand += " " + o;
    if (c.storedProgress)
        replayCommand += "   (DIR holding a store with progress " + std::to_string(c.storedProgress) + ")";
    std::ostringstream report;
    for (const auto& f : failures)
        report << "  " << f << "\n";
    EXPECT_TRUE(failures.empty()) << "storm on '" << c.start << "' (seed " << seed << ", " << storm.framesRun()
                                  << " frames) broke invariants:\n"
                                  << report.str() << "replay: " << replayCommand << "\nlast state: " << state.dump()
                                  << "\nstderr:\n"
                                  << game.stderrText();
    EXPECT_TRUE(exit.ok()) << "the game ended with " << exit.describe() << " after the storm on '" << c.start
                           << "'; replay: " << replayCommand << "\nstderr:\n"
                           << game.stderrText();
}

INSTANTIATE_TEST_SUITE_P(
    EveryScreen, TouchStorm,
    testing::Values(StormCase{"tutorial", "tutorial", 11, 0}, StormCase{"menu", "menu", 12, 0},
                    StormCase{"loading", "loading", 13, 7}, StormCase{"selection", "selection", 14, 30},
                    StormCase{"kitchen_1", "kitchen:1", 15, 5}, StormCase{"kitchen_25", "kitchen:25", 16, 25},
                    StormCase{"kitchen_45", "kitchen:45", 17, 45}, StormCase{"gameover_3", "gameover:3", 18, 3},
                    StormCase{"completed_3", "completed:3", 19, 9}),
    [](const testing::TestParamInfo<StormCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace reliability
