#pragma once

#include <string>

namespace app {

// The asset root: --assets (when it holds the generator's manifest.json), else the
// generated assets next to the executable (build tree), else the installed ones. Empty when
// none is found.
std::string findAssetRoot(const std::string& fromOption, const char* argv0);

}  // namespace app
