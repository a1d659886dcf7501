/*
 * Loads a particle effect from a property list, simulates it and draws it as textured quads.
 * create() flattens the file into text values, parses them into a Definition, finds the texture
 * beside the file, and returns null with a message if a step fails. Once the node enters a running
 * tree, its update hook passes the frame time to step(), which emits new particles, then ages and
 * moves the live ones. draw() only reads that state. The settings, the live particles and the
 * random generator sit together in Impl, so systems do not affect one another while running.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <random>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/ReleasePool.h"
#include "engine/platform/Renderer.h"
#include "engine/resource/Assets.h"
#include "engine/resource/Plist.h"
#include "engine/scene/NodeContext.h"

namespace engine {

namespace {

// Above this a definition is taken as broken rather than as a request for a storm.
constexpr int kMaxParticlesLimit = 20000;
constexpr float kPi = 3.14159265358979f;
// The designer's marker for "finish size equals start size".
constexpr float kSizeSameAsStart = -1.0f;

// Channels run from 0 to 1. The type also holds variances and rates of change per second, which
// may be negative.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// The top-level dictionary's scalar entries, key -> text (numbers stay as written).
using PlistValues = std::unordered_map<std::string, std::string>;

bool readDefinitionFile(const std::string& file, PlistValues& out, std::string& error) {
    PlistValue root;
    std::string reason;
    if (!readPlist(file, root, reason)) {
        // Compares against the exact text readPlist gives as its reason, so the two wordings must
        // stay the same for the path to be shown.
        error = reason == "file not found" ? "file not found (looked at '" + file + "')"
                                           : "cannot be read (" + reason + ")";
        return false;
    }
    if (root.kind != PlistValue::Kind::Dict) {
        error = "cannot be read (the top level is not a dictionary)";
        return false;
    }
    for (const auto& [key, value] : root.dict) {
        switch (value.kind) {
            case PlistValue::Kind::Boolean:
                // Written as a digit so that ValueReader::number() can read a boolean like any
                // other number.
                out[key] = std::string(1, value.boolean ? '1' : '0');
                break;
            case PlistValue::Kind::String:
            case PlistValue::Kind::Integer:
            case PlistValue::Kind::Real:
                out[key] = value.text;
                break;
            // Nested arrays and dictionaries are left out, so a key holding one looks absent to
            // the parser.
            default:
                break;
        }
    }
    return true;
}

// Gathers errors instead of returning them: a bad value yields the fallback and its key is
// remembered, so a caller can read all fields in a row and check badKey() once at the end. It
// refers to the map it was given, which must outlive it.
class ValueReader {
public:
    explicit ValueReader(const PlistValues& values) : values_(values) {}
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    float number(const std::string& key, float fallback = 0) const {
        auto it = values_.find(key);
        // A missing key is not an error; it quietly takes the fallback.
        if (it == values_.end()) return fallback;
        char* end = nullptr;
        const float v = std::strtof(it->second.c_str(), &end);
        // Empty text or text with no leading number leaves end at the start and is refused, as are
        // infinity and NaN. Text after a valid number is ignored, so "12px" reads as 12.
        if (end == it->second.c_str() || !std::isfinite(v)) {
            bad_ = key;
            return fallback;
        }
        return v;
    }
    std::string text(const std::string& key) const {
        auto it = values_.find(key);
        return it == values_.end() ? std::string() : it->second;
    }
    Rgba colour(const std::string& prefix) const {
        return {number(prefix + "Red"), number(prefix + "Green"), number(prefix + "Blue"), number(prefix + "Alpha")};
    }
    // The first key whose value was not a number, if any.
    const std::string& badKey() const { return bad_; }

private:
    const PlistValues& values_;
    mutable std::string bad_;
};

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    // The slash is kept so that a file name can be appended directly: "fx/fire.plist" gives "fx/",
    // and "fire.plist" gives an empty folder.
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

uint8_t toByte(float v) {
    // Clamps first, since a value outside 0..255 would not fit the byte, then rounds to nearest:
    // 0.5 becomes 127.5 and ends as 128.
    return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f));
}

}  // namespace

// The settings as loaded. A value with a Var partner is drawn for each particle from the range
// value - Var to value + Var, so a speed of 100 with a variance of 20 gives 80 to 120.
struct ParticleSystem::Definition {
    int maxParticles = 0;
    float duration = -1;
    float emissionRate = 0;
    float life = 0, lifeVar = 0;
    float speed = 0, speedVar = 0;
    float angle = 0, angleVar = 0;
    Vec2 gravity;
    Vec2 positionVar;
    float startSize = 0, startSizeVar = 0;
    float finishSize = 0, finishSizeVar = 0;
    Rgba startColour, startColourVar, finishColour, finishColourVar;
    float rotationStart = 0, rotationStartVar = 0;
    float rotationEnd = 0, rotationEndVar = 0;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    std::string texturePath;
};

// Positions are relative to the node's origin, so live particles move along when the node moves.
// The delta fields are changes per second, worked out once at emission.
struct ParticleSystem::Particle {
    Vec2 position;
    Vec2 velocity;
    Rgba colour, colourDelta;
    float size = 0, sizeDelta = 0;
    float rotation = 0, rotationDelta = 0;
    float radialAccel = 0, tangentialAccel = 0;
    float timeToLive = 0;
};

struct ParticleSystem::Impl {
    std::string definitionPath;
    Definition def;
    Ref<Texture> texture;
    std::vector<Particle> particles;
    std::mt19937 rng;
    // The duration in force, copied from the definition at load so that setDuration() can change
    // it and leave the definition alone. A negative value means no time limit.
    float duration = -1;
    float elapsed = 0;
    // Seconds saved up towards the next particle; what is left over carries into the following
    // step.
    float emitCounter = 0;
    bool active = true;

    // Uniform in [-1, 1], computed by hand so every standard library gives the same run.
    float spread() { return static_cast<float>(static_cast<double>(rng()) / 4294967295.0 * 2.0 - 1.0); }
    void emitOne();
    void step(float dt);
};

namespace {

bool parseDefinition(const PlistValues& values, ParticleSystem::Definition& d, std::string& error) {
    ValueReader v(values);
    if (!v.has("maxParticles")) {
        error = "no maxParticles";
        return false;
    }
    const float maxParticles = v.number("maxParticles");
    // A maxParticles that is not a number reads as 0, so it is reported here as out of range. A
    // fraction is cut off below: 12.7 allows 12 particles.
    if (!(maxParticles >= 1 && maxParticles <= kMaxParticlesLimit)) {
        error = "maxParticles must be between 1 and " + std::to_string(kMaxParticlesLimit);
        return false;
    }
    d.maxParticles = static_cast<int>(maxParticles);
    d.duration = v.number("duration", -1);
    // With no stored rate, a lifespan of 2 and 50 particles give 25 per second. A lifespan of 0
    // gives a rate of 0, and step() then emits nothing.
    d.life = std::max(0.0f, v.number("particleLifespan"));
    d.lifeVar = v.number("particleLifespanVariance");
    // Designers that store no rate mean "keep the pool full": one particle per
    // lifespan / maxParticles seconds.
    d.emissionRate = v.has("emissionRate") ? v.number("emissionRate")
                                           : (d.life > 0 ? static_cast<float>(d.maxParticles) / d.life : 0);
    d.speed = v.number("speed");
    d.speedVar = v.number("speedVariance");
    d.angle = v.number("angle");
    d.angleVar = v.number("angleVariance");
    d.gravity = Vec2(v.number("gravityx"), v.number("gravityy"));
    d.positionVar = Vec2(v.number("sourcePositionVariancex"), v.number("sourcePositionVariancey"));
    d.startSize = v.number("startParticleSize");
    d.startSizeVar = v.number("startParticleSizeVariance");
    // When the key is absent the fallback is the marker itself, so particles keep their starting
    // size.
    d.finishSize = v.number("finishParticleSize", kSizeSameAsStart);
    d.finishSizeVar = v.number("finishParticleSizeVariance");
    d.startColour = v.colour("startColor");
    d.startColourVar = v.colour("startColorVariance");
    d.finishColour = v.colour("finishColor");
    d.finishColourVar = v.colour("finishColorVariance");
    d.rotationStart = v.number("rotationStart");
    d.rotationStartVar = v.number("rotationStartVariance");
    d.rotationEnd = v.number("rotationEnd");
    d.rotationEndVar = v.number("rotationEndVariance");
    d.radialAccel = v.number("radialAcceleration");
    d.radialAccelVar = v.number("radialAccelVariance");
    d.tangentialAccel = v.number("tangentialAcceleration");
    d.tangentialAccelVar = v.number("tangentialAccelVariance");
    d.texturePath = v.text("textureFileName");
    // Checked once after all the reads; the fallbacks used until then are discarded with the
    // failed definition.
    if (!v.badKey().empty()) {
        error = "'" + v.badKey() + "' is not a number";
        return false;
    }
    if (d.texturePath.empty()) {
        error = "no textureFileName";
        return false;
    }
    return true;
}

}  // namespace

void ParticleSystem::Impl::emitOne() {
    Particle p;
    // A variance larger than the lifespan could make this negative, hence the floor at 0.
    p.timeToLive = std::max(0.0f, def.life + def.lifeVar * spread());
    p.position = Vec2(def.positionVar.x * spread(), def.positionVar.y * spread());

    // Both ends are clamped before the rate is computed, so the fade runs between colours that can
    // really be shown.
    Rgba start{clamp01(def.startColour.r + def.startColourVar.r * spread()),
               clamp01(def.startColour.g + def.startColourVar.g * spread()),
               clamp01(def.startColour.b + def.startColourVar.b * spread()),
               clamp01(def.startColour.a + def.startColourVar.a * spread())};
    Rgba end{clamp01(def.finishColour.r + def.finishColourVar.r * spread()),
             clamp01(def.finishColour.g + def.finishColourVar.g * spread()),
             clamp01(def.finishColour.b + def.finishColourVar.b * spread()),
             clamp01(def.finishColour.a + def.finishColourVar.a * spread())};
    p.colour = start;
    // The rates below divide by this, so a lifetime of 0 is replaced by 1. Such a particle is
    // dropped by the ageing loop of the same step and is not drawn.
    const float life = p.timeToLive > 0 ? p.timeToLive : 1.0f;
    // An alpha going from 1 to 0 over a life of 2 seconds gives a rate of -0.5 per second.
    p.colourDelta = {(end.r - start.r) / life, (end.g - start.g) / life, (end.b - start.b) / life,
                     (end.a - start.a) / life};

    const float startSize = std::max(0.0f, def.startSize + def.startSizeVar * spread());
    p.size = startSize;
    // Exact comparison works because -1 is represented exactly in a float. The finish size
    // variance is ignored in this case.
    if (def.finishSize == kSizeSameAsStart) {
        p.sizeDelta = 0;
    } else {
        const float endSize = std::max(0.0f, def.finishSize + def.finishSizeVar * spread());
        p.sizeDelta = (endSize - startSize) / life;
    }

    const float rotStart = def.rotationStart + def.rotationStartVar * spread();
    const float rotEnd = def.rotationEnd + def.rotationEndVar * spread();
    p.rotation = rotStart;
    p.rotationDelta = (rotEnd - rotStart) / life;

    // Emission angles run counterclockwise from the right, unlike rotations: with y up, 90 sends
    // the particle upwards.
    const float angle = (def.angle + def.angleVar * spread()) * kPi / 180.0f;
    const float speed = def.speed + def.speedVar * spread();
    p.velocity = Vec2(std::cos(angle) * speed, std::sin(angle) * speed);
    p.radialAccel = def.radialAccel + def.radialAccelVar * spread();
    p.tangentialAccel = def.tangentialAccel + def.tangentialAccelVar * spread();
    // The limit is not checked here; step() tests for room before it calls this.
    particles.push_back(p);
}

void ParticleSystem::Impl::step(float dt) {
    if (dt <= 0) return;
    if (active) {
        if (def.emissionRate > 0) {
            const float interval = 1.0f / def.emissionRate;
            // Time is saved only while there is room. Otherwise a pool that stayed full would
            // store up time and release a burst as soon as particles died.
            if (static_cast<int>(particles.size()) < def.maxParticles) emitCounter += dt;
            // At 10 particles per second and a step of 0.25 s, starting from zero, two are emitted
            // and 0.05 s is carried over. They all start at the beginning of the step and are aged
            // by the full dt below.
            while (static_cast<int>(particles.size()) < def.maxParticles && emitCounter > interval) {
                emitOne();
                emitCounter -= interval;
            }
        }
        elapsed += dt;
        // Running out of time stops emission only; particles already alive play to their end.
        if (duration >= 0 && elapsed > duration) active = false;
    }

    // The index advances only at the bottom of the loop, because a removal puts another particle
    // in the same slot and that one still has to be stepped.
    for (size_t i = 0; i < particles.size();) {
        Particle& p = particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            // Order does not matter for drawing additive-looking effects, and swapping keeps
            // removal constant-time.
            p = particles.back();
            // If the removed particle was the last one, p no longer refers to a live element after
            // this, so nothing below may touch it.
            particles.pop_back();
            continue;
        }
        Vec2 radial;
        const float len = std::sqrt(p.position.x * p.position.x + p.position.y * p.position.y);
        // A particle exactly at the origin has no outward direction, and dividing by its zero
        // length must be avoided.
        if (len > 0) radial = Vec2(p.position.x / len, p.position.y / len);
        // The outward direction turned a quarter counterclockwise: (1, 0) becomes (0, 1). A
        // positive tangential acceleration therefore pushes counterclockwise around the origin.
        const Vec2 tangential(-radial.y, radial.x);
        const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + def.gravity;
        // Velocity is updated before position, so the move already uses the new velocity; swapping
        // the two lines would change the path of every accelerated particle.
        p.velocity = p.velocity + accel * dt;
        p.position = p.position + p.velocity * dt;
        // Rounding and a last partial step can carry a channel slightly outside 0..1; toByte()
        // clamps it when drawing.
        p.colour.r += p.colourDelta.r * dt;
        p.colour.g += p.colourDelta.g * dt;
        p.colour.b += p.colourDelta.b * dt;
        p.colour.a += p.colourDelta.a * dt;
        // A negative size would turn the quad inside out, so shrinking stops at 0.
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        p.rotation += p.rotationDelta * dt;
        ++i;
    }
}

ParticleSystem::ParticleSystem() : impl_(std::make_unique<Impl>()) {}

// Defined here because destroying impl_ needs the complete Impl type.
ParticleSystem::~ParticleSystem() = default;

Ref<ParticleSystem> ParticleSystem::create(const std::string& plistPath) {
    Assets* loader = contextAssets();
    if (!loader) {
        log("particle system '%s': no engine to load it with", plistPath.c_str());
        return nullptr;
    }
    Assets& assets = *loader;
    PlistValues values;
    std::string error;
    Definition def;
    // Parsing is tried only if the file was read, and whichever step fails has filled in the error
    // text.
    if (!readDefinitionFile(assets.fullPath(plistPath), values, error) || !parseDefinition(values, def, error)) {
        assets.reportOnce(plistPath, "particle system '" + plistPath + "': " + error);
        return nullptr;
    }
    // The texture is named relative to the definition: "fx/fire.plist" naming "spark.png" loads
    // "fx/spark.png".
    def.texturePath = folderOf(plistPath) + def.texturePath;
    Ref<Texture> texture = assets.texture(def.texturePath);
    if (!texture) {
        assets.reportOnce(plistPath, "particle system '" + plistPath + "' names texture '" + def.texturePath +
                                         "', which cannot be loaded: regenerate the assets");
        return nullptr;
    }

    Ref<ParticleSystem> system(new ParticleSystem());
    Impl& impl = *system->impl_;
    impl.definitionPath = plistPath;
    impl.def = std::move(def);
    impl.texture = texture;
    // Read from impl.def, as the local def has been moved from.
    impl.duration = impl.def.duration;
    // step() keeps the count within maxParticles, so the vector does not reallocate while
    // emitting.
    impl.particles.reserve(static_cast<size_t>(impl.def.maxParticles));
    // Takes one number from the shared generator, so creating a system advances that sequence, and
    // replaying the same sequence gives this system the same seed.
    impl.rng.seed(0x0a17c1e5u ^ static_cast<uint32_t>(Random::uniformInt(0, INT_MAX)));
    return autorelease(system);
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Requested on every entry, because removal with cleanup switches the update hook off. If it
    // is still on, the call does nothing.
    scheduleUpdate();
}

void ParticleSystem::setDuration(float seconds) {
    // The time already elapsed is kept, so a shorter duration can end emission at the next step. A
    // system that has stopped is not restarted.
    impl_->duration = seconds;
}

float ParticleSystem::getDuration() const {
    return impl_->duration;
}

void ParticleSystem::resetSystem() {
    // Starts over with no particles, but keeps a duration given to setDuration(). The random
    // generator is not seeded again, so the new run differs from the last.
    impl_->active = true;
    impl_->elapsed = 0;
    impl_->emitCounter = 0;
    impl_->particles.clear();
}

void ParticleSystem::stopSystem() {
    // Live particles are left to fade out on their own; resetSystem() starts emission again.
    impl_->active = false;
    impl_->elapsed = impl_->duration;
    impl_->emitCounter = 0;
}

bool ParticleSystem::isActive() const {
    // Tells whether the system still emits. Particles may remain on screen after this turns false,
    // so a caller waiting for the effect to finish must look at particleCount() too.
    return impl_->active;
}

int ParticleSystem::particleCount() const {
    return static_cast<int>(impl_->particles.size());
}

const std::string& ParticleSystem::getDefinitionPath() const {
    return impl_->definitionPath;
}

const std::string& ParticleSystem::getTexturePath() const {
    return impl_->def.texturePath;
}

void ParticleSystem::update(float dt) {
    impl_->step(dt);
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& toWorld, float alphaScale) {
    Texture* texture = impl_->texture.get();
    // Node opacity and the inherited scale are combined once here, then multiplied by the alpha of
    // the single particle below.
    const float alpha = alphaScale * static_cast<float>(getOpacity()) / 255.0f;
    for (const Particle& p : impl_->particles) {
        const float h = p.size * 0.5f;
        Vec2 corners[4];  // top-left, top-right, bottom-right, bottom-left
        if (p.rotation == 0) {
            // Computed without trigonometry so an unrotated particle stays exactly
            // axis-aligned (the software renderer then copies instead of rasterising).
            corners[0] = Vec2(p.position.x - h, p.position.y + h);
            corners[1] = Vec2(p.position.x + h, p.position.y + h);
            corners[2] = Vec2(p.position.x + h, p.position.y - h);
            corners[3] = Vec2(p.position.x - h, p.position.y - h);
        } else {
            // Clockwise, like node rotation.
            const float rad = p.rotation * kPi / 180.0f;
            const float c = std::cos(rad), s = std::sin(rad);
            const Vec2 offsets[4] = {{-h, h}, {h, h}, {h, -h}, {-h, -h}};
            for (int i = 0; i < 4; ++i) {
                const Vec2 o = offsets[i];
                // At 90 degrees the top-left offset (-h, h) becomes (h, h), the top-right corner,
                // which is a clockwise quarter turn.
                corners[i] = Vec2(p.position.x + o.x * c + o.y * s, p.position.y - o.x * s + o.y * c);
            }
        }
        const uint8_t r = toByte(p.colour.r), g = toByte(p.colour.g), b = toByte(p.colour.b);
        const uint8_t a = toByte(p.colour.a * alpha);
        // An alpha that rounds to 0 would leave no visible mark, so no quad is sent.
        if (a == 0) continue;
        static constexpr float kU[4] = {0, 1, 1, 0};
        // Follows the corner order above; v is 0 at the top corners, so the picture's v axis runs
        // downwards while y runs up.
        static constexpr float kV[4] = {0, 0, 1, 1};
        Vertex quad[4];
        for (int i = 0; i < 4; ++i) {
            const Vec2 w = toWorld.apply(corners[i]);
            quad[i] = Vertex{w.x, w.y, r, g, b, a, kU[i], kV[i]};
        }
        renderer.drawQuad(texture, quad);
    }
}

}  // namespace engine
