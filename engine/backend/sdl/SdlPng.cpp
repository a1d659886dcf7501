/*
 * Saves an SDL surface as a PNG and reports failure as false plus a reason that names the path.
 * The two entry points differ in how they open the file: one replaces what is there, the other
 * insists on creating it and removes it again on failure. Both hand the open stream to
 * writeAndClose, which closes it on success and failure alike.
 */
#include "engine/backend/sdl/SdlPng.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/backend/png/PngWriter.h"

namespace engine {

namespace {

// Writes `surface` to `file`: RGBA when it has an alpha channel, RGB otherwise. Formats
// other than the frame's own are converted once.
bool writeSurface(SDL_Surface* surface, std::FILE* file, std::string& error) {
    // Palette formats are not flagged as having alpha, but their palette colours carry it, so they
    // are written as RGBA too.
    const bool alpha = SDL_ISPIXELFORMAT_ALPHA(surface->format->format) || surface->format->palette;
    const uint32_t format = surface->format->format;
    PngPixels layout = alpha ? PngPixels::Rgba : PngPixels::Rgb;
    SDL_Surface* source = surface;
    // On a little-endian machine ARGB8888 lies in memory as B, G, R, A, which the writer takes
    // directly, saving a converted copy.
    if (SDL_BYTEORDER == SDL_LIL_ENDIAN && format == SDL_PIXELFORMAT_ARGB8888) {
        layout = PngPixels::Bgra;
    } else if (SDL_BYTEORDER == SDL_LIL_ENDIAN && format == SDL_PIXELFORMAT_RGB888) {
        layout = PngPixels::Bgrx;
    } else if (format != (alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24)) {
        source = SDL_ConvertSurfaceFormat(surface, alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0);
        if (!source) {
            error = std::string("cannot convert the pixels: ") + SDL_GetError();
            return false;
        }
    }
    const bool locked = SDL_MUSTLOCK(source) && SDL_LockSurface(source) == 0;
    const bool ok = writePng(file, source->w, source->h, static_cast<const uint8_t*>(source->pixels),
                             static_cast<size_t>(source->pitch), layout, error);
    if (locked) SDL_UnlockSurface(source);
    // Only the converted copy is freed; the caller keeps its own surface.
    if (source != surface) SDL_FreeSurface(source);
    return ok;
}

// Writes `surface` into the open `file` and closes it; false with the reason when either
// fails.
bool writeAndClose(SDL_Surface* surface, std::FILE* file, const std::string& path, std::string& error) {
    std::string reason;
    bool ok = writeSurface(surface, file, reason);
    // Closing flushes buffered bytes, so a full disk may show up only here. An earlier failure
    // keeps its own reason.
    if (std::fclose(file) != 0 && ok) {
        reason = std::strerror(errno);
        ok = false;
    }
    if (!ok) error = "cannot write '" + path + "': " + reason;
    return ok;
}

}  // namespace

bool savePng(SDL_Surface* surface, const std::string& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wbe");
    if (!file) {
        error = "cannot write '" + path + "': " + std::strerror(errno);
        return false;
    }
    return writeAndClose(surface, file, path, error);
}

bool savePngAsNewFile(SDL_Surface* surface, const std::string& path, std::string& error) {
    // O_EXCL fails if the path exists, so the unlink calls below can only follow a file created
    // here.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create '" + path + "': " + std::strerror(errno);
        return false;
    }
    std::FILE* file = fdopen(fd, "wb");
    if (!file) {
        error = "cannot write '" + path + "': " + std::strerror(errno);
        // When fdopen fails, the descriptor still belongs to this function. The message is built
        // first, while errno is intact.
        close(fd);
        unlink(path.c_str());
        return false;
    }
    const bool ok = writeAndClose(surface, file, path, error);
    if (!ok) unlink(path.c_str());
    return ok;
}

}  // namespace engine
