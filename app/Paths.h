#pragma once

#include <ctime>
#include <string>

namespace app {

// The asset root: --assets (when it holds the generator's manifest.json), else the
// generated assets next to the executable (build tree), else the installed ones (found from
// the executable's folder, so a moved prefix still works). Empty when none is found.
std::string findAssetRoot(const std::string& fromOption, const char* argv0);

// Where the desktop game keeps its store: --data-dir when given, else
// "$XDG_DATA_HOME/Quillbay/Ovenlark", else "$HOME/.local/share/Quillbay/Ovenlark". An empty or
// relative XDG_DATA_HOME counts as unset, as the XDG rules say. With neither variable naming
// a folder the store goes to the current folder, and the log says so.
std::string dataFolder(const std::string& fromOption);

// A new screenshot file in `folder`, named by the local date and time of `now`
// ("ovenlark-2026-12-24-214726.png", so names sort by time) and, when that name is
// taken, with "-2", "-3", ... before the extension: no earlier screenshot, of this run or
// any other, is ever overwritten.
std::string screenshotPath(const std::string& folder, std::time_t now);

}  // namespace app
