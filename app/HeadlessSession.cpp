#include "app/HeadlessSession.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/RecordingAudio.h"
#include "app/StartScreen.h"
#include "engine/backend/headless/HeadlessDisplay.h"
#include "engine/backend/sqlite/SqliteStore.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/SilentAudio.h"
#include "engine/runtime/Engine.h"
#include "game/app/GameApplication.h"
#include "game/app/StoredValueRules.h"
#include "game/host/HeadlessHost.h"
#include "game/kitchen/TapToMoveOption.h"

namespace app {

namespace {

constexpr size_t kKeptLogLines = 1000;

}  // namespace

int runHeadless(const Options& options, const std::string& assetRoot) {
    if (options.script.empty()) {
        std::cerr << "ovenlark: --headless needs --script FILE (or - for standard input)\n";
        return 2;
    }
    std::ifstream file;
    if (options.script != "-") {
        std::error_code ec;
        // A folder opens like a file here and then reads as empty: the script would run
        // nothing and succeed.
        if (std::filesystem::is_directory(options.script, ec)) {
            std::cerr << "ovenlark: script '" << options.script << "' is a folder, not a script file\n";
            return 2;
        }
        file.open(options.script);
        if (!file) {
            std::cerr << "ovenlark: cannot open script '" << options.script << "'\n";
            return 2;
        }
    }
    std::string error;
    auto firstScene = startScreen(options.start, error);
    if (!error.empty()) {
        std::cerr << "ovenlark: " << error << "\n";
        return 2;
    }

    // Kept until the script asks for `events`; a script that never does must not make it grow
    // without end.
    engine::LogBuffer logLines(kKeptLogLines);

    engine::Engine engine;
    auto display = engine::HeadlessDisplay::create(error);
    if (!display) {
        std::cerr << "ovenlark: cannot create the headless frame: " << error << "\n";
        return 1;
    }
    engine.assets().setRoot(assetRoot);
    engine.assets().setTextureSource(&display->textureSource());
    engine::Label::setRasterizer(&display->fontRasterizer());

    engine::SilentAudio silent;
    RecordingAudio audio(silent);
    engine.setAudio(&audio);
    // Without --data-dir a run keeps its store in the current folder, so that runs there
    // share their progress (see the README).
    const std::string dataDir = options.dataDir.empty() ? std::string("ovenlark-data") : options.dataDir;
    engine::SqliteStore store(dataDir, game::storedValueRanges());
    engine.setStore(&store);
    if (options.tapToMove) game::tap_to_move::setOn(true);
    game::HeadlessHost host;
    game::Host::install(&host);

    // The wall clock starts where asked and then advances with game time, so a run
    // repeats exactly.
    const int64_t wallStart = options.wallclock.value_or(static_cast<int64_t>(std::time(nullptr)));
    engine.setWallClock([&engine, wallStart] { return wallStart + static_cast<int64_t>(engine.time()); });
    engine::Random::seed(options.seed.value_or(1));

    game::GameApplication application(firstScene);
    application.applicationDidFinishLaunching();

    DriverContext ctx;
    ctx.engine = &engine;
    ctx.application = &application;
    ctx.audio = &audio;
    ctx.takeHostCalls = [&host] {
        auto calls = nlohmann::json::array();
        for (const auto& call : host.drainCalls())
            calls.push_back({{"method", call.method}, {"args", call.args}});
        return calls;
    };
    ctx.setHostAnswer = [&host](const std::string& query, const std::string& answer) {
        return host.setAnswer(query, answer == "true"    ? game::HostAnswer::True
                                     : answer == "false" ? game::HostAnswer::False
                                                         : game::HostAnswer::Missing);
    };
    ctx.screenshot = [&engine, &display](const std::string& path, std::string& err) {
        engine.draw(display->renderer());
        return display->saveFrame(path, err);
    };
    ctx.takeLogLines = [&logLines] { return logLines.take(); };
    Driver driver(ctx);
    int rc = options.script == "-" ? driver.run(std::cin, std::cout, std::cerr, "<stdin>")
                                   : driver.run(file, std::cout, std::cerr, options.script);
    // Standard input reports a failed read only through its C stream.
    if (rc == 0 && options.script == "-" && std::ferror(stdin)) {
        std::cerr << "<stdin>: cannot read the script (a read error)\n";
        rc = 2;
    }
    game::Host::install(nullptr);
    return rc;
}

}  // namespace app
