// ovenlark in a browser page: the windowed game, its frames driven by the browser's
// animation frames through emscripten's main loop. The page (web/index.html) passes the
// address's query as options (?start=menu&seed=3 is --start menu --seed 3).
#include <emscripten.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "app/Inspector.h"
#include "app/Options.h"
#include "app/RecordingAudio.h"
#include "app/StartScreen.h"
#include "app/web/WebHost.h"
#include "engine/backend/sdl/SdlMixerAudio.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/sdl/WindowedRunner.h"
#include "engine/backend/sqlite/SqliteStore.h"
#include "engine/backend/web/BrowserPage.h"
#include "engine/backend/web/PersistedStore.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/runtime/Engine.h"
#include "game/app/GameApplication.h"
#include "game/app/StoredValueRules.h"
#include "game/kitchen/TapToMoveOption.h"

namespace {

constexpr const char* kAssetRoot = "/assets";

// Everything the page's game is made of. It lives as long as the page: the browser owns the
// loop, so nothing here is ever torn down.
struct WebGame {
    std::unique_ptr<engine::SdlWindow> window;
    engine::Engine engine;
    std::unique_ptr<engine::SdlMixerAudio> mixer;
    std::unique_ptr<app::RecordingAudio> audio;
    std::unique_ptr<engine::SqliteStore> sqlite;
    std::unique_ptr<engine::PersistedStore> store;
    std::unique_ptr<game::GameApplication> application;
    std::unique_ptr<engine::WindowedRunner> runner;
    app::WebHost host;
    double lastSeconds = 0;
    bool drawnOnce = false;
    // How long each turn's own work took (events, step, draw), for the page's benchmark.
    std::vector<double> turnMs;
    std::string reply;  // the text the last query from the page returned
};

WebGame* theGame = nullptr;

void runTurn(void* arg) {
    auto* game = static_cast<WebGame*>(arg);
    const double now = emscripten_get_now() / 1000.0;
    const double dt = now - game->lastSeconds;
    game->lastSeconds = now;
    // The window is never closed in a page; a false turn changes nothing.
    game->runner->runHostedTurn(dt);
    if (game->turnMs.size() < 100000) game->turnMs.push_back(emscripten_get_now() - now * 1000.0);
    if (!game->drawnOnce) {
        game->drawnOnce = true;
        engine::browser::announceFirstFrame();
    }
}

}  // namespace

// Queries the page's tests call (window.ovlState() and friends in web/pre.js): the
// driver's `state` and `dump`, and the sounds asked for since the last call. The text
// stays valid until the next query.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* ovl_web_state() {
    if (!theGame) return "null";
    theGame->reply = app::describeState(theGame->engine).dump();
    return theGame->reply.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* ovl_web_dump() {
    if (!theGame || !theGame->engine.getRunningScene()) return "null";
    theGame->reply = nlohmann::ordered_json{{"root", app::dumpNode(*theGame->engine.getRunningScene())}}.dump();
    return theGame->reply.c_str();
}

// The turns' work since the last call: count, mean, 95th percentile and slowest, in ms.
EMSCRIPTEN_KEEPALIVE const char* ovl_web_turn_times() {
    if (!theGame) return "null";
    std::vector<double> t;
    t.swap(theGame->turnMs);
    nlohmann::json out = {{"turns", t.size()}};
    if (!t.empty()) {
        std::sort(t.begin(), t.end());
        double sum = 0;
        for (const double v : t)
            sum += v;
        out["meanMs"] = sum / static_cast<double>(t.size());
        out["p95Ms"] = t[t.size() * 95 / 100];
        out["maxMs"] = t.back();
    }
    theGame->reply = out.dump();
    return theGame->reply.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* ovl_web_sounds() {
    if (!theGame) return "[]";
    theGame->reply = theGame->audio->takeSounds().dump();
    return theGame->reply.c_str();
}
}

int main(int argc, char** argv) {
    std::string error;
    auto options = app::parseOptions(argc, argv, error);
    std::string start = options ? options->start : "";
    auto firstScene = app::startScreen(start, error);
    if (!options || !error.empty()) {
        engine::log("ignoring the page's options: %s", error.c_str());
        options = app::Options{};
        firstScene = {};
    }

    auto* game = new WebGame();
    theGame = game;
    engine::SdlWindow::Options windowOptions;
    game->window = engine::SdlWindow::create(windowOptions, error);
    if (!game->window) {
        engine::log("cannot draw in this page: %s", error.c_str());
        return 1;
    }
    engine::Engine& engine = game->engine;
    engine.assets().setRoot(kAssetRoot);
    engine.assets().setTextureSource(&game->window->textureSource());
    engine::Label::setRasterizer(&game->window->fontRasterizer());
    game->window->setPausedFont(engine.assets().fullPath("fonts/Quicksand-Bold.ttf"));

    game->mixer = std::make_unique<engine::SdlMixerAudio>(
        [&engine](const std::string& path) { return engine.assets().fullPath(path); });
    game->audio = std::make_unique<app::RecordingAudio>(*game->mixer);
    engine.setAudio(game->audio.get());

    game->sqlite = std::make_unique<engine::SqliteStore>(engine::browser::kStorageFolder, game::storedValueRanges());
    game->store = std::make_unique<engine::PersistedStore>(*game->sqlite);
    engine.setStore(game->store.get());
    if (!engine::browser::storageIsPersistent())
        engine::log("this browser keeps no storage for the page (a private window?): progress lasts until it closes");
    if (options->tapToMove) game::tap_to_move::setOn(true);

    // --wallclock (?wallclock=N) fixes the start and then follows game time, as headless.
    if (options->wallclock) {
        const int64_t wallStart = *options->wallclock;
        engine.setWallClock([&engine, wallStart] { return wallStart + static_cast<int64_t>(engine.time()); });
    } else {
        engine.setWallClock([] { return static_cast<int64_t>(std::time(nullptr)); });
    }
    engine::Random::seed(options->seed.value_or(static_cast<uint64_t>(std::time(nullptr))));

    game->application = std::make_unique<game::GameApplication>(firstScene);
    game->runner = std::make_unique<engine::WindowedRunner>(*game->window, engine, *game->application);
    game::Host::install(&game->host);

    game->application->applicationDidFinishLaunching();
    game->lastSeconds = emscripten_get_now() / 1000.0;
    // 0 frames a second: the browser's own animation frames; never returns.
    emscripten_set_main_loop_arg(runTurn, game, 0, 1);
    return 0;
}
