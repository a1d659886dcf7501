#include "engine/backend/sdl/FontLibrary.h"

#include <SDL.h>

namespace engine {

namespace {

#ifdef __EMSCRIPTEN__

FontLibrary linked() {
    return {TTF_Init,
            TTF_Quit,
            TTF_OpenFont,
            TTF_CloseFont,
            TTF_FontHeight,
            TTF_RenderUTF8_Blended,
            TTF_RenderUTF8_Blended_Wrapped,
            TTF_GlyphMetrics32,
            TTF_GetFontKerningSizeGlyphs32};
}

#else

constexpr const char* kLibraryFile = "libSDL2_ttf-2.0.so.0";

template <class F>
void find(void* library, const char* name, F& out, std::string& missing) {
    out = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    if (!out && missing.empty()) missing = name;
}

struct Loaded {
    FontLibrary calls{};
    bool ok = false;
    std::string error;
};

Loaded load() {
    Loaded l;
    // Kept loaded for the rest of the run: textures and fonts made with it live until exit.
    void* library = SDL_LoadObject(kLibraryFile);
    if (!library) {
        l.error = std::string("cannot load ") + kLibraryFile + ": " + SDL_GetError();
        return l;
    }
    FontLibrary& c = l.calls;
    std::string missing;
    find(library, "TTF_Init", c.Init, missing);
    find(library, "TTF_Quit", c.Quit, missing);
    find(library, "TTF_OpenFont", c.OpenFont, missing);
    find(library, "TTF_CloseFont", c.CloseFont, missing);
    find(library, "TTF_FontHeight", c.FontHeight, missing);
    find(library, "TTF_RenderUTF8_Blended", c.RenderUTF8_Blended, missing);
    find(library, "TTF_RenderUTF8_Blended_Wrapped", c.RenderUTF8_Blended_Wrapped, missing);
    find(library, "TTF_GlyphMetrics32", c.GlyphMetrics32, missing);
    find(library, "TTF_GetFontKerningSizeGlyphs32", c.GetFontKerningSizeGlyphs32, missing);
    if (!missing.empty()) {
        l.error = std::string(kLibraryFile) + " has no " + missing + " (SDL_ttf 2.0.18 or later is needed)";
        return l;
    }
    l.ok = true;
    return l;
}

#endif

}  // namespace

const FontLibrary* FontLibrary::get(std::string& error) {
#ifdef __EMSCRIPTEN__
    (void)error;
    static const FontLibrary calls = linked();
    return &calls;
#else
    static const Loaded loaded = load();
    if (!loaded.ok) error = loaded.error;
    return loaded.ok ? &loaded.calls : nullptr;
#endif
}

}  // namespace engine
