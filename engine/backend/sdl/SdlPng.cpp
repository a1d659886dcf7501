#include "engine/backend/sdl/SdlPng.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

bool savePng(SDL_Surface* surface, const std::string& path, std::string& error) {
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        error = "cannot write '" + path + "': " + IMG_GetError();
        return false;
    }
    return true;
}

bool savePngAsNewFile(SDL_Surface* surface, const std::string& path, std::string& error) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create '" + path + "': " + std::strerror(errno);
        return false;
    }
    FILE* file = fdopen(fd, "wb");
    if (!file) {
        error = "cannot write '" + path + "': " + std::strerror(errno);
        close(fd);
        unlink(path.c_str());
        return false;
    }
    // The stream closes the file when it is freed.
    SDL_RWops* stream = SDL_RWFromFP(file, SDL_TRUE);
    if (!stream) {
        error = "cannot write '" + path + "': " + SDL_GetError();
        std::fclose(file);
        unlink(path.c_str());
        return false;
    }
    if (IMG_SavePNG_RW(surface, stream, 1) != 0) {
        error = "cannot write '" + path + "': " + IMG_GetError();
        unlink(path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
