#pragma once

#include <string>

namespace engine {

// Keeps SDL's core and SDL_ttf initialised while any instance lives. Every
// backend object that calls into them holds one, so the order in which the platform
// objects are destroyed never matters.
class SdlLibrary {
public:
    SdlLibrary();
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    // False when SDL_ttf could not start; labels then report the reason.
    bool fontsReady() const;
    const std::string& fontError() const;
};

}  // namespace engine
