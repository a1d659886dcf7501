#pragma once

#include <string>

#include "engine/platform/AudioService.h"

namespace engine {

// An audio service that plays nothing and keeps the volumes: for headless runs, tests,
// and the engine's own stand-in until the platform installs a real one.
class SilentAudio : public AudioService {
public:
    void playBackgroundMusic(const std::string&, bool) override {}
    void stopBackgroundMusic() override {}
    void setBackgroundMusicVolume(float v) override { music_ = v; }
    float getBackgroundMusicVolume() const override { return music_; }
    unsigned playEffect(const std::string&, bool, float, float, float) override { return 0; }
    void stopAllEffects() override {}
    void setEffectsVolume(float v) override { effects_ = v; }
    float getEffectsVolume() const override { return effects_; }

private:
    float music_ = 1.0f, effects_ = 1.0f;
};

}  // namespace engine
