#pragma once

#include <memory>
#include <string>

#include "engine/platform/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// A particle emitter read from a .plist definition (the common particle-designer keys:
// maxParticles, duration, emission rate, life, speed, angle, gravity, start/finish colour
// and size with variances, position variance, rotation, radial and tangential
// acceleration, textureFileName relative to the definition's folder). Continuous when the
// definition's duration is -1, otherwise a burst that emits for `duration` seconds.
// Particles live in the emitter's own space: moving the emitter moves them too.
// Deterministic: each system draws from its own generator, seeded from a fixed value
// mixed with one draw of engine::Random, so a seeded run repeats exactly.
class ParticleSystem : public Node {
public:
    // Null (reported) when the definition or its texture cannot be read.
    static Ref<ParticleSystem> create(const std::string& plistPath);
    const char* typeName() const override { return "ParticleSystem"; }

    void setDuration(float seconds);
    float getDuration() const;
    // Clears live particles and starts emitting again.
    void resetSystem();
    void stopSystem();
    bool isActive() const;
    int particleCount() const;
    // Asset paths of the definition and of its texture.
    const std::string& getDefinitionPath() const;
    const std::string& getTexturePath() const;

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& toWorld, float alphaScale) override;
    void onEnter() override;

    struct Definition;
    struct Particle;

private:
    ParticleSystem();
    ~ParticleSystem() override;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
