/*
 * Fills a bar over a countdown while an ad may run, then moves on to the next screen. The static
 * isUnityAdShouldShow picks the course in init: a rewarded video with a one-second bar, or an
 * interstitial with a twelve-second bar that ends early once the host reports the ad closed. A
 * scheduled tick drives the bar in either course, and both stop their callbacks before calling
 * goToNextScene.
 */
#include "game/screens/LoadingScene.h"

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/StateWriter.h"
#include "game/app/SceneFlow.h"
#include "game/common/Decor.h"
#include "game/common/DescribeMember.h"
#include "game/common/NumberedPath.h"
#include "game/host/Host.h"
#include "game/host/RewardedVideoGlue.h"
#include "game/host/StoreLinks.h"

namespace game {

int LoadingScene::sceneNum = 1;
float LoadingScene::currentTime = 12.0f;
bool LoadingScene::isUnityAdInitialized = false;
bool LoadingScene::isUnityAdShouldShow = false;

namespace {
const char* const kTickKey = "changeTime";
const char* const kVideoTickKey = "changeTimeForUnityAds";
}  // namespace

engine::Ref<engine::Scene> LoadingScene::createScene() {
    return createSceneWith<LoadingScene>();
}
engine::Ref<LoadingScene> LoadingScene::create() {
    return createScreen<LoadingScene>();
}

bool LoadingScene::init() {
    if (!initScreen()) return false;

    // The flag outlives the scene, so later loading screens in the same process do not set up the
    // video service again.
    if (!isUnityAdInitialized) {
        isUnityAdInitialized = true;
        initUnityAdsFunc();
    }
    isInterstitialClosed = false;
    if (!isUnityAdShouldShow) Host::get().requestNewInterstitial();

    loadingBackground = addSprite(this, numbered("loading scene/bg/%d.png", engine::Random::uniformInt(1, 6)).c_str(),
                                  {visibleSize.width / 2, visibleSize.height / 2});
    loadingText = addSprite(this, "text.png", {477.46893f, 347.9541f});
    loadingText->runAction(engine::repeatForever(pulse(1.0f, 0.95f)));
    barBackground = addSprite(this, "loading scene/bar/bgBar.png", {visibleSize.width / 2, 131.3103f});
    loadingBar = addSprite(this, numbered("loading scene/bar/%d.png", engine::Random::uniformInt(1, 6)).c_str(),
                           {274.14133f, 131.3103f});
    // Anchored at the middle of its left edge, the bar grows to the right as its x scale rises
    // from 0 towards 1.
    loadingBar->setAnchorPoint(engine::Vec2(0, 0.5f));
    loadingBar->setScaleX(0);

    progress = 0;
    tickInterval = 0.01f;
    if (!isUnityAdShouldShow) {
        // Twelve seconds in steps of 0.01 take about 1200 ticks, each adding 0.01 / 12 to
        // progress, so the bar is full as the time runs out.
        loadDuration = 12.0f;
        currentTime = 12.0f;
        schedule([this](float dt) { changeTime(dt); }, 0.01f, kTickKey);
    } else {
        loadDuration = 1.0f;
        currentTime = 1.0f;
        schedule([this](float dt) { changeTimeForUnityAds(dt); }, 0.01f, kVideoTickKey);
        showUnityAdsFunc();
        // Cleared once used, so the next loading screen takes the interstitial course unless the
        // flag is set again.
        isUnityAdShouldShow = false;
    }
    return true;
}

void LoadingScene::initUnityAdsFunc() {
    UnityAdsInit(kRewardedVideoGameId, kRewardedVideoTestMode);
}

void LoadingScene::showUnityAdsFunc() {
    // A video that is not ready is only logged; the one-second countdown runs on and the screen
    // still changes.
    if (UnityAdsIsReady(kRewardedVideoPlacement)) {
        UnityAdsShow(kRewardedVideoPlacement);
    } else {
        engine::log("rewarded video is not ready yet: cannot show it");
    }
}

// The dt passed in is ignored: countdown and bar both advance by tickInterval at each call, which
// keeps them in step.
void LoadingScene::changeTime(float) {
    if (currentTime >= 0) {
        ++ticks;
        loadingBar->setScaleX(progress);
        progress += (1 / loadDuration) * tickInterval;
        currentTime -= tickInterval;
        Host::get().showAdmobInterstitial();
        const HostAnswer closed = Host::get().isInterstialClosed();
        // Missing leaves isInterstitialClosed as it was, so without an answer from the host the
        // countdown alone decides when to leave.
        if (closed != HostAnswer::Missing) {
            isInterstitialClosed = closed == HostAnswer::True;
            if (isInterstitialClosed) {
                // The callbacks stop first, or a further tick could ask for the next screen a
                // second time.
                unscheduleAllCallbacks();
                goToNextScene();
            }
        }
    } else if (!isInterstitialClosed) {
        unscheduleAllCallbacks();
        goToNextScene();
    }
}

void LoadingScene::changeTimeForUnityAds(float) {
    if (currentTime >= 0) {
        ++ticks;
        loadingBar->setScaleX(progress);
        progress += (1 / loadDuration) * tickInterval;
        currentTime -= tickInterval;
    } else {
        unscheduleAllCallbacks();
        goToNextScene();
    }
}

void LoadingScene::goToNextScene() {
    goToAfterLoading();
}

// A finger down freezes the bar (the whole engine pauses); lifting it resumes. A cancelled
// touch resumes as a lift does: the desktop cancels the touch when the window loses focus
// with the button held, and nothing would lift it.
bool LoadingScene::onTouchBegan(engine::Touch*) {
    engine::Engine::get().pause();
    return true;
}

void LoadingScene::onTouchEnded(engine::Touch*) {
    engine::Engine::get().resume();
}

void LoadingScene::onTouchCancelled(engine::Touch*) {
    engine::Engine::get().resume();
}

void LoadingScene::describe(engine::StateWriter& w) const {
    OVL_DESCRIBE(w, loadingBackground);
    OVL_DESCRIBE(w, loadingText);
    OVL_DESCRIBE(w, barBackground);
    OVL_DESCRIBE(w, loadingBar);
    OVL_DESCRIBE(w, isInterstitialClosed);
    OVL_DESCRIBE(w, progress);
    OVL_DESCRIBE(w, tickInterval);
    OVL_DESCRIBE(w, loadDuration);
    OVL_DESCRIBE(w, ticks);
}

}  // namespace game
