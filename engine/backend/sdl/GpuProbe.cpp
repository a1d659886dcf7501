/*
 * Chooses between accelerated and software drawing from SDL's render driver hint and, on desktop
 * Linux, the device folder.
 */
#include "engine/backend/sdl/GpuProbe.h"

#include <SDL.h>

#include <filesystem>

namespace engine {

bool hasGpuRenderNode(const std::string& driFolder) {
    std::error_code ec;
    // With the error code, a folder that cannot be opened yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(driFolder, ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

bool wantsAcceleratedRenderer() {
    const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (named && *named) return true;
#if defined(__linux__) && !defined(__ANDROID__)
    return hasGpuRenderNode("/dev/dri");
#else
    return true;
#endif
}

}  // namespace engine
