#pragma once

#include <string>

#include "app/Options.h"

namespace app {

// The desktop game in a real window with real sound. Returns the process exit code; with
// no display it explains how to run headless and returns non-zero.
int runWindowed(const Options& options, const std::string& assetRoot);

}  // namespace app
