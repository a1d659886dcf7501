// Every generated sound as the game plays it: decoded by SDL_mixer at the game's device
// settings and mixed at unity volumes. The mixer adds its channels without a limiter, so the
// levels are what keeps the mix clean: loudness per category, peaks under a ceiling, no
// overlap the game can make reaching full scale over the music, confirmations bright enough
// for small speakers, and voices that speak at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "SoundAnalysis.h"

namespace {

namespace fs = std::filesystem;
using namespace ovl::assets;

const fs::path kRoot = OVL_ASSET_DIR;
constexpr double kFullScale = 32767.0 / 32768.0;

enum class Category { Ui, Kitchen, Voice, Jingle, Music };

struct Target {
    double loudness;   // LUFS: an effect's loudest 400 ms, a loop's integrated loudness
    double ceilingDb;  // decoded sample peak
};

// Effects sit a few LU over the music, voices and rewards highest, the often repeated
// interface feedback lowest. The ceilings leave room for any two effects over the music.
Target targetOf(Category c) {
    switch (c) {
        case Category::Ui:
            return {-26, -10};
        case Category::Kitchen:
            return {-22, -10};
        case Category::Voice:
        case Category::Jingle:
            return {-21, -10};
        case Category::Music:
            return {-25, -11};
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
    {"sound/star/1.mp3", Category::Ui},
    {"sound/star/2.mp3", Category::Ui},
    {"sound/star/3.mp3", Category::Ui},
    {"sound/bottles_clinking_together.mp3", Category::Kitchen},
    {"sound/pour_water_into_glass.mp3", Category::Kitchen},
    {"sound/cooking food pick.mp3", Category::Kitchen},
    {"sound/metal_bin_lid_close.mp3", Category::Kitchen},
    {"sound/item catch.mp3", Category::Kitchen},
    {"sound/right item served.wav", Category::Kitchen},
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
Polarity polarityOf(const Decoded& d) {
    return {d.positivePeak, d.negativePeak};
}

// The loudest the music gets in either direction: a one-shot effect can start anywhere in
// a loop, so its peak can meet the music's.
Polarity loudestMusic() {
    Polarity p;
    for (const auto& s : kSounds) {
        if (s.category != Category::Music) continue;
        const Decoded& d = decoded(s.path);
        EXPECT_EQ(d.error, "") << s.path;
        p.up = std::max(p.up, d.positivePeak);
        p.down = std::max(p.down, d.negativePeak);
    }
    return p;
}

// The kitchen's timers (oven, grill, juice), the player's touches and the customers run
// independently, so any two effects can meet at any offset, the same effect twice included:
// at the worst one their peaks of the same sign add, and the music's adds to that.
TEST(SoundOverlap, AnyTwoEffectsOverTheMusicStayBelowFullScale) {
    const Polarity music = loudestMusic();
    double worst = 0;
    std::string worstPair;
    for (const auto& a : kSounds) {
        if (a.category == Category::Music) continue;
        for (const auto& b : kSounds) {
            if (b.category == Category::Music || std::string(b.path) < a.path) continue;
            const Polarity pa = polarityOf(decoded(a.path)), pb = polarityOf(decoded(b.path));
            const double sum = std::max(pa.up + pb.up + music.up, pa.down + pb.down + music.down);
            if (sum > worst) worst = sum, worstPair = std::string(a.path) + " + " + b.path;
        }
    }
    EXPECT_LT(worst, kFullScale) << worstPair << " over the music reach " << toDb(worst) << " dBFS";
}

// The last item of the last order: a voice and the served bell at once, the level fanfare
// half a second later, all while the earlier sounds still ring.
TEST(SoundOverlap, TheLastOrderOverTheMusicStaysBelowFullScale) {
    const Polarity music = loudestMusic();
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
        Polarity p;
        for (double v : mix)
            p.up = std::max(p.up, v), p.down = std::max(p.down, -v);
        const double worst = std::max(p.up + music.up, p.down + music.down);
        EXPECT_LT(worst, kFullScale) << path << " with the bell and the fanfare reaches " << toDb(worst) << " dBFS";
    }
}

// A three-star win: the fanfare rings on from the kitchen while the result screen fills its
// stars 0.6, 1.0 and 1.4 s in and sparkles for the new best 0.4 s later (the cross-fades in
// between only push them further apart, so this is the closest they can come).
TEST(SoundOverlap, TheStarsOverTheFanfareStayBelowFullScale) {
    const Polarity music = loudestMusic();
    const std::pair<const char*, double> timeline[] = {{"Ballon Popup Sounds/level completion.mp3", 0.0},
                                                       {"sound/star/1.mp3", 0.6},
                                                       {"sound/star/2.mp3", 1.0},
                                                       {"sound/star/3.mp3", 1.4},
                                                       {"sound/sparkle.mp3", 1.8}};
    std::vector<double> mix;
    for (const auto& [path, at] : timeline) {
        const Decoded& d = decoded(path);
        ASSERT_EQ(d.error, "") << path;
        const size_t start = static_cast<size_t>(at * kMixRate);
        if (mix.size() < start + d.left.size()) mix.resize(start + d.left.size(), 0.0);
        for (size_t i = 0; i < d.left.size(); ++i)
            mix[start + i] += d.left[i];
    }
    Polarity p;
    for (double v : mix)
        p.up = std::max(p.up, v), p.down = std::max(p.down, -v);
    const double worst = std::max(p.up + music.up, p.down + music.down);
    EXPECT_LT(worst, kFullScale) << "the stars over the fanfare reach " << toDb(worst) << " dBFS";
}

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
