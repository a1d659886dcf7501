#pragma once

#include <SDL.h>

#include <string>

namespace engine {

// Writes `surface` as a PNG file; false with `error` (path and reason) on failure.
bool savePng(SDL_Surface* surface, const std::string& path, std::string& error);
// The same, into a file that must not exist yet: never over an earlier file and never through
// a link planted at the name (O_CREAT | O_EXCL | O_NOFOLLOW). A file it created and could not
// finish is removed.
bool savePngAsNewFile(SDL_Surface* surface, const std::string& path, std::string& error);

}  // namespace engine
