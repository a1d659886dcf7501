/*
 * Sets up and plays one desktop game from start to exit, handing back the process exit code.
 * Whatever can fail with an exit code is tried first: the start name, then the window. The window
 * then supplies textures and fonts to the engine, and sound, store, clock and random seed follow
 * before the application launches. Everything is a local held by pointer or reference, so the
 * order of declaration is also the order of dependence, and the runner's loop has to finish before
 * the function returns.
 */
#include "app/WindowedSession.h"

#include <ctime>
#include <iostream>

#include "app/LoggingHost.h"
#include "app/Paths.h"
#include "app/RecordingAudio.h"
#include "app/StartScreen.h"
#include "engine/backend/sdl/SdlDesktop.h"
#include "engine/backend/sdl/SdlMixerAudio.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/sdl/WindowedRunner.h"
#include "engine/backend/sqlite/SqliteStore.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/runtime/Engine.h"
#include "game/app/GameApplication.h"
#include "game/app/StoredValueRules.h"
#include "game/host/DesktopHost.h"
#include "game/kitchen/TapToMoveOption.h"

namespace app {

int runWindowed(const Options& options, const std::string& assetRoot) {
    std::string error;
    // Resolved before any window exists, so a mistyped name ends with code 2, as a bad option does
    // in main, and nothing flashes up on screen.
    auto firstScene = startScreen(options.start, error);
    if (!error.empty()) {
        std::cerr << "ovenlark: " << error << "\n";
        return 2;
    }
    engine::SdlWindow::Options windowOptions;
    windowOptions.fullscreen = options.fullscreen;
    auto window = engine::SdlWindow::create(windowOptions, error);
    if (!window) {
        std::cerr << "ovenlark: cannot open a window: " << error << "\n"
                  << "To play without a display, run headless with a driver script:\n"
                  << "  ovenlark --headless --script FILE   (see the README)\n";
        return 1;
    }

    if (options.verbose) {
        const engine::Size units = window->windowSize(), pixels = window->drawableSize();
        engine::log("window: %.0f x %.0f units, %.0f x %.0f pixels, renderer %s%s", units.width, units.height,
                    pixels.width, pixels.height, window->rendererName().c_str(),
                    window->hasVsync() ? " with vsync" : "");
    }

    engine::Engine engine;
    engine.assets().setRoot(assetRoot);
    engine.assets().setTextureSource(&window->textureSource());
    engine::Label::setRasterizer(&window->fontRasterizer());
    // A missing icon is only logged; play goes on without it.
    if (!window->setIcon(engine.assets().fullPath("icons/ovenlark-128.png"), error)) engine::log("%s", error.c_str());
    window->setPausedFont(engine.assets().fullPath("fonts/Quicksand-Bold.ttf"));

    engine::SdlMixerAudio mixer([&engine](const std::string& path) { return engine.assets().fullPath(path); });
    RecordingAudio audio(mixer);
    audio.setEcho(options.verbose);
    engine.setAudio(&audio);

    const std::string dataDir = dataFolder(options.dataDir);
    engine::SqliteStore store(dataDir, game::storedValueRanges());
    engine.setStore(&store);
    // Comes after setStore, since turning the option on also remembers it.
    if (options.tapToMove) game::tap_to_move::setOn(true);

    engine.setWallClock([] { return static_cast<int64_t>(std::time(nullptr)); });
    // Without --seed the seed is the time in whole seconds, so two starts within the same second
    // share it.
    engine::Random::seed(options.seed.value_or(static_cast<uint64_t>(std::time(nullptr))));

    game::GameApplication application(firstScene);
    engine::WindowedRunner runner(*window, engine, application);
    // A yes only asks the runner to stop; the cleanup below still runs once run() returns.
    game::DesktopHost desktop([&] {
        if (engine::askToQuit(window->handle(), "Ovenlark", "Do you want to quit the game?")) runner.requestQuit();
    });
    LoggingHost logging(desktop);
    // The cast gives both branches one pointer type; the two host classes have none in common
    // otherwise.
    game::Host::install(options.verbose ? static_cast<game::Host*>(&logging) : &desktop);

    runner.setScreenshotHandler([&] {
        const std::string path = screenshotPath(dataDir, std::time(nullptr));
        std::string err;
        if (window->saveFrame(path, err))
            engine::log("screenshot saved to %s", path.c_str());
        else
            engine::log("cannot save screenshot %s: %s", path.c_str(), err.c_str());
    });

    application.applicationDidFinishLaunching();
    runner.run();
    // The check for time above zero guards the division: 600 frames in 10.0 s logs 60 fps.
    if (options.verbose && runner.secondsDrawing() > 0)
        engine::log("window: %llu frames in %.1f s of play (%.0f fps)",
                    static_cast<unsigned long long>(runner.framesDrawn()), runner.secondsDrawing(),
                    static_cast<double>(runner.framesDrawn()) / runner.secondsDrawing());
    // The installed host is a local, so it is withdrawn before it goes out of scope.
    game::Host::install(nullptr);
    return 0;
}

}  // namespace app
