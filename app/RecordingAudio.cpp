/*
 * Calls that start a sound or set a volume are appended as JSON objects to one of two lists,
 * logged if echo is on, then forwarded to the wrapped service. Entries stay in call order until
 * the matching take method hands them over. Stops are forwarded without an entry.
 */
#include "app/RecordingAudio.h"

#include "engine/base/Log.h"

namespace app {

void RecordingAudio::playBackgroundMusic(const std::string& path, bool loop) {
    sounds_.push_back({{"path", path}, {"kind", "music"}, {"loop", loop}});
    if (echo_) engine::log("sound: music %s%s", path.c_str(), loop ? " (loop)" : "");
    inner_.playBackgroundMusic(path, loop);
}

void RecordingAudio::stopBackgroundMusic() {
    inner_.stopBackgroundMusic();
}

void RecordingAudio::setBackgroundMusicVolume(float v) {
    volumes_.push_back({{"which", "music"}, {"value", v}});
    if (echo_) engine::log("volume: music %.2f", v);
    inner_.setBackgroundMusicVolume(v);
}

// Pitch, pan and gain are forwarded but not recorded; the returned number is the inner service's
// own.
unsigned RecordingAudio::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    sounds_.push_back({{"path", path}, {"kind", "effect"}, {"loop", loop}});
    if (echo_) engine::log("sound: effect %s", path.c_str());
    return inner_.playEffect(path, loop, pitch, pan, gain);
}

void RecordingAudio::stopAllEffects() {
    inner_.stopAllEffects();
}

void RecordingAudio::setEffectsVolume(float v) {
    volumes_.push_back({{"which", "effects"}, {"value", v}});
    if (echo_) engine::log("volume: effects %.2f", v);
    inner_.setEffectsVolume(v);
}

// The exchange leaves a fresh empty array behind, so a second take in a row gives [] and not null.
nlohmann::json RecordingAudio::takeSounds() {
    return std::exchange(sounds_, nlohmann::json::array());
}

nlohmann::json RecordingAudio::takeVolumes() {
    return std::exchange(volumes_, nlohmann::json::array());
}

}  // namespace app
