/*
 * Runs the pause panel as a small state machine: Running, Open, CountingIn and Left. Opening
 * freezes the screen and lowers the music; resuming counts down with actions on the panel's own
 * root, and only the end of that count restores the sound and thaws the screen. Restart and level
 * selection go from Open to Left, which nothing here leaves again. The player's music volume is
 * kept apart from the lowered one being played, and every path out of the pause puts it back.
 * build() has to come first, since it makes the nodes the other steps use.
 */
#include "game/common/PausePanel.h"

#include <string>

#include "engine/action/Action.h"
#include "engine/platform/AudioService.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/StateWriter.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Touch.h"
#include "game/common/Decor.h"
#include "game/common/DescribeMember.h"
#include "game/common/SharedControls.h"
#include "game/common/Sounds.h"

namespace game {

namespace {

// Above everything a screen draws, its drop-down and messages included.
constexpr int kPauseZ = 2000;
// Half of the 960 by 640 design size.
constexpr engine::Vec2 kCentre(480, 320);
// The shade's picture is 8 units square.
constexpr float kShadeScaleX = 960.0f / 8, kShadeScaleY = 640.0f / 8;
constexpr engine::Vec2 kResumePlace(480, 420), kRestartPlace(480, 345), kLevelsPlace(480, 270);
constexpr engine::Vec2 kMusicPlace(322, 166), kEffectsPlace(398, 166), kClockPlace(568, 166);
// The pop and the fade share one count step, so together (0.55 s) they must fit into
// kCountSeconds.
constexpr double kPopSeconds = 0.25, kShadeFadeSeconds = 0.3;

const char* const kMusicOn = "setting btns/sound/1.png";
const char* const kMusicOff = "setting btns/sound/2.png";
const char* const kEffectsOn = "setting btns/volume/1.png";
const char* const kEffectsOff = "setting btns/volume/2.png";
const char* const kClockOn = "ui/pause/clockOn.png";
const char* const kClockOff = "ui/pause/clockOff.png";

engine::AudioService& audio() {
    return engine::Engine::get().audio();
}

// The point comes in design coordinates while a bounding box is in the parent's space, hence the
// conversion. A hidden or detached sprite is never hit.
bool hits(const engine::Sprite* sprite, engine::Vec2 point) {
    if (!sprite || !sprite->isVisible() || !sprite->getParent()) return false;
    return sprite->getBoundingBox().containsPoint(sprite->getParent()->convertToNodeSpace(point));
}

// The name selects a pair of pictures: "resume" gives ui/pause/resume.png and
// ui/pause/resume1.png.
engine::Ref<engine::MenuItem> panelButton(const char* name, std::function<void()> action) {
    const std::string base = std::string("ui/pause/") + name;
    return engine::MenuItem::create(base + ".png", base + "1.png",
                                    [action = std::move(action)](engine::MenuItem*) { action(); });
}

}  // namespace

// The panel hangs from the scene, not from the screen it freezes, because its count-in has to run
// meanwhile. The callbacks capture this, so the panel object must stay alive as long as they can
// be called.
void PausePanel::build(engine::Node* scene, engine::Node* screen, SharedControls* dropDown, bool clockOn,
                       Actions actions) {
    screen_ = screen;
    dropDown_ = dropDown;
    actions_ = std::move(actions);
    isClockOn = clockOn;

    auto root = engine::Node::create();
    pauseLayer = root;
    root->setName("pauseLayer");
    root->setVisible(false);
    scene->addChild(root, kPauseZ);

    // Claims every touch while paused, so that nothing reaches the frozen screen below;
    // the menu above takes its own buttons first.
    auto listener = engine::TouchListener::create();
    listener->swallowTouches = true;
    listener->onTouchBegan = [this](engine::Touch* t) { return onTouchBegan(t->getLocation()); };
    root->addTouchListener(listener);

    pauseShade = addSprite(root, "ui/pause/shade.png", kCentre);
    pauseShade->setScaleX(kShadeScaleX);
    pauseShade->setScaleY(kShadeScaleY);
    pausePanel = addSprite(root, "ui/pause/panel.png", kCentre, 1);

    auto menu = engine::Menu::create();
    pauseMenu = menu;
    menu->setPosition(0, 0);
    auto resumeItem = panelButton("resume", [this] { resume(); });
    auto restart = panelButton("restart", [this] { leave(actions_.restart); });
    auto levels = panelButton("levels", [this] { leave(actions_.levels); });
    resumeItem->setPosition(kResumePlace);
    restart->setPosition(kRestartPlace);
    levels->setPosition(kLevelsPlace);
    resumeButton = resumeItem;
    restartButton = restart;
    levelsButton = levels;
    for (engine::MenuItem* item : {resumeButton, restartButton, levelsButton})
        menu->addItem(item);
    root->addChild(menu, 2);

    pauseMusicToggle = addSprite(root, kMusicOn, kMusicPlace, 2);
    pauseEffectsToggle = addSprite(root, kEffectsOn, kEffectsPlace, 2);
    clockToggle = addSprite(root, isClockOn ? kClockOn : kClockOff, kClockPlace, 2);

    countInDigit = addSprite(root, "ui/pause/count3.png", kCentre, 3);
    countInDigit->setVisible(false);
    // Read before showSwitches(), which takes the music switch's state from this value and not
    // from the audio service.
    musicVolume_ = audio().getBackgroundMusicVolume();
    showSwitches();
}

// Also works during a count-in, which it cancels and turns back into the open panel; the screen is
// then still frozen and the music still lowered.
void PausePanel::open() {
    // A screen on its way out is not paused again: its sound is the player's already.
    if (!pauseLayer || state_ == State::Open || state_ == State::Left) return;
    if (state_ == State::Running) {
        setScreenStopped(true);
        // What was sounding belongs to the moment that stopped; the music goes on, softer.
        audio().stopAllEffects();
        // Saved only when coming from Running. During a count-in the service holds the lowered
        // volume, and saving that would lower the music twice and lose the player's setting.
        musicVolume_ = audio().getBackgroundMusicVolume();
        audio().setBackgroundMusicVolume(musicVolume_ * kLoweredMusic);
    }
    state_ = State::Open;
    countIn = 0;
    // Drops a count-in under way, so its finishCountIn() cannot start the game behind the open
    // panel.
    pauseLayer->stopAllActions();
    countInDigit->stopAllActions();
    countInDigit->setVisible(false);
    pauseShade->stopAllActions();
    // An interrupted count-in may have left the shade partly faded.
    pauseShade->setOpacity(255);
    pausePanel->setVisible(true);
    pauseMenu->setVisible(true);
    showSwitches();
    pauseLayer->setVisible(true);
}

void PausePanel::resume() {
    if (state_ != State::Open) return;
    playClick();
    state_ = State::CountingIn;
    pausePanel->setVisible(false);
    pauseMenu->setVisible(false);
    for (engine::Sprite* s : {pauseMusicToggle, pauseEffectsToggle, clockToggle})
        s->setVisible(false);
    // The first number shows at once, with the press.
    showCount(kCountFrom);
    // Each later number follows one delay after the last. If kCountFrom were 3, then 3 would show
    // at once, 2 after one step, 1 after two, and the game would run after three.
    std::vector<engine::ActionPtr> steps{engine::delayTime(kCountSeconds)};
    for (int n = kCountFrom - 1; n >= 1; --n) {
        steps.push_back(engine::callFunc([this, n] { showCount(n); }));
        steps.push_back(engine::delayTime(kCountSeconds));
    }
    steps.push_back(engine::callFunc([this] { finishCountIn(); }));
    pauseLayer->runAction(engine::sequence(std::move(steps)));
    // The shade lifts during the last number, so the screen is clear when it runs again.
    pauseShade->runAction(engine::sequence(
        {engine::delayTime(kCountSeconds * (kCountFrom - 1)), engine::fadeOut(kCountSeconds - kShadeFadeSeconds / 2)}));
}

// A toggle during the count-in opens the panel again; after leaving, open() ignores it.
void PausePanel::togglePause() {
    if (state_ == State::Open) {
        resume();
    } else {
        open();
    }
}

// Grows from 0.5 to 1.15 in 0.15 s, settles to 1.0 in 0.1 s, holds, then fades for 0.3 s; the hold
// is whatever remains of kCountSeconds.
void PausePanel::showCount(int n) {
    countIn = n;
    countInDigit->setTexture("ui/pause/count" + std::to_string(n) + ".png");
    countInDigit->setVisible(true);
    countInDigit->setOpacity(255);
    countInDigit->setScale(0.5f);
    // The previous number's sequence lasts a whole step, so it could otherwise still be fading the
    // new picture.
    countInDigit->stopAllActions();
    countInDigit->runAction(engine::sequence(
        {engine::scaleTo(kPopSeconds * 0.6, 1.15f), engine::scaleTo(kPopSeconds * 0.4, 1.0f),
         engine::delayTime(kCountSeconds - kPopSeconds - kShadeFadeSeconds), engine::fadeOut(kShadeFadeSeconds)}));
    playEffect("sound/click.mp3");
}

// The callback comes last, when the state, the sound and the screen are all back to running.
void PausePanel::finishCountIn() {
    state_ = State::Running;
    countIn = 0;
    countInDigit->setVisible(false);
    pauseLayer->setVisible(false);
    restoreSound();
    setScreenStopped(false);
    if (actions_.resumed) actions_.resumed();
}

// Restart and Level selection leave the screen: the sound is the player's again first, and
// the frozen screen stays frozen while it fades out.
void PausePanel::leave(const std::function<void()>& action) {
    if (state_ != State::Open) return;
    playClick();
    restoreSound();
    // Set before the action runs, so that an open() or a second button press from then on does
    // nothing.
    state_ = State::Left;
    pauseMenu->setVisible(false);
    if (action) action();
}

// Frozen, and deaf to a touch that was already under way when the panel opened (its
// moves and its end reach nothing: whatever it held stays held, as after a cancel).
void PausePanel::setScreenStopped(bool stopped) {
    screen_->setFrozen(stopped);
    for (const auto& listener : screen_->touchListeners())
        listener->enabled = !stopped;
}

// Uses the saved volume, which the panel's music switch may have changed: music muted during the
// pause stays at 0 afterwards.
void PausePanel::restoreSound() {
    audio().setBackgroundMusicVolume(musicVolume_);
    if (dropDown_) dropDown_->showVolumes();
}

// Only a volume of exactly 1 counts as on; at 0.5 a switch shows off, and a tap then sets it to 1.
// Visibility is set again because resume() hides the switches.
void PausePanel::showSwitches() {
    isPauseMusicOn = musicVolume_ == 1.0f;
    isPauseEffectsOn = audio().getEffectsVolume() == 1.0f;
    pauseMusicToggle->setTexture(isPauseMusicOn ? kMusicOn : kMusicOff);
    pauseEffectsToggle->setTexture(isPauseEffectsOn ? kEffectsOn : kEffectsOff);
    clockToggle->setTexture(isClockOn ? kClockOn : kClockOff);
    for (engine::Sprite* s : {pauseMusicToggle, pauseEffectsToggle, clockToggle})
        s->setVisible(true);
}

// Lets touches through only while the game runs. During the count-in and after leaving it claims
// them without acting.
bool PausePanel::onTouchBegan(engine::Vec2 point) {
    if (state_ == State::Running) return false;
    if (state_ == State::Left) return true;
    if (state_ != State::Open) return true;
    // The switches click as the drop-down's do: heard both ways.
    if (hits(pauseMusicToggle, point)) {
        // The flag keeps its old value until showSwitches() below, so just one of the two click
        // lines runs.
        if (isPauseMusicOn) playClick();
        musicVolume_ = isPauseMusicOn ? 0.0f : 1.0f;
        // Turning the music on saves 1 but plays it at kLoweredMusic; full volume waits for
        // restoreSound().
        audio().setBackgroundMusicVolume(musicVolume_ * kLoweredMusic);
        if (!isPauseMusicOn) playClick();
    } else if (hits(pauseEffectsToggle, point)) {
        if (isPauseEffectsOn) playClick();
        audio().setEffectsVolume(isPauseEffectsOn ? 0.0f : 1.0f);
        if (!isPauseEffectsOn) playClick();
    } else if (hits(clockToggle, point)) {
        playClick();
        isClockOn = !isClockOn;
        // Reports the new setting at once, while the game is still paused.
        if (actions_.clock) actions_.clock(isClockOn);
    }
    showSwitches();
    return true;
}

// OVL_DESCRIBE uses the member's own name as the key, so renaming a member here changes what the
// driver reads.
void PausePanel::describe(engine::StateWriter& w) const {
    w.flag("isPaused", isPaused());
    w.flag("isCountingIn", isCountingIn());
    OVL_DESCRIBE(w, countIn);
    OVL_DESCRIBE(w, pauseLayer);
    OVL_DESCRIBE(w, pauseShade);
    OVL_DESCRIBE(w, pausePanel);
    OVL_DESCRIBE(w, pauseMenu);
    OVL_DESCRIBE(w, resumeButton);
    OVL_DESCRIBE(w, restartButton);
    OVL_DESCRIBE(w, levelsButton);
    OVL_DESCRIBE(w, pauseMusicToggle);
    OVL_DESCRIBE(w, pauseEffectsToggle);
    OVL_DESCRIBE(w, clockToggle);
    OVL_DESCRIBE(w, countInDigit);
    OVL_DESCRIBE(w, isPauseMusicOn);
    OVL_DESCRIBE(w, isPauseEffectsOn);
    OVL_DESCRIBE(w, isClockOn);
}

}  // namespace game
