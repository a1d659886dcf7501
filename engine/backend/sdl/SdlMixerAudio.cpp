#include "engine/backend/sdl/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/backend/sdl/MixLimiter.h"
#include "engine/backend/sdl/MixerLibrary.h"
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
    mix_ = MixerLibrary::get(reason);
    if (mix_ && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
    } else if (mix_) {
        audioSubsystem_ = true;
        // Probing for devices fails quietly by design (the library prints nothing for it
        // with its own handler); only what opening the device says is worth a line.
        takeSoundLibraryErrors();
        mix_->Init(MIX_INIT_MP3);
        // Float mixing keeps sums over full scale for the limiter instead of clipping them.
        if (mix_->OpenAudio(kRate, AUDIO_F32SYS, 2, 1024) != 0) {
            reason = Mix_GetError();
        } else {
            open_ = true;
            mix_->AllocateChannels(kChannels);
            installLimiter();
            mix_->VolumeMusic(mixerVolume(musicVolume_));
        }
    }
    // What the sound library said on the way goes into the log once, as one line.
    if (const std::string said = summariseSoundLibraryErrors(takeSoundLibraryErrors()); !said.empty())
        log("%s", said.c_str());
    if (!open_) log("no sound device: running silent (%s)", reason.c_str());
}

SdlMixerAudio::~SdlMixerAudio() {
    if (open_) {
        mix_->SetPostMix(nullptr, nullptr);
        mix_->HaltChannel(-1);
        mix_->HaltMusic();
        if (music_) mix_->FreeMusic(music_);
        for (auto& [path, c] : chunks_) {
            if (c) mix_->FreeChunk(c);
        }
        mix_->CloseAudio();
    }
    if (audioSubsystem_) {
        if (mix_) mix_->Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlMixerAudio::installLimiter() {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (mix_->QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_F32SYS || channels != 2) {
        log("sound mix without a limiter: the device did not open as float stereo");
        return;
    }
    limiter_ = std::make_unique<MixLimiter>(rate, kMixCeiling);
    mix_->SetPostMix(limitMix, limiter_.get());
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
    // Read by content, not by extension (which Mix_LoadMUS trusts): a package may carry a
    // track in another format under its usual name, as the browser's does.
    music_ = mix_->LoadMUS_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
    if (!music_) {
        reportOnce(path, missingOr(file, Mix_GetError()));
        return;
    }
    reportDamage(path, file);
    if (mix_->PlayMusic(music_, loop ? -1 : 1) != 0) {
        reportOnce(path, Mix_GetError());
        mix_->FreeMusic(music_);
        music_ = nullptr;
        return;
    }
    mix_->VolumeMusic(mixerVolume(musicVolume_));
    musicPath_ = path;
}

void SdlMixerAudio::stopBackgroundMusic() {
    if (!open_ || !music_) return;
    mix_->HaltMusic();
    mix_->FreeMusic(music_);
    music_ = nullptr;
    musicPath_.clear();
}

void SdlMixerAudio::setBackgroundMusicVolume(float v) {
    musicVolume_ = std::clamp(v, 0.0f, 1.0f);
    if (open_) mix_->VolumeMusic(mixerVolume(musicVolume_));
}

Mix_Chunk* SdlMixerAudio::chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second;
    const std::string file = resolve(path);
    // Mix_LoadWAV reads MP3 and OGG as well, by content, not by extension.
    Mix_Chunk* c = mix_->LoadWAV(file.c_str());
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
    const int channel = mix_->PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) return 0;  // every channel busy: the effect is dropped, as on a phone
    // The effects volume applies to effects started after it changes: a click played just
    // before the effects are switched off is still heard to the end.
    mix_->Volume(channel, mixerVolume(std::clamp(gain, 0.0f, 1.0f) * effectsVolume_));
    const float p = std::clamp(pan, -1.0f, 1.0f);
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - p)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + p)));
    // Set on every play: panning stays on a channel until changed, and (255, 255)
    // removes it.
    mix_->SetPanning(channel, left, right);
    return nextEffectId_++;
}

void SdlMixerAudio::stopAllEffects() {
    if (open_) mix_->HaltChannel(-1);
}

void SdlMixerAudio::setEffectsVolume(float v) {
    effectsVolume_ = std::clamp(v, 0.0f, 1.0f);
}

void SdlMixerAudio::pauseAll() {
    if (!open_) return;
    mix_->Pause(-1);
    mix_->PauseMusic();
}

void SdlMixerAudio::resumeAll() {
    if (!open_) return;
    mix_->Resume(-1);
    mix_->ResumeMusic();
}

}  // namespace engine
