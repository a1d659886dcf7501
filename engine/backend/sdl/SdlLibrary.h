#pragma once

#include <string>

namespace engine {

struct FontLibrary;

// Keeps SDL's core initialised while any instance lives, and SDL_ttf from the first text
// on. Every backend object that calls into them holds one, so the order in which the
// platform objects are destroyed never matters.
class SdlLibrary {
public:
    SdlLibrary();
    ~SdlLibrary();
    SdlLibrary(const SdlLibrary&) = delete;
    SdlLibrary& operator=(const SdlLibrary&) = delete;

    // SDL_ttf's calls, loaded and started on the first call; null when it cannot be
    // (labels then report fontError()).
    const FontLibrary* fonts() const;
    const std::string& fontError() const;
};

}  // namespace engine
