/*
 * Cuts the pattern around the marker and joins the halves: "whiteSmoke%d.png" with 3 gives
 * "whiteSmoke3.png".
 */
#include "game/common/NumberedPath.h"

namespace game {

std::string numbered(const std::string& pattern, int n) {
    const std::size_t at = pattern.find("%d");
    if (at == std::string::npos) return pattern;
    return pattern.substr(0, at) + std::to_string(n) + pattern.substr(at + 2);
}

}  // namespace game
