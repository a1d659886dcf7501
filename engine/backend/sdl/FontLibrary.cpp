/*
 * Provides the table of SDL_ttf functions, taken from the linked library under Emscripten and
 * looked up by name in a shared library elsewhere. FontLibrary::get builds the table once, in a
 * function-local static, and afterwards hands out the same result.
 */
#include "engine/backend/sdl/FontLibrary.h"

#include <SDL.h>

#include "engine/backend/sdl/RuntimeLibrary.h"

namespace engine {

namespace {

#ifdef __EMSCRIPTEN__

// The initialisers are positional, so their order must match the fields of FontLibrary.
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

void findCalls(void* library, FontLibrary& c, std::string& missing) {
    using runtime_library::find;
    // Each symbol name is a plain string that the compiler cannot check against the field beside
    // it.
    find(library, "TTF_Init", c.Init, missing);
    find(library, "TTF_Quit", c.Quit, missing);
    find(library, "TTF_OpenFont", c.OpenFont, missing);
    find(library, "TTF_CloseFont", c.CloseFont, missing);
    find(library, "TTF_FontHeight", c.FontHeight, missing);
    find(library, "TTF_RenderUTF8_Blended", c.RenderUTF8_Blended, missing);
    find(library, "TTF_RenderUTF8_Blended_Wrapped", c.RenderUTF8_Blended_Wrapped, missing);
    find(library, "TTF_GlyphMetrics32", c.GlyphMetrics32, missing);
    find(library, "TTF_GetFontKerningSizeGlyphs32", c.GetFontKerningSizeGlyphs32, missing);
}

#endif

}  // namespace

const FontLibrary* FontLibrary::get(std::string& error) {
#ifdef __EMSCRIPTEN__
    (void)error;
    static const FontLibrary calls = linked();
    return &calls;
#else
    // The outcome is kept whether or not loading worked, so a failed load is not tried again.
    static const runtime_library::Loaded<FontLibrary> loaded =
        runtime_library::load<FontLibrary>(kLibraryFile, "SDL_ttf 2.0.18 or later", findCalls);
    return runtime_library::answer(loaded, error);
#endif
}

}  // namespace engine
