#pragma once

#include <SDL_mixer.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/backend/sdl/MixLimiter.h"
#include "engine/backend/sdl/MixerLibrary.h"
#include "engine/backend/sdl/SdlLibrary.h"
#include "engine/platform/AudioService.h"

namespace engine {

// The audio service over SDL_mixer: one looping music track at a time and one-shot
// effects (MP3 or WAV) on mixer channels. Without a sound device it runs silent: it warns
// once, accepts every call and still stores and reports the volumes. The mix passes a
// peak limiter on its way out, so sounds that meet can never clip.
class SdlMixerAudio : public AudioService {
public:
    // Turns the asset paths the game passes into file paths.
    using PathResolver = std::function<std::string(const std::string& assetPath)>;
    explicit SdlMixerAudio(PathResolver resolvePath = {});
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void setBackgroundMusicVolume(float v) override;
    float getBackgroundMusicVolume() const override { return musicVolume_; }
    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopAllEffects() override;
    void setEffectsVolume(float v) override;
    float getEffectsVolume() const override { return effectsVolume_; }
    void pauseAll() override;
    void resumeAll() override;

    bool hasDevice() const { return open_; }
    // The music file now playing ("" when none).
    const std::string& currentMusic() const { return musicPath_; }
    // The limiter on the mix output (null without a device).
    const MixLimiter* limiter() const { return limiter_.get(); }

private:
    void installLimiter();
    std::string resolve(const std::string& path) const;
    Mix_Chunk* chunk(const std::string& path);
    // Logs "cannot play sound '<path>': <reason>" the first time a path fails.
    void reportOnce(const std::string& path, const std::string& reason);
    // Names a sound that loaded but is cut short, once.
    void reportDamage(const std::string& path, const std::string& file);

    // Keeps SDL itself up until the mixer has closed, whatever is destroyed first.
    SdlLibrary library_;
    PathResolver resolvePath_;
    bool audioSubsystem_ = false;
    bool open_ = false;
    float musicVolume_ = 1.0f;
    float effectsVolume_ = 1.0f;
    // SDL_mixer, loaded with the first audio service; null when it cannot be.
    const MixerLibrary* mix_ = nullptr;
    Mix_Music* music_ = nullptr;
    std::string musicPath_;
    // Null entries remember files that could not be loaded.
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::unordered_set<std::string> reported_;
    unsigned nextEffectId_ = 1;
    // Read and written only by the mixer's thread once installed.
    std::unique_ptr<MixLimiter> limiter_;
};

}  // namespace engine
