#pragma once

#include <SDL.h>

#include <string>

namespace engine {

// Writes `surface` as a PNG file; false with `error` (path and reason) on failure.
bool savePng(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace engine
