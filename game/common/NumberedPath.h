#pragma once

#include <string>

namespace game {

// `pattern` with its first "%d" replaced by `n`: the one way the game builds the paths and
// frame names of numbered assets ("tutorials/%d.png", "whiteSmoke%d.png"). No other
// conversion is interpreted, so a path may hold any other text.
std::string numbered(const std::string& pattern, int n);

}  // namespace game
