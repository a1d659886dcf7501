#pragma once

#include <string>
#include <vector>

namespace engine {

// The ALSA library writes its complaints (no card, unknown PCM, ...) straight to standard
// error, eight lines on a machine without a sound card, before SDL reports one reason of
// its own. These calls take that output over: routeSoundLibraryErrors() installs a handler
// (once, before SDL opens its audio drivers) that keeps the lines instead of printing
// them, and takeSoundLibraryErrors() hands over those kept since the last call. Without
// an ALSA library nothing is routed and nothing is kept.
void routeSoundLibraryErrors();
std::vector<std::string> takeSoundLibraryErrors();

// The lines as one log line, "sound library (N messages): <first> ... <last>"; empty for
// none.
std::string summariseSoundLibraryErrors(const std::vector<std::string>& lines);

}  // namespace engine
