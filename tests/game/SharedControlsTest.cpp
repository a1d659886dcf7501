// The settings drop-down, the back key and the banner call, as the kitchen carries them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/host/StoreLinks.h"
#include "tests/game/KitchenFixture.h"

namespace kitchentest {
namespace {

using engine::Vec2;

// Drives the settings panel, its icons, the back key and the banner call through a started
// kitchen, and checks them by the calls that reach the host, the audio and the log. Each test
// starts level 1, taps sprites at the centre they have at that moment, and waits for the panel's
// movement where it matters. The panel's tag carries its state, 1 for closed and 2 for open.
// hostMethods and audioCalls empty the lists they return, so a bare call to either throws away
// what came before and the next one shows only what followed.
class SharedControlsTest : public KitchenTest {
protected:
    game::SharedControls& controls() { return kitchen->controls; }
    Vec2 panel() { return centre(controls().settingsPanel); }
    Vec2 icon(engine::Sprite* s) { return centre(s); }
    std::vector<std::string> hostMethods() {
        std::vector<std::string> out;
        for (const auto& call : world->host.drainCalls())
            out.push_back(call.method);
        return out;
    }
    std::vector<std::string> audioCalls() { return std::exchange(world->audio.calls, {}); }
};

TEST_F(SharedControlsTest, TheKitchenHidesTheBannerAndBuildsAClosedPanel) {
    start(1);
    EXPECT_EQ(hostMethods(), std::vector<std::string>{"hideAddBanner"});
    ASSERT_NE(controls().settingsPanel, nullptr);
    EXPECT_EQ(controls().settingsPanel->getParent(), kitchen);
    EXPECT_EQ(controls().settingsPanel->getLocalZOrder(), 10);
    EXPECT_EQ(controls().settingsPanel->getPosition(), Vec2(911.6066f, 565.37427f));
    EXPECT_EQ(controls().settingsPanel->getTag(), 1);
    for (engine::Sprite* s : {controls().musicToggle, controls().effectsToggle, controls().panelLinkIcon}) {
        EXPECT_FALSE(s->isVisible());
        EXPECT_EQ(s->getParent(), controls().settingsPanel);
    }
    EXPECT_EQ(controls().panelLinkIcon->getTexturePath(), "setting btns/1.png");
}

TEST_F(SharedControlsTest, TheSwitchesAnswerOnlyOnceTheirIconHasArrived) {
    start(1);
    tap(panel());
    ASSERT_EQ(controls().settingsPanel->getTag(), 2);
    wait(0.35);
    audioCalls();
    // The tap lands on the icon where it is at 0.35 s, so a miss by position cannot explain why
    // the music stays on.
    tap(icon(controls().musicToggle));
    EXPECT_TRUE(controls().isMusicOn) << "still moving";
    wait(0.5);
    EXPECT_FLOAT_EQ(controls().musicToggle->getPositionY(), -107.36911f);

    tap(icon(controls().musicToggle));
    EXPECT_FALSE(controls().isMusicOn);
    EXPECT_EQ(controls().musicToggle->getTexturePath(), "setting btns/sound/2.png");
    tap(icon(controls().effectsToggle));
    tap(icon(controls().effectsToggle));
    // By now the effects are on again, so the four taps leave both switches as they began.
    tap(icon(controls().musicToggle));
    // Off: click, then silence; on: sound back, then the click. The click is heard each way.
    EXPECT_EQ(audioCalls(),
              (std::vector<std::string>{"sound/click.mp3", "music 0.000000", "sound/click.mp3", "effects 0.000000",
                                        "effects 1.000000", "sound/click.mp3", "music 1.000000", "sound/click.mp3"}));
    EXPECT_TRUE(controls().isMusicOn && controls().isEffectsOn);
    EXPECT_EQ(controls().effectsToggle->getTexturePath(), "setting btns/volume/1.png");
}

TEST_F(SharedControlsTest, AClosedPanelIgnoresTouchesWhereItsIconsWouldBe) {
    start(1);
    tap(panel());
    wait(0.8);
    // Taken while the panel is open, because the taps below must hit where the icons stood, not
    // where closing leaves them.
    const Vec2 music = icon(controls().musicToggle), link = icon(controls().panelLinkIcon);
    tap(panel());
    EXPECT_EQ(controls().settingsPanel->getTag(), 1);
    wait(0.8);
    EXPECT_FALSE(controls().musicToggle->isVisible());
    tap(music);
    tap(link);
    EXPECT_TRUE(controls().isMusicOn);
    EXPECT_FLOAT_EQ(world->audio.musicVolume, 1.0f);
    // The first read of the host in this test, so it covers everything since the start; a tap that
    // reached the link would add openURL.
    EXPECT_EQ(hostMethods(), std::vector<std::string>{"hideAddBanner"});
}

TEST_F(SharedControlsTest, ReopeningRightAfterClosingKeepsTheIconsShown) {
    start(1);
    tap(panel());
    wait(0.8);
    tap(panel());
    // Only 0.2 s into closing, so the panel reopens before the closing has run out. A hide left
    // over from it would leave the icons invisible at the end.
    wait(0.2);
    tap(panel());
    wait(0.8);
    EXPECT_EQ(controls().settingsPanel->getTag(), 2);
    EXPECT_TRUE(controls().musicToggle->isVisible());
    EXPECT_TRUE(controls().panelLinkIcon->isVisible());
}

TEST_F(SharedControlsTest, TheLinkOpensTheDeveloperPageAndStaysOnTheKitchen) {
    start(1);
    hostMethods();
    tap(panel());
    wait(0.8);
    tap(icon(controls().panelLinkIcon));
    const auto calls = world->host.drainCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "openURL");
    EXPECT_EQ(calls[0].args, std::vector<std::string>{game::kDeveloperPageUrl});
    // Gives a scene change two frames to begin, so that the null transition means none was asked
    // for.
    frames(2);
    EXPECT_EQ(world->engine.getActiveTransition(), nullptr);
}

TEST_F(SharedControlsTest, AVolumeThatIsNotExactlyOneShowsOffAndSwitchesOn) {
    // Set before the kitchen starts, since the switch is expected to show it without any tap.
    world->audio.effectsVolume = 0.5f;
    start(1);
    EXPECT_FALSE(controls().isEffectsOn);
    EXPECT_EQ(controls().effectsToggle->getTexturePath(), "setting btns/volume/2.png");
    tap(panel());
    wait(0.8);
    // Switching on goes to full volume: 0.5 becomes 1.0, and the earlier value is not kept.
    tap(icon(controls().effectsToggle));
    EXPECT_FLOAT_EQ(world->audio.effectsVolume, 1.0f);
    EXPECT_TRUE(controls().isEffectsOn);
}

TEST_F(SharedControlsTest, OnlyTheBackKeyAsksForTheExitDialogButEveryKeyIsLogged) {
    start(1);
    hostMethods();
    world->log.clear();
    // Enter must add a log line but no host call; with Back that makes two lines and one
    // showExitDialogue.
    kitchen->onKeyReleased(engine::KeyCode::Enter);
    kitchen->onKeyReleased(engine::KeyCode::Back);
    EXPECT_EQ(hostMethods(), std::vector<std::string>{"showExitDialogue"});
    EXPECT_EQ(
        std::count_if(world->log.begin(), world->log.end(),
                      [](const std::string& l) { return l.find("You pressed back button") != std::string::npos; }),
        2);
}

}  // namespace
}  // namespace kitchentest
