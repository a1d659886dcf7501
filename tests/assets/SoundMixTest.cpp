// Every generated sound as the game plays it: decoded by SDL_mixer at the game's device
// settings and mixed at unity volumes through the game's own output limiter: loudness per
// category (the music at a casual game's level, the effects above it), peaks under a
// ceiling, no overlap the game can make leaving the limiter above its ceiling or needing more
// than a few dB from it, the kitchen's signals above the music in their own band, the
// fanfare out of the stars' way, confirmations bright enough for small speakers, and voices
// that speak at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "SoundAnalysis.h"
#include "engine/backend/sdl/MixLimiter.h"

namespace {

namespace fs = std::filesystem;
using namespace ovl::assets;

const fs::path kRoot = OVL_ASSET_DIR;

enum class Category { Ui, Kitchen, Voice, Jingle, Music };

struct Target {
    double loudness;   // LUFS: an effect's loudest 400 ms, a loop's integrated loudness
    double ceilingDb;  // decoded sample peak
};

// The music around -19 LUFS, where casual games play it on their own screens; effects a few
// LU over it, voices and rewards highest, the often repeated interface feedback lowest.
Target targetOf(Category c) {
    switch (c) {
        case Category::Ui:
            return {-20, -4};
        case Category::Kitchen:
            return {-16, -4};
        case Category::Voice:
        case Category::Jingle:
            return {-15, -4};
        case Category::Music:
            return {-19, -5};
    }
    return {0, 0};
}
constexpr double kLoudnessTolerance = 2.0;

struct Sound {
    const char* path;
    Category category;
};

const Sound kSounds[] = {
    {"sound/click.mp3", Category::Ui},
    {"sound/multimedia_beep.mp3", Category::Ui},
    {"sound/shelf btn.mp3", Category::Ui},
    {"sound/salad btn.mp3", Category::Ui},
    {"sound/star/1.mp3", Category::Jingle},
    {"sound/star/2.mp3", Category::Jingle},
    {"sound/star/3.mp3", Category::Jingle},
    {"sound/bottles_clinking_together.mp3", Category::Kitchen},
    {"sound/pour_water_into_glass.mp3", Category::Kitchen},
    {"sound/cooking food pick.mp3", Category::Kitchen},
    {"sound/metal_bin_lid_close.mp3", Category::Kitchen},
    {"sound/item catch.mp3", Category::Kitchen},
    {"sound/right item served.wav", Category::Jingle},
    {"sound/burning item.mp3", Category::Kitchen},
    {"sound/child/1.mp3", Category::Voice},
    {"sound/child/2.mp3", Category::Voice},
    {"sound/child/3.mp3", Category::Voice},
    {"sound/child/4.mp3", Category::Voice},
    {"sound/child/5.mp3", Category::Voice},
    {"sound/child/6.mp3", Category::Voice},
    {"sound/child/7.mp3", Category::Voice},
    {"sound/small_decorative_bell_ring_version_4.mp3", Category::Jingle},
    {"sound/customer served - 3.mp3", Category::Jingle},
    {"sound/sparkle.mp3", Category::Jingle},
    {"Ballon Popup Sounds/level completion.mp3", Category::Jingle},
    {"sound/mainmusic.wav", Category::Music},
    {"sound/mainmenu.mp3", Category::Music},
    {"tutorials/bg.mp3", Category::Music},
};

// Decoded once per process: the overlap checks need most of them.
const Decoded& decoded(const std::string& path) {
    static std::map<std::string, Decoded> cache;
    auto it = cache.find(path);
    if (it == cache.end()) it = cache.emplace(path, decodeThroughMixer((kRoot / path).string())).first;
    return it->second;
}

std::string name(const char* path) {
    std::string s = fs::path(path).parent_path().filename().string() + "_" + fs::path(path).stem().string();
    for (auto& c : s)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return s;
}

TEST(SoundLevels, EveryGeneratedSoundHasACategory) {
    std::ifstream in(kRoot / "manifest.json");
    ASSERT_TRUE(in) << "no manifest at " << kRoot / "manifest.json";
    std::set<std::string> generated, listed;
    for (const auto& e : nlohmann::json::parse(in))
        if (e.value("kind", "") == "sound") generated.insert(e["path"].get<std::string>());
    for (const auto& s : kSounds)
        listed.insert(s.path);
    std::string missing, stale;
    for (const auto& p : generated)
        if (!listed.count(p)) missing += "  " + p + "\n";
    for (const auto& p : listed)
        if (!generated.count(p)) stale += "  " + p + "\n";
    EXPECT_EQ(missing, "") << "generated sounds without a level category in kSounds:\n" << missing;
    EXPECT_EQ(stale, "") << "kSounds lists sounds that are not generated:\n" << stale;
}

class SoundLevel : public ::testing::TestWithParam<Sound> {};

TEST_P(SoundLevel, MeetsItsCategoryTarget) {
    const Sound& s = GetParam();
    const Decoded& d = decoded(s.path);
    ASSERT_EQ(d.error, "");
    ASSERT_GT(d.left.size(), static_cast<size_t>(kMixRate / 50)) << s.path;
    const Target t = targetOf(s.category);
    EXPECT_LE(toDb(d.peak()), t.ceilingDb) << s.path << " peaks too high for the mix";
    const double loudness = s.category == Category::Music ? integratedLoudness(d.left) : maxMomentaryLoudness(d.left);
    EXPECT_NEAR(loudness, t.loudness, kLoudnessTolerance) << s.path << " (LUFS)";
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundLevel, ::testing::ValuesIn(kSounds),
                         [](const ::testing::TestParamInfo<Sound>& p) { return name(p.param.path); });

struct Polarity {
    double up = 0, down = 0;
};
Polarity polarityOf(const std::vector<double>& x) {
    Polarity p;
    for (double v : x)
        p.up = std::max(p.up, v), p.down = std::max(p.down, -v);
    return p;
}

// The game's limiter: -1 dBFS, as the mixer installs it.
constexpr float kLimiterCeiling = 0.891f;
// The most it may take at the worst moment the game can make: beyond that it would be heard
// pumping, not just catching a peak.
constexpr double kDeepestReductionDb = 6.0;

struct Limited {
    double peak;         // of the limiter's output
    double reductionDb;  // the deepest gain reduction it applied
};
Limited throughLimiter(const std::vector<double>& mono) {
    std::vector<float> frames(2 * (mono.size() + 256), 0.0f);
    for (size_t i = 0; i < mono.size(); ++i)
        frames[2 * i] = frames[2 * i + 1] = static_cast<float>(mono[i]);
    engine::MixLimiter limiter(kMixRate, kLimiterCeiling);
    limiter.process(frames.data(), frames.size() / 2);
    double peak = 0;
    for (float v : frames)
        peak = std::max(peak, static_cast<double>(std::fabs(v)));
    return {peak, -toDb(limiter.deepestGain())};
}

size_t indexOfPeak(const std::vector<double>& x, double sign) {
    size_t best = 0;
    for (size_t i = 0; i < x.size(); ++i)
        if (sign * x[i] > sign * x[best]) best = i;
    return best;
}

// `sounds` with their peaks of one sign on one sample, over the loudest music's peak of that
// sign: the worst moment their meeting can make.
std::vector<double> alignedAtPeaks(const std::vector<const Decoded*>& sounds, const Decoded& music, double sign) {
    const size_t half = kMixRate;  // a second either side is enough to see the limiter settle
    std::vector<double> mix(2 * half, 0.0);
    std::vector<const Decoded*> all = sounds;
    all.push_back(&music);
    for (const Decoded* d : all) {
        const size_t at = indexOfPeak(d->left, sign);
        for (size_t i = 0; i < mix.size(); ++i) {
            const long j = static_cast<long>(at) - static_cast<long>(half) + static_cast<long>(i);
            if (d == &music) {
                const long n = static_cast<long>(d->left.size());
                mix[i] += d->left[static_cast<size_t>(((j % n) + n) % n)];  // the loop goes round
            } else if (j >= 0 && j < static_cast<long>(d->left.size())) {
                mix[i] += d->left[static_cast<size_t>(j)];
            }
        }
    }
    return mix;
}

const Decoded& loudestMusic() {
    const Decoded* loudest = nullptr;
    for (const auto& s : kSounds) {
        if (s.category != Category::Music) continue;
        const Decoded& d = decoded(s.path);
        EXPECT_EQ(d.error, "") << s.path;
        if (!loudest || d.peak() > loudest->peak()) loudest = &d;
    }
    return *loudest;
}

void expectLimitedCleanly(const std::vector<double>& mix, const std::string& what) {
    const Limited out = throughLimiter(mix);
    std::cout << what << ": "
              << toDb(polarityOf(mix).up > polarityOf(mix).down ? polarityOf(mix).up : polarityOf(mix).down)
              << " dBFS into the limiter, " << out.reductionDb << " dB taken\n";
    EXPECT_LE(out.peak, kLimiterCeiling) << what;
    EXPECT_LE(out.reductionDb, kDeepestReductionDb) << what << " needs " << out.reductionDb << " dB from the limiter";
}

// The kitchen's timers (oven, grill, juice), the player's touches and the customers run
// independently, so any two effects can meet at any offset, the same effect twice included:
// at the worst one their peaks of the same sign meet the music's. At the levels above that
// passes full scale; the limiter catches it without pumping.
TEST(SoundOverlap, AnyTwoEffectsOverTheMusicPassTheLimiterCleanly) {
    const Decoded& music = loudestMusic();
    const Polarity m = polarityOf(music.left);
    double worst = 0;
    const Sound* worstA = nullptr;
    const Sound* worstB = nullptr;
    double worstSign = 1;
    for (const auto& a : kSounds) {
        if (a.category == Category::Music) continue;
        for (const auto& b : kSounds) {
            if (b.category == Category::Music || std::string(b.path) < a.path) continue;
            const Polarity pa = polarityOf(decoded(a.path).left), pb = polarityOf(decoded(b.path).left);
            const double up = pa.up + pb.up + m.up, down = pa.down + pb.down + m.down;
            if (std::max(up, down) > worst)
                worst = std::max(up, down), worstA = &a, worstB = &b, worstSign = up >= down ? 1 : -1;
        }
    }
    ASSERT_NE(worstA, nullptr);
    const std::string pair = std::string(worstA->path) + " + " + worstB->path;
    std::cout << "worst pair over the music: " << pair << " at " << toDb(worst) << " dBFS before the limiter\n";
    expectLimitedCleanly(alignedAtPeaks({&decoded(worstA->path), &decoded(worstB->path)}, music, worstSign), pair);
}

// The last item of the last order: a voice and the served bell at once, the level fanfare
// half a second later, all while the earlier sounds still ring.
TEST(SoundOverlap, TheLastOrderOverTheMusicPassesTheLimiterCleanly) {
    const Decoded& music = loudestMusic();
    const Decoded& bell = decoded("sound/small_decorative_bell_ring_version_4.mp3");
    const Decoded& fanfare = decoded("Ballon Popup Sounds/level completion.mp3");
    ASSERT_EQ(bell.error, "");
    ASSERT_EQ(fanfare.error, "");
    for (int voice = 1; voice <= 7; ++voice) {
        const std::string path = "sound/child/" + std::to_string(voice) + ".mp3";
        const Decoded& speech = decoded(path);
        ASSERT_EQ(speech.error, "") << path;
        const size_t fanfareAt = kMixRate / 2;
        std::vector<double> mix(std::max({speech.left.size(), bell.left.size(), fanfareAt + fanfare.left.size()}), 0.0);
        for (size_t i = 0; i < speech.left.size(); ++i)
            mix[i] += speech.left[i];
        for (size_t i = 0; i < bell.left.size(); ++i)
            mix[i] += bell.left[i];
        for (size_t i = 0; i < fanfare.left.size(); ++i)
            mix[fanfareAt + i] += fanfare.left[i];
        Decoded timeline;
        timeline.left = mix;
        for (double sign : {1.0, -1.0})
            expectLimitedCleanly(alignedAtPeaks({&timeline}, music, sign), path + " with the bell and the fanfare");
    }
}

// A three-star win: the fanfare rings on from the kitchen while the result screen fills its
// stars 0.6, 1.0 and 1.4 s in and sparkles for the new best 0.4 s later (the cross-fades in
// between only push them further apart, so this is the closest they can come).
const std::pair<const char*, double> kStarTimeline[] = {{"Ballon Popup Sounds/level completion.mp3", 0.0},
                                                        {"sound/star/1.mp3", 0.6},
                                                        {"sound/star/2.mp3", 1.0},
                                                        {"sound/star/3.mp3", 1.4},
                                                        {"sound/sparkle.mp3", 1.8}};

TEST(SoundOverlap, TheStarsOverTheFanfarePassTheLimiterCleanly) {
    Decoded timeline;
    for (const auto& [path, at] : kStarTimeline) {
        const Decoded& d = decoded(path);
        ASSERT_EQ(d.error, "") << path;
        const size_t start = static_cast<size_t>(at * kMixRate);
        if (timeline.left.size() < start + d.left.size()) timeline.left.resize(start + d.left.size(), 0.0);
        for (size_t i = 0; i < d.left.size(); ++i)
            timeline.left[start + i] += d.left[i];
    }
    for (double sign : {1.0, -1.0})
        expectLimitedCleanly(alignedAtPeaks({&timeline}, loudestMusic(), sign), "the stars over the fanfare");
}

// Each chime leads over what is left of the fanfare: over the 400 ms from its start, it is
// clearly louder than the fanfare in the same window.
TEST(SoundOverlap, TheFanfareDucksUnderTheStars) {
    const Decoded& fanfare = decoded(kStarTimeline[0].first);
    ASSERT_EQ(fanfare.error, "");
    for (size_t s = 1; s <= 3; ++s) {
        const auto& [path, at] = kStarTimeline[s];
        const Decoded& chime = decoded(path);
        ASSERT_EQ(chime.error, "") << path;
        const size_t start = static_cast<size_t>(at * kMixRate), window = kMixRate * 4 / 10;
        const std::vector<double> chimePart(chime.left.begin(), chime.left.begin() + static_cast<long>(window));
        std::vector<double> fanfarePart(window, 0.0);
        for (size_t i = 0; i < window && start + i < fanfare.left.size(); ++i)
            fanfarePart[i] = fanfare.left[start + i];
        const double lead = maxMomentaryLoudness(chimePart) - maxMomentaryLoudness(fanfarePart);
        std::cout << path << " leads the fanfare by " << lead << " LU\n";
        EXPECT_GE(lead, 8.0) << path << " does not lead over the fanfare";
    }
}

// The signals a cook listens for ring in one band; over the kitchen music's loudest 400 ms in
// that band they still stand out.
class KitchenSignal : public ::testing::TestWithParam<const char*> {};

TEST_P(KitchenSignal, StandsAboveTheMusicInItsOwnBand) {
    const Decoded& d = decoded(GetParam());
    const Decoded& music = decoded("sound/mainmusic.wav");
    ASSERT_EQ(d.error, "");
    ASSERT_EQ(music.error, "");
    const double band = strongestOctaveBand(d.left);
    const double margin = maxBandLevelDb(d.left, band) - maxBandLevelDb(music.left, band);
    std::cout << GetParam() << ": " << margin << " dB over the music at " << band << " Hz\n";
    EXPECT_GE(margin, 0.5) << GetParam() << " in the octave band at " << band << " Hz";
}

INSTANTIATE_TEST_SUITE_P(Sounds, KitchenSignal,
                         ::testing::Values("sound/right item served.wav",
                                           "sound/small_decorative_bell_ring_version_4.mp3", "sound/star/1.mp3",
                                           "sound/star/2.mp3", "sound/star/3.mp3"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return name(p.param); });

// Phone and laptop speakers give little below a few hundred hertz: the sounds that confirm
// an action carry a good part of their energy above 1 kHz.
class ConfirmationSound : public ::testing::TestWithParam<const char*> {};

TEST_P(ConfirmationSound, IsBrightEnoughForSmallSpeakers) {
    const Decoded& d = decoded(GetParam());
    ASSERT_EQ(d.error, "");
    EXPECT_GE(energyShareAbove(d.left, 1000), 0.25) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Sounds, ConfirmationSound,
                         ::testing::Values("sound/click.mp3", "sound/multimedia_beep.mp3", "sound/shelf btn.mp3",
                                           "sound/salad btn.mp3", "sound/cooking food pick.mp3",
                                           "sound/metal_bin_lid_close.mp3", "sound/item catch.mp3",
                                           "sound/right item served.wav"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return name(p.param); });

class MusicLoop : public ::testing::TestWithParam<const char*> {};

TEST_P(MusicLoop, HoldsUpOnSmallSpeakers) {
    const Decoded& d = decoded(GetParam());
    ASSERT_EQ(d.error, "");
    EXPECT_GE(energyShareAbove(d.left, 400), 0.3) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Sounds, MusicLoop,
                         ::testing::Values("sound/mainmusic.wav", "sound/mainmenu.mp3", "tutorials/bg.mp3"),
                         [](const ::testing::TestParamInfo<const char*>& p) { return name(p.param); });

// A customer answers the moment the item lands: voicing starts within 50 ms (a leading "th" took 90).
class Voice : public ::testing::TestWithParam<int> {};

TEST_P(Voice, SpeaksAtOnce) {
    const std::string path = "sound/child/" + std::to_string(GetParam()) + ".mp3";
    const Decoded& d = decoded(path);
    ASSERT_EQ(d.error, "");
    EXPECT_LE(voicingOnsetSeconds(d.left), 0.05) << path;
}

INSTANTIATE_TEST_SUITE_P(Sounds, Voice, ::testing::Range(1, 8),
                         [](const ::testing::TestParamInfo<int>& p) { return "child_" + std::to_string(p.param); });

}  // namespace
