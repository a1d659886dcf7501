#pragma once

#include <string>

namespace reliability {

// Writes the stored progress (the highest open level) into the store of `dataDir`, as a
// player who got that far would have left it.
void seedProgress(const std::string& dataDir, int level);

}  // namespace reliability
