#include "game/levels/SelectionScene.h"

#include <cstdio>
#include <string>

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioService.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/StateWriter.h"
#include "game/app/SceneFlow.h"
#include "game/common/Decor.h"
#include "game/common/DescribeMember.h"
#include "game/common/LayoutAt.h"
#include "game/common/NumberedPath.h"
#include "game/common/Sounds.h"
#include "game/layout/ScreenLayout.h"
#include "game/levels/LevelTable.h"
#include "game/levels/Progress.h"
#include "game/levels/StarRating.h"
#include "game/levels/StarRow.h"
#include "game/levels/StarStore.h"

namespace game {

namespace {

constexpr float kWindowY = 304.0263f;
constexpr float kWindowCentreX = 550.86957f;
constexpr int kArrowMenuZ = 10;

// A level's row of stars overlaps the lower rim of its button, clear of its number and of
// the row below.
constexpr float kStarRowBelow = -42;
// The total sits in the top right corner, where nothing is touched.
constexpr engine::Vec2 kStarTotalPlace(866, 598);
constexpr float kStarTotalIconWidth = 50;
constexpr engine::Color4B kStarTotalText{74, 42, 24, 255};  // the art's warm outline brown

constexpr CloudPath kClouds[3] = {
    {"selection/bg/cloud1.png", 1052.7136f, 0, 65, -92.95349f, 2},
    {"selection/bg/cloud2.png", 1149.8652f, 7, 80, -92.95349f, 4},
    {"selection/bg/cloud3.png", 1079.3403f, 13, 85, -74.24271f, 4},
};

}  // namespace

engine::Ref<engine::Scene> SelectionScene::createScene() {
    return createSceneWith<SelectionScene>();
}
engine::Ref<SelectionScene> SelectionScene::create() {
    return createScreen<SelectionScene>();
}

bool SelectionScene::init() {
    if (!initScreen()) return false;
    controls.showAddBanner();
    secondsPerCustomer = kSecondsPerCustomer;
    playEffect("sound/sparkle.mp3");
    showParitcles();
    engine::Engine::get().audio().playBackgroundMusic("sound/mainmusic.wav", true);

    const float w = visibleSize.width, h = visibleSize.height;
    engine::Sprite* sky = addSprite(this, "selection/bg/sky.png", {w / 2, h});
    sky->setPositionY(h - sky->getContentSize().height / 2);
    addSprite(this, "selection/bg/bg.png", sky->getPosition());
    for (const CloudPath& cloud : kClouds)
        addDriftingCloud(this, cloud, h);
    currentWindow = 1;

    auto menu = engine::Menu::create();
    arrowMenu = menu;
    menu->setPosition(0, 0);
    addChild(menu, kArrowMenuZ);
    auto next = engine::MenuItem::create("selection/arrow.png", "selection/arrow1.png",
                                         [this](engine::MenuItem*) { onNextArrow(); });
    nextArrow = next;
    next->setPosition(914.863f, 301.91177f);
    next->runAction(engine::repeatForever(pulse(1.2f, 1.0f)));
    menu->addItem(next);
    auto previous = engine::MenuItem::create("selection/arrow.png", "selection/arrow1.png",
                                             [this](engine::MenuItem*) { onPreviousArrow(); });
    previousArrow = previous;
    previous->setPosition(39.95175f, 297.91837f);
    previous->setRotation(180);
    previous->setVisible(false);
    previous->runAction(engine::repeatForever(pulse(1.2f, 1.0f)));
    menu->addItem(previous);

    headingSprite = addSprite(this, "selection/text.png", {537.7533f, 549.33405f}, 1);
    headingSprite->runAction(
        engine::repeatForever(engine::sequence({engine::skewTo(0.5, 3.0f, 0.0f), engine::skewTo(0.5, -3.0f, 0.0f)})));

    for (int win = 0; win < 3; ++win) {
        const engine::Vec2 place =
            win == 0 ? engine::Vec2(kWindowCentreX, kWindowY) : engine::Vec2(w + w / 2, kWindowY);
        engine::Sprite* window = addSprite(this, numbered("selection/window%d.png", win + 1).c_str(), place);
        levelWindows[static_cast<size_t>(win)] = window;
        for (int slot = 0; slot < layout::kLevelsPerWindow; ++slot) {
            const int level = win * layout::kLevelsPerWindow + slot + 1;
            engine::Sprite* button = addSprite(window, numbered("selection/%d.png", level).c_str(),
                                               at(layout::kLevelSlots[static_cast<size_t>(slot)]));
            button->setVisible(level == 1);
            levelButtons[static_cast<size_t>(level - 1)] = button;
        }
    }
    const int stored = storedProgress();
    for (int level = 2; level <= kLevelCount; ++level)
        if (isLevelOpen(level, stored)) levelButtons[static_cast<size_t>(level - 1)]->setVisible(true);
    addStarDisplay();

    controls.onHome = [this] {
        leavingHome_ = true;
        goTo(ScreenId::MainMenu, crossFade(0.5));
    };
    // On windows 2 and 3 the open home icon lies over the previous-page arrow: while the
    // panel is open it is drawn above the arrow menu, and a touch on its icons reaches this
    // screen before the arrows can take it.
    controls.build(this, {{59.48694f, 515.4563f}, 0, SharedControls::ThirdIcon::Home, kArrowMenuZ + 1});
    auto panelTouch = engine::TouchListener::create();
    panelTouch->swallowTouches = true;
    panelTouch->onTouchBegan = [this](engine::Touch* t) {
        return controls.isOverOpenIcon(t->getLocation()) && onTouchBegan(t);
    };
    controls.settingsPanel->addTouchListener(panelTouch);

    characterSprite = addSprite(this, "selection/bg/character/character.png", {134.09f, 216.1709f});
    closedEyesSprite =
        addSprite(characterSprite, "selection/bg/character/closeEyes.png", at(layout::kSelectionCookClosedEyes));
    closedEyesSprite->runAction(engine::repeatForever(blink(3.0, 0.4)));
    return true;
}

void SelectionScene::addStarDisplay() {
    engine::KeyValueStore& store = engine::Engine::get().store();
    // Each level's key is read once: the rows and the total always agree.
    totalStars = 0;
    // Progress only rises by winning the highest open level, so every level below it has
    // been won: one won without a star (without the clock, past its time) says so.
    const int progress = storedProgress();
    for (int level = 1; level <= kLevelCount; ++level) {
        const int stars = storedStars(store, level);
        totalStars += stars;
        engine::Sprite* button = levelButtons[static_cast<size_t>(level - 1)];
        const engine::Size size = button->getContentSize();
        const char* row = stars == 0 && level < progress ? kWonWithoutStarPicture : kStarRowPictures[stars];
        levelStars[static_cast<size_t>(level - 1)] =
            addSprite(button, row, {size.width / 2, size.height / 2 + kStarRowBelow});
    }
    starTotalBadge = addSprite(this, "selection/starTotal.png", kStarTotalPlace, 1);
    engine::Ref<engine::Label> label = engine::Label::createWithTTF(
        std::to_string(totalStars) + " / " + std::to_string(kLevelCount * kMaxStars), "fonts/Quicksand-Bold.ttf", 24);
    if (!label) label = engine::makeRef<engine::Label>();
    starTotalLabel = label;
    label->setTextColor(kStarTotalText);
    // Right of the badge's star, in the badge's own pixels.
    const engine::Size badge = starTotalBadge->getContentSize();
    label->setPosition(kStarTotalIconWidth + (badge.width - kStarTotalIconWidth) / 2, badge.height / 2);
    starTotalBadge->addChild(label);
}

void SelectionScene::showParitcles() {
    auto particles = engine::ParticleSystem::create("particles/giftShopSuccessStars.plist");
    if (!particles) return;
    sparkleParticles = particles;
    particles->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    particles->setDuration(1.0f);
    particles->setScale(3.0f);
    addChild(particles, 30);
    particles->resetSystem();
}

// The window that was current slides out to its side and the new current one slides to the
// centre, 1.0 s with elastic-out easing. The third window is put at its side at once: the
// arrows stop every window's slide, and a window stopped half way by quick presses would
// otherwise stay on screen, over or under the current one.
void SelectionScene::slideWindows(int leaving) {
    const float halfWidth = levelWindows[0]->getContentSize().width / 2;
    for (int w = 1; w <= 3; ++w) {
        engine::Sprite* window = levelWindows[static_cast<size_t>(w - 1)];
        window->stopAllActions();
        const float x = w < currentWindow   ? -halfWidth
                        : w > currentWindow ? visibleSize.width + halfWidth
                                            : kWindowCentreX;
        if (w == currentWindow || w == leaving)
            window->runAction(engine::easeElasticOut(engine::moveTo(1.0, {x, kWindowY})));
        else
            window->setPosition(x, kWindowY);
    }
}

void SelectionScene::onNextArrow() {
    playEffect("sound/sparkle.mp3");
    if (sparkleParticles) sparkleParticles->resetSystem();
    engine::log("touch on btnNextLevel");
    playClick();
    ++currentWindow;
    previousArrow->setVisible(true);
    if (currentWindow == 3) nextArrow->setVisible(false);
    slideWindows(currentWindow - 1);
}

void SelectionScene::onPreviousArrow() {
    playEffect("sound/sparkle.mp3");
    if (sparkleParticles) sparkleParticles->resetSystem();
    playClick();
    --currentWindow;
    nextArrow->setVisible(true);
    if (currentWindow == 1) previousArrow->setVisible(false);
    slideWindows(currentWindow + 1);
}

bool SelectionScene::onTouchBegan(engine::Touch* touch) {
    const engine::Vec2 p = touch->getLocation();
    controls.onTouchBegan(p);
    // A touch that has just left for the main menu starts no level as well.
    if (leavingHome_) return true;
    // Buttons are tested where they are drawn, whichever window is current: the windows
    // off screen have their buttons off screen. A hidden (locked) button is never hit.
    for (int k = 1; k <= kLevelCount; ++k) {
        engine::Sprite* button = levelButtons[static_cast<size_t>(k - 1)];
        if (!button->isVisible() || !button->getBoundingBox().containsPoint(button->getParent()->convertToNodeSpace(p)))
            continue;
        // Only the first level clicks; the others start silently.
        if (k == 1) playClick();
        fillLevel(k, secondsPerCustomer);
        goTo(ScreenId::Kitchen, crossFade(0.5));
        break;
    }
    return true;
}

void SelectionScene::describe(engine::StateWriter& w) const {
    OVL_DESCRIBE(w, sparkleParticles);
    controls.describe(w);
    OVL_DESCRIBE(w, secondsPerCustomer);
    OVL_DESCRIBE(w, characterSprite);
    OVL_DESCRIBE(w, closedEyesSprite);
    OVL_DESCRIBE(w, levelWindows);
    OVL_DESCRIBE(w, levelButtons);
    OVL_DESCRIBE(w, currentWindow);
    OVL_DESCRIBE(w, headingSprite);
    OVL_DESCRIBE(w, nextArrow);
    OVL_DESCRIBE(w, previousArrow);
    OVL_DESCRIBE(w, arrowMenu);
    w.flag("leavingHome", leavingHome_);
    OVL_DESCRIBE(w, levelStars);
    OVL_DESCRIBE(w, starTotalBadge);
    OVL_DESCRIBE(w, starTotalLabel);
    OVL_DESCRIBE(w, totalStars);
}

}  // namespace game
