#pragma once

#include "app/Options.h"

namespace app {

// Runs the whole game without a window or sound device on a virtual clock of 1/60 s
// frames, driven by the script. Returns the process exit code.
int runHeadless(const Options& options, const std::string& assetRoot);

}  // namespace app
