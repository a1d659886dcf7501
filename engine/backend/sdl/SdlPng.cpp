/*
 * Saves a surface through SDL_image; on failure `error` names the path and SDL_image's reason, on
 * success it is left untouched.
 */
#include "engine/backend/sdl/SdlPng.h"

#include <SDL_image.h>

namespace engine {

bool savePng(SDL_Surface* surface, const std::string& path, std::string& error) {
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        error = "cannot write '" + path + "': " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
