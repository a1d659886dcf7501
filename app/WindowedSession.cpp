#include "app/WindowedSession.h"

#include <ctime>
#include <filesystem>
#include <iostream>

#include "app/LoggingHost.h"
#include "app/RecordingAudio.h"
#include "app/StartScreen.h"
#include "engine/backend/sdl/SdlDesktop.h"
#include "engine/backend/sdl/SdlMixerAudio.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/sdl/WindowedRunner.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/service/SqliteStore.h"
#include "game/app/GameApplication.h"
#include "game/host/DesktopHost.h"
#include "game/kitchen/TapToMoveOption.h"

namespace app {

int runWindowed(const Options& options, const std::string& assetRoot) {
    std::string error;
    auto firstScene = startScreen(options.start, error);
    if (!error.empty()) {
        std::cerr << "ovenlark: " << error << "\n";
        return 2;
    }
    auto window = engine::SdlWindow::create({}, error);
    if (!window) {
        std::cerr << "ovenlark: cannot open a window: " << error << "\n"
                  << "To play without a display, run headless with a driver script:\n"
                  << "  ovenlark --headless --script FILE   (see the README)\n";
        return 1;
    }

    engine::Engine engine;
    engine.assets().setRoot(assetRoot);
    engine.assets().setTextureSource(&window->textureSource());
    engine::Label::setRasterizer(&window->fontRasterizer());

    engine::SdlMixerAudio mixer([&engine](const std::string& path) { return engine.assets().fullPath(path); });
    RecordingAudio audio(mixer);
    audio.setEcho(options.verbose);
    engine.setAudio(&audio);

    std::string dataDir = options.dataDir;
    if (dataDir.empty()) dataDir = engine::preferenceFolder("Quillbay", "Ovenlark");
    if (dataDir.empty()) dataDir = ".";
    engine::SqliteStore store(dataDir);
    engine.setStore(&store);
    if (options.tapToMove) game::tapToMove::setOn(true);

    engine.setWallClock([] { return static_cast<long>(std::time(nullptr)); });
    engine::Random::seed(options.seed.value_or(static_cast<unsigned long>(std::time(nullptr))));

    game::GameApplication application(firstScene);
    engine::WindowedRunner runner(*window, engine, application);
    game::DesktopHost desktop([&] {
        if (engine::askToQuit(window->handle(), "Ovenlark", "Do you want to quit the game?")) runner.requestQuit();
    });
    LoggingHost logging(desktop);
    game::Host::install(options.verbose ? static_cast<game::Host*>(&logging) : &desktop);

    int shots = 0;
    runner.setScreenshotHandler([&] {
        const std::string path =
            (std::filesystem::path(dataDir) / ("screenshot-" + std::to_string(++shots) + ".png")).string();
        std::string err;
        if (window->saveFrame(path, err))
            engine::log("screenshot saved to %s", path.c_str());
        else
            engine::log("cannot save screenshot %s: %s", path.c_str(), err.c_str());
    });

    application.applicationDidFinishLaunching();
    runner.run();
    game::Host::install(nullptr);
    return 0;
}

}  // namespace app
