#include "engine/backend/sdl/SoundLibraryLog.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

// The ALSA library's error-handler type, declared here so that the game needs neither its
// headers nor a link against it (SDL loads it at run time, and so do we).
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

std::mutex& keptMutex() {
    static std::mutex m;
    return m;
}

std::vector<std::string>& kept() {
    static std::vector<std::string> lines;
    return lines;
}

// Called on whichever thread ALSA is working on (SDL's device probing runs on its own).
extern "C" void keepAlsaError(const char* /*file*/, int /*line*/, const char* function, int err, const char* fmt, ...) {
    char text[512];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    std::string line = text;
    if (function && *function) line += std::string(" (") + function + ")";
    if (err != 0) line += ": error " + std::to_string(err);
    const std::lock_guard<std::mutex> lock(keptMutex());
    // A library that loops on one failure must not fill the memory.
    if (kept().size() < 256) kept().push_back(std::move(line));
}

}  // namespace

void routeSoundLibraryErrors() {
    static std::once_flag once;
    std::call_once(once, [] {
#if defined(__linux__) && !defined(__ANDROID__)
        // Kept open for the life of the process: SDL opens the same library and the
        // handler must stay installed while it does.
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!alsa) return;
        auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
        if (set) set(&keepAlsaError);
#endif
        // Elsewhere (a browser, Android) there is no ALSA to quiet.
    });
}

std::vector<std::string> takeSoundLibraryErrors() {
    const std::lock_guard<std::mutex> lock(keptMutex());
    std::vector<std::string> lines;
    lines.swap(kept());
    return lines;
}

std::string summariseSoundLibraryErrors(const std::vector<std::string>& lines) {
    if (lines.empty()) return "";
    if (lines.size() == 1) return "sound library: " + lines.front();
    // The first line says what was looked for, the last what gave up; the ones between
    // are the configuration's own steps.
    return "sound library (" + std::to_string(lines.size()) + " messages): " + lines.front() + " ... " + lines.back();
}

}  // namespace engine
