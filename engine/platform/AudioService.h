#pragma once

#include <string>

namespace engine {

// Looping background music (one track at a time; starting one replaces the previous)
// and one-shot effects. Volumes are 0..1 and start at 1.0. Without a sound device
// the implementation warns once and every call is silently accepted.
class AudioService {
public:
    virtual ~AudioService() = default;
    virtual void playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void stopBackgroundMusic() = 0;
    virtual void setBackgroundMusicVolume(float v) = 0;
    virtual float getBackgroundMusicVolume() const = 0;
    // Returns an effect id (0 when nothing plays).
    virtual unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                                float gain = 1.0f) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float v) = 0;
    virtual float getEffectsVolume() const = 0;
    // Application background/foreground (music keeps playing unless the platform says).
    virtual void pauseAll() {}
    virtual void resumeAll() {}
};

}  // namespace engine
