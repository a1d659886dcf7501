#pragma once

#include <string>

#include "core/Output.h"

namespace artgen {

// One PNG per family under `dir`: every picture the family wrote, with its path
// beneath it, on a checkerboard so transparency shows. For reviewing the art.
void writeContactSheets(const Output& output, const std::string& dir);

}  // namespace artgen
