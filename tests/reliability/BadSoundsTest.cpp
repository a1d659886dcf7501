// Damaged sounds. The headless game plays no sound at all, so sound files are checked here,
// in-process, on the real mixer over SDL's dummy audio device: each broken file is reported
// once with its path and a reason, however often it is played, and nothing crashes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "Damage.h"
#include "GameProcess.h"
#include "engine/backend/sdl/SdlMixerAudio.h"
#include "engine/base/Log.h"
#include "engine/resource/SoundFileCheck.h"

namespace reliability {
namespace {

namespace fs = std::filesystem;

struct SoundCase {
    const char* name;
    const char* path;
    Damage damage;
    bool music;  // played as the looping background music, else as an effect
};

std::ostream& operator<<(std::ostream& os, const SoundCase& c) {
    return os << c.path << " (" << damageName(c.damage) << (c.music ? ", music)" : ", effect)");
}

class DamagedSound : public testing::TestWithParam<SoundCase> {};

TEST_P(DamagedSound, IsReportedOnceAndNeverCrashes) {
    const SoundCase& c = GetParam();
    // The dummy device accepts audio and plays it nowhere; the test environment sets it,
    // and a run from the shell gets it here.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string root = freshWorkDir(std::string("sound-") + c.name);
    const fs::path file = fs::path(root) / c.path;
    fs::create_directories(file.parent_path());
    fs::copy_file(fs::path(assetRoot()) / c.path, file);
    damageFile(file.string(), c.damage, 7);

    std::vector<std::string> log;
    const int sink = engine::addLogSink([&](const std::string& line) { log.push_back(line); });
    {
        engine::SdlMixerAudio audio([&](const std::string& path) { return (fs::path(root) / path).string(); });
        ASSERT_TRUE(audio.hasDevice()) << "the dummy audio device did not open; the log says:\n"
                                       << testing::PrintToString(log);
        for (int i = 0; i < 3; ++i) {
            if (c.music) {
                audio.playBackgroundMusic(c.path, true);
                if (c.damage != Damage::Truncated) {
                    EXPECT_EQ(audio.currentMusic(), "") << "a broken track counts as playing";
                }
            } else {
                audio.playEffect(c.path, false, 1.0f, 0.0f, 1.0f);
            }
        }
        // The rest of the service still works after the failure.
        audio.setEffectsVolume(0.5f);
        audio.stopAllEffects();
        EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.5f);
    }
    engine::removeLogSink(sink);

    const std::string quoted = "'" + std::string(c.path) + "'";
    std::vector<std::string> naming;
    for (const auto& line : log)
        if (line.find(quoted) != std::string::npos) naming.push_back(line);
    ASSERT_EQ(naming.size(), 1u) << "expected one line naming " << quoted << ", the log was:\n"
                                 << testing::PrintToString(log);
    EXPECT_GE(naming[0].size(), naming[0].find(quoted) + quoted.size() + 8) << "no reason given: " << naming[0];
    RecordProperty("reported", naming[0]);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfSound, DamagedSound,
    testing::Values(SoundCase{"EffectNoise", "sound/click.mp3", Damage::RandomBytes, false},
                    SoundCase{"EffectZeros", "sound/item catch.mp3", Damage::Zeros, false},
                    SoundCase{"EffectEmpty", "sound/salad btn.mp3", Damage::Empty, false},
                    SoundCase{"EffectMissing", "sound/shelf btn.mp3", Damage::Missing, false},
                    SoundCase{"WaveEffectNoise", "sound/right item served.wav", Damage::RandomBytes, false},
                    SoundCase{"MusicNoise", "sound/mainmenu.mp3", Damage::RandomBytes, true},
                    SoundCase{"MusicEmpty", "tutorials/bg.mp3", Damage::Empty, true},
                    SoundCase{"WaveMusicNoise", "sound/mainmusic.wav", Damage::RandomBytes, true},
                    SoundCase{"MusicMissing", "Ballon Popup Sounds/level completion.mp3", Damage::Missing, true},
                    // Cut short: the decoders take these without a word.
                    SoundCase{"EffectTruncated", "sound/click.mp3", Damage::Truncated, false},
                    SoundCase{"WaveEffectTruncated", "sound/right item served.wav", Damage::Truncated, false},
                    SoundCase{"MusicTruncated", "sound/mainmenu.mp3", Damage::Truncated, true},
                    SoundCase{"WaveMusicTruncated", "sound/mainmusic.wav", Damage::Truncated, true}),
    [](const testing::TestParamInfo<SoundCase>& i) { return std::string(i.param.name); });

// The check for files cut short says nothing of whole ones: every generated sound passes, and
// each one's first half does not.
TEST(SoundFileCheck, PassesEveryWholeSoundAndFailsItsFirstHalf) {
    const std::string work = freshWorkDir("sound-check");
    int checked = 0;
    for (const auto& e : fs::recursive_directory_iterator(assetRoot())) {
        const std::string ext = e.path().extension().string();
        if (ext != ".mp3" && ext != ".wav") continue;
        ++checked;
        EXPECT_EQ(engine::soundFileDamage(e.path().string()), std::nullopt) << e.path();
        const fs::path half = fs::path(work) / "half";
        fs::copy_file(e.path(), half, fs::copy_options::overwrite_existing);
        fs::resize_file(half, fs::file_size(half) / 2);
        EXPECT_NE(engine::soundFileDamage(half.string()), std::nullopt) << e.path();
    }
    EXPECT_GT(checked, 10);
}

}  // namespace
}  // namespace reliability
