/*
 * Writes particle definitions as plist files, loads them through ParticleSystem::create and checks
 * particle counts, drawn pixels and error reports. A map of keys goes through plist() and make()
 * into the fixture's folder, and run() then steps the engine at 60 frames a second. Tests start
 * from one of two base definitions and change single keys, so the expected counts follow from
 * rate, lifespan and duration. The broken definitions use the same builders and count log lines
 * instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>

#include "HeadlessEngineFixture.h"
#include "engine/base/Random.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;
using platformtest::near;

namespace {

using Keys = std::map<std::string, std::string>;

// A red, unchanging particle that stands still: easy to find on the screen.
Keys still() {
    // A duration of -1 keeps the emitter running. At 100 a second, 100 / 60 = 1.67 particles are
    // due per frame, so the pool of one fills almost at once, and a lifespan of 100 seconds
    // outlasts the short runs of the tests.
    return {{"maxParticles", "1"},
            {"duration", "-1"},
            {"emissionRate", "100"},
            {"particleLifespan", "100"},
            {"speed", "0"},
            {"angle", "90"},
            {"startParticleSize", "40"},
            {"finishParticleSize", "40"},
            {"startColorRed", "1"},
            {"startColorAlpha", "1"},
            {"finishColorRed", "1"},
            {"finishColorAlpha", "1"},
            {"textureFileName", "dot.png"}};
}

// Rate times lifespan is 50 * 1 = 50, exactly the pool size, so births and deaths balance with the
// pool full. The variances give the seeded test something random to repeat.
Keys fountain() {
    return {{"maxParticles", "50"},
            {"duration", "-1"},
            {"emissionRate", "50"},
            {"particleLifespan", "1"},
            {"speed", "100"},
            {"speedVariance", "30"},
            {"angle", "90"},
            {"angleVariance", "40"},
            {"gravityx", "0"},
            {"gravityy", "-50"},
            {"sourcePositionVariancex", "10"},
            {"sourcePositionVariancey", "5"},
            {"startParticleSize", "12"},
            {"startParticleSizeVariance", "4"},
            {"finishParticleSize", "4"},
            {"startColorRed", "1"},
            {"startColorGreen", "0.8"},
            {"startColorAlpha", "1"},
            {"startColorVarianceBlue", "0.5"},
            {"finishColorRed", "1"},
            {"finishColorAlpha", "0"},
            {"rotationStart", "0"},
            {"rotationEnd", "180"},
            {"radialAcceleration", "20"},
            {"tangentialAcceleration", "10"},
            {"textureFileName", "dot.png"}};
}

// The map is sorted, so equal keys give equal text. Values are written as they are, without
// escaping, and whatever is not the texture name goes into a <real> element, even a word such as
// "fast".
std::string plist(const Keys& keys) {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>";
    for (const auto& [k, v] : keys) {
        const bool text = k == "textureFileName";
        s += "<key>" + k + "</key>" + (text ? "<string>" : "<real>") + v + (text ? "</string>" : "</real>");
    }
    return s + "</dict></plist>";
}

class ParticleSystemTest : public platformtest::HeadlessEngineFixture {
protected:
    void SetUp() override {
        HeadlessEngineFixture::SetUp();
        std::filesystem::create_directories(dir.file("particles"));
        // The picture lies beside the plist because the texture name is looked up in the plist's
        // folder. It is white, so a particle shows its own colour unchanged.
        platformtest::writeSolidPng(dir.file("particles/dot.png"), 16, 16, {255, 255, 255, 255});
    }
    // Calls with the same name overwrite the same file. The result is null when the definition is
    // refused.
    Ref<ParticleSystem> make(const Keys& keys, const std::string& name = "effect") {
        const std::string path = "particles/" + name + ".plist";
        platformtest::writeBytes(dir.file(path), plist(keys));
        return ParticleSystem::create(path);
    }
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole
        // number does not lose one; run(0.1) is 6 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i)
            engine.frame(1.0 / 60);
    }
    // Mixes every second pixel in both directions, one colour at a time, by xor and multiply in
    // the manner of FNV-1a. The order of the pixels counts, alpha is left out, and the unsigned
    // product simply wraps.
    uint64_t frameHash() {
        drawFrame();
        uint64_t h = 1469598103934665603ull;
        for (int y = 0; y < 640; y += 2) {
            for (int x = 0; x < 960; x += 2) {
                const Color4B c = display->pixelAt(x, y);
                h = (h ^ (c.r | c.g << 8 | c.b << 16)) * 1099511628211ull;
            }
        }
        return h;
    }
};

TEST_F(ParticleSystemTest, ContinuousEmitterKeepsItsPoolFull) {
    Ref<ParticleSystem> ps = make(fountain());
    ASSERT_TRUE(ps);
    ps->setPosition(Vec2(480, 200));
    scene->addChild(ps);
    run(3.0);
    EXPECT_TRUE(ps->isActive());
    // The lower bound leaves room for particles that have died and are not yet replaced.
    EXPECT_GE(ps->particleCount(), 40);
    EXPECT_LE(ps->particleCount(), 50);
    EXPECT_EQ(ps->getTexturePath(), "particles/dot.png");
}

// 0.2 seconds at 100 a second makes about 20 particles, and the bound of 22 allows for rounding to
// frames. At 0.3 seconds none has reached its lifespan of 1 second. The last is born near 0.2 and
// gone by about 1.2, well before the final check at 1.8.
TEST_F(ParticleSystemTest, BurstEmitsForItsDurationThenDiesOut) {
    Keys keys = fountain();
    keys["duration"] = "0.2";
    keys["emissionRate"] = "100";
    Ref<ParticleSystem> ps = make(keys);
    scene->addChild(ps);
    run(0.1);
    EXPECT_TRUE(ps->isActive());
    EXPECT_GT(ps->particleCount(), 5);
    run(0.2);
    EXPECT_FALSE(ps->isActive());
    EXPECT_LE(ps->particleCount(), 22);
    run(1.5);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, RateDefaultsToPoolSizeOverLifespan) {
    Keys keys = fountain();
    keys.erase("emissionRate");
    keys["maxParticles"] = "30";
    keys["particleLifespan"] = "1.5";  // 20 a second
    Ref<ParticleSystem> ps = make(keys);
    scene->addChild(ps);
    run(0.5);
    // 30 / 1.5 = 20 a second for half a second makes 10, and none is old enough to have died.
    EXPECT_NEAR(ps->particleCount(), 10, 1);
}

TEST_F(ParticleSystemTest, StopResetAndDuration) {
    Ref<ParticleSystem> ps = make(fountain());
    scene->addChild(ps);
    run(0.5);
    ps->stopSystem();
    EXPECT_FALSE(ps->isActive());
    const int before = ps->particleCount();
    EXPECT_GT(before, 0);
    run(0.1);
    EXPECT_LE(ps->particleCount(), before);
    // Longer than the lifespan of 1 second, so particles born just before the stop are gone too.
    run(1.5);
    EXPECT_EQ(ps->particleCount(), 0);

    ps->setDuration(0.3f);
    EXPECT_FLOAT_EQ(ps->getDuration(), 0.3f);
    ps->resetSystem();
    EXPECT_TRUE(ps->isActive());
    // The pool was empty before the reset, so zero shows that resetting emits nothing by itself;
    // the first particles come with the next frames.
    EXPECT_EQ(ps->particleCount(), 0);
    run(0.2);
    EXPECT_GT(ps->particleCount(), 0);
    // Brings the time since the reset to 0.4 seconds, past the new duration of 0.3.
    run(0.2);
    EXPECT_FALSE(ps->isActive());
}

TEST_F(ParticleSystemTest, ParticlesLiveInTheEmittersSpace) {
    Ref<ParticleSystem> ps = make(still());
    ps->setPosition(Vec2(200, 200));
    scene->addChild(ps);
    run(0.1);
    ASSERT_EQ(ps->particleCount(), 1);
    drawFrame();
    EXPECT_TRUE(near(pixel(Vec2(200, 200)), {255, 0, 0, 255}, 0)) << pixel(Vec2(200, 200));
    EXPECT_FALSE(near(pixel(Vec2(400, 200)), {255, 0, 0, 255}, 0));
    // Moving and scaling the emitter carries the living particle along.
    ps->setPosition(Vec2(400, 200));
    ps->setScale(2.0f);
    // No engine frame runs between the move and this draw, so the particle follows through the
    // emitter's transform and not through an update.
    drawFrame();
    EXPECT_FALSE(near(pixel(Vec2(200, 200)), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(near(pixel(Vec2(400, 200)), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(near(pixel(Vec2(435, 200)), {255, 0, 0, 255}, 0)) << "a 40-unit particle at scale 2 is 80 wide";
    // Half of 80 is 40, which puts the right edge at x = 440: 435 is inside and 445 outside.
    EXPECT_FALSE(near(pixel(Vec2(445, 200)), {255, 0, 0, 255}, 0));
}

TEST_F(ParticleSystemTest, RotatedParticlesAreDrawnRotated) {
    Keys keys = still();
    keys["rotationStart"] = "45";
    keys["rotationEnd"] = "45";
    Ref<ParticleSystem> ps = make(keys);
    ps->setPosition(Vec2(300, 300));
    scene->addChild(ps);
    run(0.1);
    drawFrame();
    // A 40-unit square turned by 45 degrees: a diamond reaching 28 units along the axes.
    EXPECT_TRUE(near(pixel(Vec2(300, 300)), {255, 0, 0, 255}, 0));
    EXPECT_TRUE(near(pixel(Vec2(325, 300)), {255, 0, 0, 255}, 0)) << pixel(Vec2(325, 300));
    // Both points tell the diamond from an unturned square, which would reach 20 units each way.
    // (325, 300) is 25 out along the axis, inside only the diamond; (318, 318) has 18 + 18 = 36,
    // more than 28.3, and is inside only the square.
    EXPECT_FALSE(near(pixel(Vec2(318, 318)), {255, 0, 0, 255}, 0)) << pixel(Vec2(318, 318));
}

TEST_F(ParticleSystemTest, SeededRunsRepeatExactly) {
    auto runOnce = [this](uint64_t seed) {
        // Seeding comes before the emitter is created, so that each run draws its random numbers
        // from the same starting point.
        Random::seed(seed);
        Ref<ParticleSystem> ps = make(fountain());
        ps->setPosition(Vec2(480, 200));
        scene->addChild(ps);
        run(1.0);
        const uint64_t h = frameHash();
        // Takes the emitter out of the scene so that the next run's picture holds only its own
        // particles.
        ps->removeFromParent();
        return h;
    };
    const uint64_t a = runOnce(7), b = runOnce(7), c = runOnce(8);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

// A definition that must be refused, with a fragment of the log line expected to say why.
struct BrokenDefinition {
    const char* name;
    std::string contents;  // empty: no file
    const char* reason;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BrokenDefinition& c, std::ostream* os) {
    *os << c.name;
}

class BrokenParticleTest : public ParticleSystemTest, public ::testing::WithParamInterface<BrokenDefinition> {};

// Creating twice is deliberate: both calls must fail, but the log may hold only one line about the
// path and one with the reason.
TEST_P(BrokenParticleTest, CreateReturnsNullWithOneReport) {
    const BrokenDefinition& c = GetParam();
    const std::string path = std::string("particles/") + c.name + ".plist";
    if (!c.contents.empty()) platformtest::writeBytes(dir.file(path), c.contents);
    platformtest::LogCapture log;
    EXPECT_FALSE(ParticleSystem::create(path));
    EXPECT_FALSE(ParticleSystem::create(path));
    EXPECT_EQ(log.count("particle system '" + path + "'"), 1) << log.joined();
    EXPECT_EQ(log.count(c.reason), 1) << log.joined();
}

// Takes the map by value, so the caller's definition stays as it was.
Keys without(Keys k, const std::string& key) {
    k.erase(key);
    return k;
}

Keys with(Keys k, const std::string& key, const std::string& value) {
    k[key] = value;
    return k;
}

// The truncated text ends right after the angleVariance key, which is left without a value in a
// dict that never closes. The last case expects the texture's path with the plist's folder in
// front, not the bare name from the file.
INSTANTIATE_TEST_SUITE_P(
    Definitions, BrokenParticleTest,
    ::testing::Values(
        BrokenDefinition{"missing", "", "file not found"},
        BrokenDefinition{"notXml", "just some words", "cannot be read"},
        BrokenDefinition{"truncated", plist(fountain()).substr(0, 120), "cannot be read"},
        BrokenDefinition{"noMaxParticles", plist(without(fountain(), "maxParticles")), "no maxParticles"},
        BrokenDefinition{"hugePool", plist(with(fountain(), "maxParticles", "1e9")), "maxParticles must be"},
        BrokenDefinition{"speedNotANumber", plist(with(fountain(), "speed", "fast")), "'speed' is not a number"},
        BrokenDefinition{"noTexture", plist(without(fountain(), "textureFileName")), "no textureFileName"},
        BrokenDefinition{"textureMissing", plist(with(fountain(), "textureFileName", "absent.png")),
                         "names texture 'particles/absent.png'"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
