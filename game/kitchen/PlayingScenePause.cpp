// Pausing a level: the pause button in the top bar, P and Space, and going to the
// background (the window losing the focus) open the pause panel over the frozen kitchen;
// the panel's Resume counts in before the timer runs, Restart plays the same level again
// and Level selection leaves for the level map. The settings drop-down is not a pause: the
// kitchen goes on under it.
#include "engine/scene/Touch.h"
#include "game/app/SceneFlow.h"
#include "game/kitchen/PlayingScene.h"
#include "game/levels/RelaxedTime.h"

namespace game {

void PlayingScene::onEnter() {
    Screen::onEnter();
    // The panel lives beside the layer in its scene, which exists only once the layer is
    // in it.
    if (pause.pauseLayer || !getParent()) return;
    PausePanel::Actions actions;
    actions.restart = [] { goTo(ScreenId::Kitchen, crossFade(0.5)); };
    actions.levels = [] { goTo(ScreenId::Selection, crossFade(0.5)); };
    actions.clock = [this](bool on) { setClock(on); };
    pause.build(getParent(), this, &controls, !isClockOff, std::move(actions));
}

void PlayingScene::pauseLevel() {
    // A level that is ending (won and waiting for its screen, or timed out) is not paused:
    // its end is already on its way.
    if (isLevelOver || hasLeftLevel_) return;
    pause.open();
}

void PlayingScene::onEnterBackground() {
    pauseLevel();
}

bool PlayingScene::isOnPauseButton(engine::Vec2 point) const {
    return pauseButton && pauseButton->isVisible() && topBar &&
           pauseButton->getBoundingBox().containsPoint(topBar->convertToNodeSpace(point));
}

void PlayingScene::addPauseKeys() {
    auto keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](engine::KeyCode key) {
        if (key != engine::KeyCode::P && key != engine::KeyCode::Space) return;
        if (pause.isPaused()) {
            pause.togglePause();
        } else {
            pauseLevel();
        }
    };
    addKeyListener(keys);
}

// The player's choice is kept for the levels to come. This level can take the clock back
// only while its normal time lasts: past it, there is no time to run out any more.
void PlayingScene::setClock(bool on) {
    relaxed_time::setOn(!on);
    isClockOff = !on || isPastNormalTime;
    if (clock) clock->setOpacity(isClockOff ? kClockOffOpacity : 255);
}

}  // namespace game
