#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/AudioService.h"

namespace app {

// Wraps the real audio service and records what the game asked of it (the driver's
// `events`: sounds and volume changes), passing every call on.
class RecordingAudio : public engine::AudioService {
public:
    explicit RecordingAudio(engine::AudioService& inner) : inner_(inner) {}

    void playBackgroundMusic(const std::string& path, bool loop) override;
    void stopBackgroundMusic() override;
    void setBackgroundMusicVolume(float v) override;
    float getBackgroundMusicVolume() const override { return inner_.getBackgroundMusicVolume(); }
    unsigned playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void stopAllEffects() override;
    void setEffectsVolume(float v) override;
    float getEffectsVolume() const override { return inner_.getEffectsVolume(); }
    void pauseAll() override { inner_.pauseAll(); }
    void resumeAll() override { inner_.resumeAll(); }

    // Also write every sound and volume change to the debug log as it happens.
    void setEcho(bool echo) { echo_ = echo; }

    // Sounds and volumes since the last call, as JSON arrays.
    nlohmann::json takeSounds();
    nlohmann::json takeVolumes();

private:
    engine::AudioService& inner_;
    nlohmann::json sounds_ = nlohmann::json::array();
    nlohmann::json volumes_ = nlohmann::json::array();
    bool echo_ = false;
};

}  // namespace app
