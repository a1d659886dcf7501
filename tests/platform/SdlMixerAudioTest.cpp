/*
 * Runs SdlMixerAudio once with an audio driver SDL does not have and otherwise on SDL's dummy
 * driver, which needs no sound hardware. The environment variable naming the driver is set before
 * the audio object is built, since SDL reads it when it opens audio. The fixture writes short
 * sound files into a temporary directory and hands the audio object a function that turns sound
 * names into paths there. Results are read from the object itself, from the captured log and from
 * SDL_mixer's process-wide channel and music state.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "engine/backend/sdl/SdlMixerAudio.h"

using namespace engine;

namespace {

// With no device each call must still be harmless: playEffect answers 0, the id that means nothing
// was started, and the volumes set are remembered although nothing can be heard.
TEST(SdlMixerAudioNoDevice, WarnsOnceAndAcceptsEverything) {
    platformtest::ScopedEnv driver("SDL_AUDIODRIVER", "ovl-no-such-driver");
    platformtest::LogCapture log;
    SdlMixerAudio audio;
    EXPECT_FALSE(audio.hasDevice());
    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 1.0f);

    audio.playBackgroundMusic("sound/mainmenu.mp3", true);
    EXPECT_EQ(audio.playEffect("sound/click.mp3", false, 1.0f, 0.0f, 1.0f), 0u);
    audio.setBackgroundMusicVolume(0.0f);
    audio.setEffectsVolume(0.25f);
    audio.stopAllEffects();
    audio.pauseAll();
    audio.resumeAll();
    audio.stopBackgroundMusic();

    EXPECT_FLOAT_EQ(audio.getBackgroundMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.25f);
    ASSERT_EQ(log.lines().size(), 1u) << log.joined();
    // rfind with position 0 matches only at the start of the line, so the reason in the brackets
    // may differ between systems.
    EXPECT_EQ(log.lines()[0].rfind("no sound device: running silent (", 0), 0u) << log.lines()[0];
}

class SdlMixerAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        platformtest::writeWav(dir.file("beep.wav"), 0.5);
        platformtest::writeMp3(dir.file("click.mp3"), 0.5);
        platformtest::writeMp3(dir.file("music.mp3"), 2.0);
        // The file exists but holds no MP3 frame, as a frame starts with an 0xFF byte, so it fails
        // in decoding and not in lookup.
        platformtest::writeBytes(dir.file("broken.mp3"), std::string(2000, '\x07'));
        audio = std::make_unique<SdlMixerAudio>([this](const std::string& p) { return dir.file(p); });
        ASSERT_TRUE(audio->hasDevice()) << log.joined();
    }
    // Members are destroyed in reverse order: audio goes first, while the directory its path
    // function uses, the log and the driver setting still exist.
    platformtest::ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    platformtest::TempDir dir;
    platformtest::LogCapture log;
    std::unique_ptr<SdlMixerAudio> audio;
};

TEST_F(SdlMixerAudioTest, PlaysWavAndMp3EffectsWithDistinctIds) {
    const unsigned a = audio->playEffect("beep.wav", false, 1.0f, 0.0f, 1.0f);
    const unsigned b = audio->playEffect("click.mp3", false, 1.0f, -1.0f, 0.5f);
    const unsigned c = audio->playEffect("click.mp3", false, 1.0f, 0.7f, 1.0f);
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(c, 0u);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    // Channel -1 asks for the number of channels playing, so the two plays of click.mp3 must
    // overlap rather than replace each other.
    EXPECT_EQ(Mix_Playing(-1), 3);
    audio->stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(log.lines().size(), 0u) << log.joined();
}

// Five copies of one sound add up past full scale; the mix reaches the limiter unclipped
// (float mixing) and leaves it lowered. The sound is a steady level: the five may start in
// different mixer callbacks (the mixer's device cannot be locked from here), and copies
// of a tone started apart would not reach their full sum.
TEST_F(SdlMixerAudioTest, TheMixOutputPassesTheLimiter) {
    platformtest::writeLevelWav(dir.file("level.wav"), 0.5);
    ASSERT_NE(audio->limiter(), nullptr);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    // Integer samples would be clipped at full scale before the limiter could see the excess.
    EXPECT_EQ(format, AUDIO_F32SYS);
    EXPECT_EQ(audio->limiter()->deepestGain(), 1.0f);
    for (int i = 0; i < 5; ++i)
        audio->playEffect("level.wav", false, 1.0f, 0.0f, 1.0f);
    // Four copies reach only 0.977, a gain of 0.891 / 0.977 = 0.91, so the wait goes on until the
    // fifth is mixed in (0.891 / 1.22 = 0.73) or two seconds have passed.
    for (int waited = 0; waited < 2000 && audio->limiter()->deepestGain() > 0.8f; waited += 20)
        SDL_Delay(20);
    // 5 x 0.244 = 1.22, brought to the ceiling of 0.891.
    EXPECT_NEAR(audio->limiter()->deepestGain(), audio->limiter()->ceiling() / (5 * 8000 / 32768.0f), 0.03f);
}

TEST_F(SdlMixerAudioTest, BadSoundFilesAreReportedOnceWithPathAndReason) {
    // Nine requests, three for each bad file, may leave only three log lines.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(audio->playEffect("absent.wav", false, 1.0f, 0.0f, 1.0f), 0u);
        EXPECT_EQ(audio->playEffect("broken.mp3", false, 1.0f, 0.0f, 1.0f), 0u);
        audio->playBackgroundMusic("absent-music.mp3", true);
    }
    EXPECT_EQ(log.count("'absent.wav': file not found"), 1) << log.joined();
    EXPECT_EQ(log.count("'broken.mp3': cannot decode"), 1) << log.joined();
    EXPECT_EQ(log.count("'absent-music.mp3': file not found"), 1) << log.joined();
    EXPECT_EQ(log.lines().size(), 3u) << log.joined();
    EXPECT_EQ(audio->currentMusic(), "");
    // A good effect still plays afterwards.
    EXPECT_NE(audio->playEffect("beep.wav", false, 1.0f, 0.0f, 1.0f), 0u);
}

TEST_F(SdlMixerAudioTest, MusicLoopsOneTrackAtATimeAtItsVolume) {
    audio->playBackgroundMusic("music.mp3", true);
    EXPECT_EQ(audio->currentMusic(), "music.mp3");
    EXPECT_TRUE(Mix_PlayingMusic());
    // No stop comes first: starting a track replaces the one playing.
    audio->playBackgroundMusic("beep.wav", true);
    EXPECT_EQ(audio->currentMusic(), "beep.wav");
    EXPECT_TRUE(Mix_PlayingMusic());

    // A volume of -1 only queries. Unlike the effects volume, the music volume reaches the track
    // already playing.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    audio->setBackgroundMusicVolume(0.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    // A track started while the music is switched off stays silent.
    audio->playBackgroundMusic("music.mp3", true);
    EXPECT_EQ(Mix_VolumeMusic(-1), 0);
    audio->setBackgroundMusicVolume(1.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);

    audio->stopBackgroundMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(audio->currentMusic(), "");
}

TEST_F(SdlMixerAudioTest, EffectsVolumeAppliesToEffectsStartedLater) {
    audio->setEffectsVolume(0.5f);
    ASSERT_NE(audio->playEffect("beep.wav", false, 1.0f, 0.0f, 1.0f), 0u);
    int channel = -1;
    // Passing -1 returns the number of channels without changing it. One effect was started, so
    // the channel found is its own.
    for (int i = 0; i < Mix_AllocateChannels(-1); ++i) {
        if (Mix_Playing(i)) channel = i;
    }
    ASSERT_GE(channel, 0);
    // Half of SDL_mixer's maximum of 128, so 64.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    // Switching effects off keeps the click that was just started audible to its end.
    audio->setEffectsVolume(0.0f);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 0.0f);
}

}  // namespace
