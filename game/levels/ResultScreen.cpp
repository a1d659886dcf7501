#include "game/levels/ResultScreen.h"

#include "engine/action/Action.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/StateWriter.h"
#include "engine/service/AudioService.h"
#include "game/app/SceneFlow.h"
#include "game/common/Decor.h"
#include "game/common/Sounds.h"
#include "game/levels/GameOver.h"
#include "game/levels/LevelCompleted.h"

namespace game {

engine::Ref<engine::Scene> GameOver::createScene() {
    return createSceneWith<GameOver>();
}
engine::Ref<GameOver> GameOver::create() {
    return createScreen<GameOver>();
}
engine::Ref<engine::Scene> LevelCompleted::createScene() {
    return createSceneWith<LevelCompleted>();
}
engine::Ref<LevelCompleted> LevelCompleted::create() {
    return createScreen<LevelCompleted>();
}

namespace {

engine::Ref<engine::MenuItem> pulsingButton(const char* normal, const char* pressed, ResultScreen* screen,
                                            engine::Vec2 position) {
    auto item = engine::MenuItem::create(normal, pressed, [screen](engine::MenuItem* s) { screen->btnCallBack(s); });
    item->setPosition(position);
    item->runAction(engine::repeatForever(pulse(1.0f, 0.9f)));
    return item;
}

}  // namespace

bool ResultScreen::initWithTitle(const char* titlePicture) {
    if (!initScreen()) return false;
    controls.showAddBanner();

    const engine::Vec2 centre(visibleSize.width / 2, visibleSize.height / 2);
    backgroundSprite = addSprite(this, "selection/bg.png", centre);
    titleSprite = addSprite(this, titlePicture, centre);

    auto replay = pulsingButton("LastScene/replay.png", "LastScene/replay1.png", this, {337.47318f, 227.64198f});
    auto next = pulsingButton("LastScene/next.png", "LastScene/next1.png", this, {624.3254f, 227.64198f});
    auto home = pulsingButton("LastScene/home.png", "LastScene/home1.png", this, {479.21194f, 227.64198f});
    replayButton = replay;
    nextButton = next;
    homeButton = home;
    auto menu = engine::Menu::create();
    buttonMenu = menu;
    for (engine::MenuItem* item : {replayButton, nextButton, homeButton})
        menu->addItem(item);
    menu->setPosition(0, 0);
    addChild(menu, 10);

    controls.build(this, {{904.8571f, 529.4336f}, 0, SharedControls::ThirdIcon::DeveloperPage, std::nullopt});
    return true;
}

bool ResultScreen::onTouchBegan(engine::Touch* touch) {
    return controls.onTouchBegan(touch->getLocation());
}

void ResultScreen::btnCallBack(engine::MenuItem* sender) {
    // The current level record is left as it is, which is what makes replay play the
    // same level again.
    ScreenId next;
    if (sender == replayButton) {
        next = ScreenId::Kitchen;
    } else if (sender == nextButton) {
        next = ScreenId::Selection;
    } else if (sender == homeButton) {
        next = ScreenId::MainMenu;
    } else {
        return;
    }
    playClick();
    goTo(next, crossFade(0.5));
}

void ResultScreen::describe(engine::StateWriter& w) const {
    controls.describe(w);
    w.node("backgroundSprite", backgroundSprite);
    w.node("titleSprite", titleSprite);
    w.node("replayButton", replayButton);
    w.node("nextButton", nextButton);
    w.node("homeButton", homeButton);
    w.node("buttonMenu", buttonMenu);
}

}  // namespace game
