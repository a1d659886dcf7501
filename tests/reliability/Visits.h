#pragma once

#include <string>

namespace reliability {

// A short driver script that plays through the screen `start` names (--start), touching
// what it offers and drawing it (screenshots into `shotDir`, which has no spaces), so that
// every picture, sheet, particle file and font that screen uses is loaded and drawn. It
// ends with `events`, whose log lines say what went wrong.
std::string visitScript(const std::string& start, const std::string& shotDir);

}  // namespace reliability
