#pragma once

#include <SDL_mixer.h>

#include <string>

namespace engine {

// SDL_mixer's calls the audio service makes. On the desktop the library (and the decoders
// and sound servers it brings, a dozen libraries) is loaded only when sound is first
// wanted, so a run without sound (headless) never loads or starts any of it. A browser
// build links it in.
struct MixerLibrary {
    int(SDLCALL* Init)(int flags);
    void(SDLCALL* Quit)();
    int(SDLCALL* OpenAudio)(int frequency, Uint16 format, int channels, int chunksize);
    void(SDLCALL* CloseAudio)();
    int(SDLCALL* AllocateChannels)(int count);
    int(SDLCALL* QuerySpec)(int* frequency, Uint16* format, int* channels);
    void(SDLCALL* SetPostMix)(void(SDLCALL* mix)(void*, Uint8*, int), void* arg);
    Mix_Music*(SDLCALL* LoadMUS_RW)(SDL_RWops* src, int freesrc);
    void(SDLCALL* FreeMusic)(Mix_Music* music);
    int(SDLCALL* PlayMusic)(Mix_Music* music, int loops);
    int(SDLCALL* HaltMusic)();
    int(SDLCALL* VolumeMusic)(int volume);
    void(SDLCALL* PauseMusic)();
    void(SDLCALL* ResumeMusic)();
    Mix_Chunk*(SDLCALL* LoadWAV)(const char* file);
    void(SDLCALL* FreeChunk)(Mix_Chunk* chunk);
    int(SDLCALL* PlayChannel)(int channel, Mix_Chunk* chunk, int loops);
    int(SDLCALL* HaltChannel)(int channel);
    int(SDLCALL* Volume)(int channel, int volume);
    int(SDLCALL* SetPanning)(int channel, Uint8 left, Uint8 right);
    void(SDLCALL* Pause)(int channel);
    void(SDLCALL* Resume)(int channel);

    // The library's calls, loaded on the first call; null with `error` set when it cannot
    // be loaded (the game then runs silent).
    static const MixerLibrary* get(std::string& error);
};

}  // namespace engine
