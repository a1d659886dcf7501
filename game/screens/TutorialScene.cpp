/*
 * Plays six full-screen pages in turn, each fading in, holding and fading out, and then changes to
 * the main menu. The end of each page's action sequence calls the step for the next one, so the
 * chain drives itself once the 0.2 s timer set in init has fired. Steps one to five also create
 * the following page, fully transparent, before it is needed. A touch on the skip button and the
 * end of page six both leave through goToMainScene, which stops the chain first.
 */
#include "game/screens/TutorialScene.h"

#include <functional>

#include "engine/action/Action.h"
#include "engine/platform/AudioService.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/StateWriter.h"
#include "game/app/SceneFlow.h"
#include "game/common/Decor.h"
#include "game/common/DescribeMember.h"
#include "game/common/NumberedPath.h"
#include "game/host/Host.h"

namespace game {

namespace {
// Names the delayed first step, so that goToMainScene can cancel it by the same key.
const char* const kFirstPageKey = "showT1";
}  // namespace

engine::Ref<engine::Scene> TutorialScene::createScene() {
    return createSceneWith<TutorialScene>();
}
engine::Ref<TutorialScene> TutorialScene::create() {
    return createScreen<TutorialScene>();
}

bool TutorialScene::init() {
    if (!initScreen()) return false;
    Host::get().showAddBanner();
    pageHoldTime = 6.0f;
    pageFadeTime = 0.5f;
    auto& audio = engine::Engine::get().audio();
    audio.stopAllEffects();
    audio.playBackgroundMusic("tutorials/bg.mp3", true);

    addPage(1)->runAction(engine::fadeOut(0));
    scheduleOnce([this](float dt) { showT1(dt); }, 0.2f, kFirstPageKey);

    skipButton = addSprite(this, "tutorials/skip.png", {856.3717f, 77.653366f}, 2);
    skipButton->runAction(engine::repeatForever(pulse(1.0f, 0.9f)));
    return true;
}

engine::Sprite* TutorialScene::addPage(int n) {
    // A reference to the slot, so the assignment below also fills the array. Page 6 lives in
    // pages[5], and an n outside 1..6 would index past the array.
    engine::Sprite*& page = pages[static_cast<size_t>(n - 1)];
    if (page) return page;
    page = addSprite(this, numbered("tutorials/%d.png", n).c_str(), {visibleSize.width / 2, visibleSize.height / 2});
    page->setOpacity(0);
    return page;
}

namespace {

// Fade in, hold, fade out, then `next`.
void showPage(engine::Sprite* page, float fade, float hold, std::function<void()> next) {
    // With the times set in init a page takes 0.5 + 6 + 0.5 = 7 s, so all six take about 42 s.
    page->runAction(engine::sequence(
        {engine::fadeIn(fade), engine::delayTime(hold), engine::fadeOut(fade), engine::callFunc(std::move(next))}));
}

}  // namespace

void TutorialScene::showT1(float) {
    if (!backdrop) {
        backdrop = addSprite(this, "tutorials/backdrop.png", {visibleSize.width / 2, visibleSize.height / 2}, -1);
        backdrop->setOpacity(0);
        backdrop->runAction(engine::fadeIn(pageFadeTime));
    }
    addPage(2);
    showPage(addPage(1), pageFadeTime, pageHoldTime, [this] { showT2(); });
}
void TutorialScene::showT2() {
    addPage(3);
    showPage(addPage(2), pageFadeTime, pageHoldTime, [this] { showT3(); });
}
void TutorialScene::showT3() {
    addPage(4);
    showPage(addPage(3), pageFadeTime, pageHoldTime, [this] { showT4(); });
}
void TutorialScene::showT4() {
    addPage(5);
    showPage(addPage(4), pageFadeTime, pageHoldTime, [this] { showT5(); });
}
void TutorialScene::showT5() {
    addPage(6);
    showPage(addPage(5), pageFadeTime, pageHoldTime, [this] { showT6(); });
}
void TutorialScene::showT6() {
    showPage(addPage(6), pageFadeTime, pageHoldTime, [this] { goToMainScene(); });
}

// The tutorial keeps running during the 1.0 s fade, so the page sequence is stopped here:
// a skip late on page 6 must not let the sixth page's end start a second change.
void TutorialScene::goToMainScene() {
    // Covers a skip in the first 0.2 s, when stopping the sprites' actions alone would leave the
    // timer to start the chain.
    unschedule(kFirstPageKey);
    for (engine::Sprite* page : pages)
        if (page) page->stopAllActions();
    if (backdrop) backdrop->stopAllActions();
    goTo(ScreenId::MainMenu, fadeThroughBlack(1.0));
}

bool TutorialScene::onTouchBegan(engine::Touch* touch) {
    if (skipButton->isVisible() && skipButton->getBoundingBox().containsPoint(touch->getLocation())) goToMainScene();
    return true;
}

void TutorialScene::describe(engine::StateWriter& w) const {
    OVL_DESCRIBE(w, pages);
    OVL_DESCRIBE(w, backdrop);
    OVL_DESCRIBE(w, skipButton);
    OVL_DESCRIBE(w, pageHoldTime);
    OVL_DESCRIBE(w, pageFadeTime);
}

}  // namespace game
