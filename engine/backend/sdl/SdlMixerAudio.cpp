#include "engine/backend/sdl/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/backend/sdl/MixLimiter.h"
#include "engine/backend/sdl/SoundLibraryLog.h"
#include "engine/base/Log.h"
#include "engine/resource/SoundFileCheck.h"

namespace engine {

namespace {

constexpr int kChannels = 16;
constexpr int kRate = 44100;
// -1 dBFS: room for the conversion to the device's integer format.
constexpr float kMixCeiling = 0.891f;

// SDL_mixer adds float channels without clamping, so the post-mix step sees the true sum.
void SDLCALL limitMix(void* limiter, Uint8* stream, int bytes) {
    static_cast<MixLimiter*>(limiter)->process(reinterpret_cast<float*>(stream),
                                               static_cast<size_t>(bytes) / (2 * sizeof(float)));
}

int mixerVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

std::string missingOr(const std::string& file, const char* sdlError) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return "file not found (looked at '" + file + "')";
    return std::string("cannot decode: ") + sdlError;
}

}  // namespace

SdlMixerAudio::SdlMixerAudio(PathResolver resolvePath) : resolvePath_(std::move(resolvePath)) {
    std::string reason;
    routeSoundLibraryErrors();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
    } else {
        audioSubsystem_ = true;
        // Probing for devices fails quietly by design (the library prints nothing for it
        // with its own handler); only what opening the device says is worth a line.
        takeSoundLibraryErrors();
        Mix_Init(MIX_INIT_MP3);
        // Float mixing keeps sums over full scale for the limiter instead of clipping them.
        if (Mix_OpenAudio(kRate, AUDIO_F32SYS, 2, 1024) != 0) {
            reason = Mix_GetError();
        } else {
            open_ = true;
            Mix_AllocateChannels(kChannels);
            installLimiter();
            Mix_VolumeMusic(mixerVolume(musicVolume_));
        }
    }
    // What the sound library said on the way goes into the log once, as one line.
    if (const std::string said = summariseSoundLibraryErrors(takeSoundLibraryErrors()); !said.empty())
        log("%s", said.c_str());
    if (!open_) log("no sound device: running silent (%s)", reason.c_str());
}

SdlMixerAudio::~SdlMixerAudio() {
    if (open_) {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        for (auto& [path, c] : chunks_) {
            if (c) Mix_FreeChunk(c);
        }
        Mix_CloseAudio();
    }
    if (audioSubsystem_) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlMixerAudio::installLimiter() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_F32SYS || channels != 2) {
        log("sound mix without a limiter: the device did not open as float stereo");
        return;
    }
    limiter_ = std::make_unique<MixLimiter>(rate, kMixCeiling);
    Mix_SetPostMix(limitMix, limiter_.get());
}

std::string SdlMixerAudio::resolve(const std::string& path) const {
    return resolvePath_ ? resolvePath_(path) : path;
}

void SdlMixerAudio::reportOnce(const std::string& path, const std::string& reason) {
    if (reported_.insert(path).second) log("cannot play sound '%s': %s", path.c_str(), reason.c_str());
}

void SdlMixerAudio::reportDamage(const std::string& path, const std::string& file) {
    // A file cut short decodes without a word and plays a part of itself.
    if (reported_.count(path) != 0) return;
    if (auto damage = soundFileDamage(file)) {
        reported_.insert(path);
        log("sound '%s' is damaged: %s; playing what it holds", path.c_str(), damage->c_str());
    }
}

void SdlMixerAudio::playBackgroundMusic(const std::string& path, bool loop) {
    if (!open_) return;
    stopBackgroundMusic();
    const std::string file = resolve(path);
    music_ = Mix_LoadMUS(file.c_str());
    if (!music_) {
        reportOnce(path, missingOr(file, Mix_GetError()));
        return;
    }
    reportDamage(path, file);
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
        reportOnce(path, Mix_GetError());
        Mix_FreeMusic(music_);
        music_ = nullptr;
        return;
    }
    Mix_VolumeMusic(mixerVolume(musicVolume_));
    musicPath_ = path;
}

void SdlMixerAudio::stopBackgroundMusic() {
    if (!open_ || !music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    musicPath_.clear();
}

void SdlMixerAudio::setBackgroundMusicVolume(float v) {
    musicVolume_ = std::clamp(v, 0.0f, 1.0f);
    if (open_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

Mix_Chunk* SdlMixerAudio::chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    const std::string file = resolve(path);
    // Mix_LoadWAV reads MP3 and OGG as well, by content, not by extension.
    Mix_Chunk* c = Mix_LoadWAV(file.c_str());
    if (!c) reportOnce(path, missingOr(file, Mix_GetError()));
    if (c) reportDamage(path, file);
    chunks_.emplace(path, c);
    return c;
}

unsigned SdlMixerAudio::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    // Pitch is accepted but not applied: SDL_mixer plays chunks at their own rate and has
    // no per-channel resampling, so a pitch shift would mean resampling a copy of the
    // chunk on every call; the game only ever asks for 1.0.
    (void)pitch;
    if (!open_) return 0;
    Mix_Chunk* c = chunk(path);
    if (!c) return 0;
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) return 0;  // every channel busy: the effect is dropped, as on a phone
    // The effects volume applies to effects started after it changes: a click played just
    // before the effects are switched off is still heard to the end.
    Mix_Volume(channel, mixerVolume(std::clamp(gain, 0.0f, 1.0f) * effectsVolume_));
    const float p = std::clamp(pan, -1.0f, 1.0f);
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - p)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + p)));
    // Set on every play: panning stays on a channel until changed, and (255, 255)
    // removes it.
    Mix_SetPanning(channel, left, right);
    return nextEffectId_++;
}

void SdlMixerAudio::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
}

void SdlMixerAudio::setEffectsVolume(float v) {
    effectsVolume_ = std::clamp(v, 0.0f, 1.0f);
}

void SdlMixerAudio::pauseAll() {
    if (!open_) return;
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void SdlMixerAudio::resumeAll() {
    if (!open_) return;
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

}  // namespace engine
