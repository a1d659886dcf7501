/*
 * Builds the main menu: drifting clouds, a cook whose eyes move and blink, and buttons to play,
 * see more games or rate the game. The movements are repeating actions started in init, so no
 * update code is needed here. The three buttons share btnCallBack, which tells them apart by
 * pointer and either goes to the loading screen or opens a page. Touches that reach the scene
 * itself are handed to the shared controls.
 */
#include "game/screens/MainScene.h"

#include "engine/action/Action.h"
#include "engine/platform/AudioService.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/StateWriter.h"
#include "game/app/SceneFlow.h"
#include "game/common/Decor.h"
#include "game/common/DescribeMember.h"
#include "game/common/LayoutAt.h"
#include "game/common/Sounds.h"
#include "game/host/StoreLinks.h"
#include "game/layout/ScreenLayout.h"

namespace game {

namespace {

constexpr CloudPath kClouds[3] = {
    {"main scene/cloud1.png", 1052.7136f, 0, 65, -92.95349f, 2},
    {"main scene/cloud2.png", 1149.8652f, 7, 80, -92.95349f, 4},
    {"main scene/cloud3.png", 1079.3403f, 13, 85, -74.24271f, 4},
};

}  // namespace

engine::Ref<engine::Scene> MainScene::createScene() {
    return createSceneWith<MainScene>();
}
engine::Ref<MainScene> MainScene::create() {
    return createScreen<MainScene>();
}

bool MainScene::init() {
    if (!initScreen()) return false;
    controls.showAddBanner();
    engine::Engine::get().audio().playBackgroundMusic("sound/mainmenu.mp3", true);

    const float w = visibleSize.width, h = visibleSize.height;
    sky = addSprite(this, "main scene/sky.png", {w / 2, h / 2});
    cloud1 = addDriftingCloud(this, kClouds[0], h);
    cloud2 = addDriftingCloud(this, kClouds[1], h);
    cloud3 = addDriftingCloud(this, kClouds[2], h);

    background = addSprite(this, "main scene/bg.png", {w / 2, h / 2});
    character = addSprite(this, "main scene/character/character.png", at(layout::kMenuCook));
    // The eyeball and the lens have the same parent and the same order, -1, so the lens is added
    // second to lie on top.
    eyeball = addSprite(character, "main scene/character/eyeBall.png", at(layout::kMenuEyeBall), -1);
    lens = addSprite(character, "main scene/character/lense.png", at(layout::kMenuPupil), -1);
    // One round takes three seconds: half a second to the rest place, half a second to the glance,
    // then two seconds held there. The moves name absolute places, so no error builds up over the
    // rounds. In the first round the lens is already at rest and the first move changes nothing.
    lens->runAction(engine::repeatForever(
        engine::sequence({engine::moveTo(0.5, at(layout::kMenuPupil)),
                          engine::moveTo(0.5, at(layout::kMenuPupilGlance)), engine::delayTime(2)})));
    closedEyes = addSprite(character, "main scene/character/closeEyes.png", at(layout::kMenuClosedEyes));
    closedEyes->runAction(engine::repeatForever(blink(3, 0.4)));

    // One callback serves all three items, so playButton, moreGamesButton and rateUsButton must
    // each be set for btnCallBack to recognise the sender.
    auto callback = [this](engine::MenuItem* sender) { btnCallBack(sender); };
    auto play = engine::MenuItem::create("main scene/play.png", "main scene/play.png", callback);
    playButton = play;
    play->setPosition(300.3511f, 247.60915f);
    play->runAction(engine::repeatForever(pulse(1.0f, 0.9f)));
    // Runs beside the pulse as a separate action; 30 degrees each half second make a full turn in
    // six seconds.
    play->runAction(engine::repeatForever(engine::rotateBy(0.5, 30)));
    playRing = addSprite(play, "main scene/ring.png", {45.55899f, 53.92772f}, -1);
    // As a child of the button the ring also turns with it, so its own 50 degrees a second add to
    // the button's 60.
    playRing->runAction(engine::repeatForever(engine::rotateBy(1.0, 50)));

    auto moreGames = engine::MenuItem::create("main scene/More-Games.png", "main scene/More-Games.png", callback);
    moreGamesButton = moreGames;
    moreGames->setPosition(350.97205f, 115.825806f);
    moreGames->runAction(engine::repeatForever(pulse(1.0f, 0.9f)));
    auto rateUs = engine::MenuItem::create("main scene/Rate-Us.png", "main scene/Rate-Us.png", callback);
    rateUsButton = rateUs;
    rateUs->setPosition(229.48175f, 115.82588f);
    rateUs->runAction(engine::repeatForever(pulse(1.0f, 0.9f)));

    auto items = engine::Menu::create();
    menu = items;
    items->addItem(play);
    items->addItem(rateUs);
    items->addItem(moreGames);
    // With the menu at the origin, the positions given to the items above count from the scene's
    // own corner.
    items->setPosition(0, 0);
    addChild(items, 10);

    controls.build(this, {{904.8571f, 529.4336f}, 0, SharedControls::ThirdIcon::DeveloperPage, std::nullopt});
    return true;
}

// A sender that is none of the three buttons is ignored, so a new menu item needs its own branch
// here.
void MainScene::btnCallBack(engine::MenuItem* sender) {
    if (sender == playButton) {
        playClick();
        // Asks for the level selection after loading, with a rewarded video as the ad on the way.
        goToLoading(AfterLoading::Selection, LoadingAd::RewardedVideo);
    } else if (sender == moreGamesButton) {
        playClick();
        controls.openURL(kDeveloperPageUrl);
    } else if (sender == rateUsButton) {
        playClick();
        controls.openURL(kAppPageUrl);
    }
}

bool MainScene::onTouchBegan(engine::Touch* touch) {
    // The answer is the controls' own, so this screen claims a touch only when they do.
    return controls.onTouchBegan(touch->getLocation());
}

void MainScene::describe(engine::StateWriter& w) const {
    controls.describe(w);
    OVL_DESCRIBE(w, background);
    OVL_DESCRIBE(w, sky);
    OVL_DESCRIBE(w, character);
    OVL_DESCRIBE(w, closedEyes);
    OVL_DESCRIBE(w, eyeball);
    OVL_DESCRIBE(w, lens);
    OVL_DESCRIBE(w, playRing);
    OVL_DESCRIBE(w, cloud1);
    OVL_DESCRIBE(w, cloud2);
    OVL_DESCRIBE(w, cloud3);
    OVL_DESCRIBE(w, playButton);
    OVL_DESCRIBE(w, moreGamesButton);
    OVL_DESCRIBE(w, rateUsButton);
    OVL_DESCRIBE(w, menu);
}

}  // namespace game
