// ovenlark: the desktop game (a real window, the mouse as the finger) or, with
// --headless, the whole game on a virtual clock driven by a script.
#include <iostream>
#include <string>

#include "app/HeadlessSession.h"
#include "app/Options.h"
#include "app/Paths.h"
#include "app/WindowedSession.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = app::parseOptions(argc, argv, error);
    if (!options) {
        std::cerr << "ovenlark: " << error << "\n" << app::usage() << "Try 'ovenlark --help' for more.\n";
        return 2;
    }
    if (options->showHelp) {
        std::cout << app::help();
        return 0;
    }
    if (options->showVersion) {
        std::cout << app::versionLine() << "\n";
        return 0;
    }
    const std::string assets = app::findAssetRoot(options->assets, argv[0]);
    if (assets.empty()) {
        if (!options->assets.empty())
            std::cerr << "ovenlark: '" << options->assets
                      << "' holds no generated assets (no manifest.json): pass the build's assets folder\n";
        else
            std::cerr << "ovenlark: no assets found: build them (make run) or pass --assets DIR\n";
        return 1;
    }
    return options->headless ? app::runHeadless(*options, assets) : app::runWindowed(*options, assets);
}
