#pragma once

#include <SDL_ttf.h>

#include <string>

namespace engine {

// SDL_ttf's calls the font rasteriser makes. On the desktop the library (with FreeType,
// HarfBuzz and what they bring, eight libraries) is loaded when the first text is drawn,
// so a start whose first screen shows only pictures never loads any of it. A browser build
// links it in.
struct FontLibrary {
    int(SDLCALL* Init)();
    void(SDLCALL* Quit)();
    TTF_Font*(SDLCALL* OpenFont)(const char* file, int pointSize);
    void(SDLCALL* CloseFont)(TTF_Font* font);
    int(SDLCALL* FontHeight)(const TTF_Font* font);
    SDL_Surface*(SDLCALL* RenderUTF8_Blended)(TTF_Font* font, const char* text, SDL_Color fg);
    SDL_Surface*(SDLCALL* RenderUTF8_Blended_Wrapped)(TTF_Font* font, const char* text, SDL_Color fg,
                                                      Uint32 wrapLength);
    int(SDLCALL* GlyphMetrics32)(TTF_Font* font, Uint32 ch, int* minx, int* maxx, int* miny, int* maxy, int* advance);
    int(SDLCALL* GetFontKerningSizeGlyphs32)(TTF_Font* font, Uint32 previous, Uint32 ch);

    // The library's calls, loaded on the first call; null with `error` set when it cannot
    // be loaded (labels then report the reason).
    static const FontLibrary* get(std::string& error);
};

}  // namespace engine
