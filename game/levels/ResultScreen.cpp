/*
 * Builds the screen shown after a level and reacts to its buttons. initWithTitle lays out the
 * title and the menu, then asks once for the last result of the current level, so the result must
 * be recorded before the screen is created. With a result it adds the summary, the next star's
 * goal and, after a loss with the clock on, the offer to play without it. addStars prepares hidden
 * stars and runs one timed sequence on the screen, whose steps call showNextStar. Each button ends
 * in btnCallBack, which picks the next screen.
 */
#include "game/levels/ResultScreen.h"

#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "engine/platform/AudioService.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/StateWriter.h"
#include "game/app/SceneFlow.h"
#include "game/common/Decor.h"
#include "game/common/DescribeMember.h"
#include "game/common/Sounds.h"
#include "game/levels/CurrentLevel.h"
#include "game/levels/GameOver.h"
#include "game/levels/LevelCompleted.h"
#include "game/levels/RelaxedTime.h"
#include "game/levels/StarGoal.h"
#include "game/levels/StarRow.h"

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

// The summary sits between the title and the buttons (whose tops are at about y 280) and
// away from the settings drop-down on the right; the title pictures leave this band free.
struct StarPlace {
    engine::Vec2 at;
    const char* socket;
    const char* star;
};
// A gentle arc, the middle star largest; each place has pictures drawn at its own size and
// tilt, so the stars are shown unscaled and unturned.
constexpr StarPlace kStarPlaces[kMaxStars] = {{{382, 381}, "LastScene/socketLeft.png", "LastScene/starLeft.png"},
                                              {{480, 397}, "LastScene/socketMiddle.png", "LastScene/starMiddle.png"},
                                              {{578, 381}, "LastScene/socketRight.png", "LastScene/starRight.png"}};
// Indexed like kStarPlaces, from left to right, so star i pops in with sound i.
constexpr const char* kStarSounds[kMaxStars] = {"sound/star/1.mp3", "sound/star/2.mp3", "sound/star/3.mp3"};
// With three stars earned they start at 0.6, 1.0 and 1.4 s, and the best follows at 1.8 s. With
// none, the best comes at 1.0 s.
constexpr double kFirstStarDelay = 0.6, kStarInterval = 0.4, kPopSeconds = 0.2;
constexpr engine::Vec2 kBestPlace(722, 388);
// The best's row of stars on its tag, in the tag's pixels.
constexpr engine::Vec2 kBestTagRow(118, 24);
constexpr engine::Vec2 kServedPlaceWon(394, 316), kCoinsPlaceWon(616, 316), kServedPlaceLost(480, 316);
// Plaque text, centred in the part of the plaque right of its icon well.
constexpr const char* kPlaqueFont = "fonts/Quicksand-Bold.ttf";
constexpr float kPlaqueFontSize = 24;
constexpr engine::Color4B kPlaqueText{74, 42, 24, 255};  // the art's warm outline brown
constexpr float kPlaqueIconWidth = 46;
// Under the buttons (whose bottoms are at about y 175), the offer to play without the clock
// below it.
constexpr engine::Vec2 kNextStarPlace(480, 140);
constexpr float kNextStarFontSize = 20;
constexpr engine::Vec2 kPlayWithoutClockPlace(480, 70);

engine::Label* addPlaqueText(engine::Sprite* plaque, const std::string& text) {
    engine::Ref<engine::Label> label = engine::Label::createWithTTF(text, kPlaqueFont, kPlaqueFontSize);
    // Without a label from the font, a default-constructed one takes its place, so the calls below
    // and the caller's pointer never meet a null.
    if (!label) label = engine::makeRef<engine::Label>();
    label->setTextColor(kPlaqueText);
    const engine::Size size = plaque->getContentSize();
    // On a plaque 200 wide the text's x is 46 + 154 / 2 = 123, right of the plaque's own middle at
    // 100.
    label->setPosition(kPlaqueIconWidth + (size.width - kPlaqueIconWidth) / 2, size.height / 2);
    plaque->addChild(label);
    // The plaque holds the label as its child, so the plain pointer outlives the local reference.
    return label;
}

// Grows past its size and settles at it: a star or badge arriving.
engine::ActionPtr popIn() {
    // From scale 0 this takes 0.12 s up to 1.3 and 0.08 s back to 1.0, together kPopSeconds.
    return engine::sequence({engine::scaleTo(kPopSeconds * 0.6, 1.3f), engine::scaleTo(kPopSeconds * 0.4, 1.0f)});
}

engine::Ref<engine::MenuItem> pulsingButton(const char* normal, const char* pressed, ResultScreen* screen,
                                            engine::Vec2 position) {
    // The callback keeps a plain pointer to the screen, so the item belongs in that screen's own
    // menu and should not be handed to another one.
    auto item = engine::MenuItem::create(normal, pressed, [screen](engine::MenuItem* s) { screen->btnCallBack(s); });
    item->setPosition(position);
    item->runAction(engine::repeatForever(pulse(1.0f, 0.9f)));
    return item;
}

}  // namespace

bool ResultScreen::initWithTitle(const char* titlePicture, Ending ending) {
    if (!initScreen()) return false;
    controls.showAddBanner();

    const engine::Vec2 centre(visibleSize.width / 2, visibleSize.height / 2);
    backgroundSprite = addSprite(this, "selection/bg.png", centre);
    titleSprite = addSprite(this, titlePicture, centre);

    auto replay = pulsingButton("LastScene/replay.png", "LastScene/replay1.png", this, {337.47318f, 227.64198f});
    auto next = pulsingButton("LastScene/next.png", "LastScene/next1.png", this, {624.3254f, 227.64198f});
    auto home = pulsingButton("LastScene/home.png", "LastScene/home1.png", this, {479.21194f, 227.64198f});
    // The members are set before the loop below, which reads them to fill the menu; btnCallBack
    // later compares the sender with these same pointers.
    replayButton = replay;
    nextButton = next;
    homeButton = home;
    auto menu = engine::Menu::create();
    buttonMenu = menu;
    for (engine::MenuItem* item : {replayButton, nextButton, homeButton})
        menu->addItem(item);
    menu->setPosition(0, 0);
    // Order 10 puts the buttons above the plaques and sockets at 1 and the stars at 2.
    addChild(menu, 10);

    controls.build(this, {{904.8571f, 529.4336f}, 0, SharedControls::ThirdIcon::DeveloperPage, std::nullopt});

    // A result left over from another level number gives null here, and the screen then shows only
    // its title and buttons.
    if (const LevelResult* result = lastLevelResultFor(currentLevel().getLevelNum())) {
        addSummary(*result, ending);
        addNextStarGoal(*result);
        // Comes after the menu is built, because addPlayWithoutClock adds its item to buttonMenu.
        if (ending == Ending::Lost && !relaxed_time::isOn()) addPlayWithoutClock();
    }
    return true;
}

void ResultScreen::addSummary(const LevelResult& result, Ending ending) {
    const bool won = ending == Ending::Won;
    // After a loss this plaque stands alone at the middle, x 480; after a win it moves left to 394
    // to leave room for the coins at 616.
    servedPlaque = addSprite(this, "LastScene/served.png", won ? kServedPlaceWon : kServedPlaceLost, 1);
    servedLabel = addPlaqueText(servedPlaque, "Served " + std::to_string(result.servedCustomers) + " of " +
                                                  std::to_string(result.numOfCustomer));
    if (!won) return;
    coinsPlaque = addSprite(this, "LastScene/coins.png", kCoinsPlaceWon, 1);
    coinsLabel = addPlaqueText(coinsPlaque, std::to_string(result.coins));
    addStars(result);
}

void ResultScreen::addNextStarGoal(const LevelResult& result) {
    const std::string goal = nextStarGoal(result);
    // An empty goal means there is nothing to announce, so neither plaque nor label is made and
    // both members stay null.
    if (goal.empty()) return;
    nextStarPlaque = addSprite(this, "ui/result/goalPlaque.png", kNextStarPlace, 1);
    engine::Ref<engine::Label> label = engine::Label::createWithTTF(goal, kPlaqueFont, kNextStarFontSize);
    if (!label) label = engine::makeRef<engine::Label>();
    label->setTextColor(kPlaqueText);
    const engine::Size size = nextStarPlaque->getContentSize();
    label->setPosition(size.width / 2, size.height / 2);
    nextStarPlaque->addChild(label);
    nextStarLabel = label;
}

// Adds the offer to the menu that already holds the three main buttons. Unlike them it does not
// pulse.
void ResultScreen::addPlayWithoutClock() {
    auto item = engine::MenuItem::create("ui/result/noClock.png", "ui/result/noClock1.png",
                                         [this](engine::MenuItem* s) { btnCallBack(s); });
    item->setPosition(kPlayWithoutClockPlace);
    playWithoutClockButton = item;
    buttonMenu->addItem(item);
}

// Places all three sockets at once and the stars hidden above them, then schedules the reveal. A
// star that was not earned is never revealed, so its socket stays empty: with 2 stars the right
// one does.
void ResultScreen::addStars(const LevelResult& result) {
    starsEarned = result.stars;
    for (int i = 0; i < kMaxStars; ++i) {
        const StarPlace& place = kStarPlaces[i];
        starSockets[static_cast<size_t>(i)] = addSprite(this, place.socket, place.at, 1);
        engine::Sprite* star = addSprite(this, place.star, place.at, 2);
        // Scale 0 is the starting point popIn grows from; without it the star would appear at full
        // size at once.
        star->setScale(0);
        star->setVisible(false);
        starSprites[static_cast<size_t>(i)] = star;
    }
    // Either the badge or the tag is made, never both, and the last step of the sequence tells
    // them apart by which pointer is set. Equalling the old best is not a new one: 2 stars against
    // a best of 2 shows the tag.
    if (result.isNewBest()) {
        newBestBadge = addSprite(this, "LastScene/newBest.png", kBestPlace, 2);
        newBestBadge->setScale(0);
        newBestBadge->setVisible(false);
    } else {
        bestTag = addSprite(this, "LastScene/best.png", kBestPlace, 2);
        // The stored best is used directly as the index, so the pictures need an entry for 0 too:
        // a win without a star and with no earlier best shows that one.
        addSprite(bestTag, kStarRowPictures[result.previousBest], kBestTagRow);
        bestTag->setVisible(false);
    }
    // One step per earned star, then one for the best; the screen's first moments belong to
    // the cross-fade that brings it in.
    std::vector<engine::ActionPtr> steps{engine::delayTime(kFirstStarDelay)};
    for (int i = 0; i < starsEarned; ++i) {
        // The first star has already waited kFirstStarDelay, so only the later ones add the
        // interval.
        if (i > 0) steps.push_back(engine::delayTime(kStarInterval));
        steps.push_back(engine::callFunc([this] { showNextStar(); }));
    }
    steps.push_back(engine::delayTime(kStarInterval));
    steps.push_back(engine::callFunc([this] {
        if (bestTag) bestTag->setVisible(true);
        if (!newBestBadge) return;
        newBestBadge->setVisible(true);
        newBestBadge->runAction(popIn());
        playEffect("sound/sparkle.mp3");
    }));
    runAction(engine::sequence(std::move(steps)));
}

void ResultScreen::showNextStar() {
    // Stops at the number earned, so a surplus call changes nothing. The index is taken before the
    // counter rises, so the first call shows star 0 and leaves starsShown at 1.
    if (starsShown >= starsEarned || starsShown >= kMaxStars) return;
    const size_t i = static_cast<size_t>(starsShown++);
    starSprites[i]->setVisible(true);
    starSprites[i]->runAction(popIn());
    playEffect(kStarSounds[i]);
}

bool ResultScreen::onTouchBegan(engine::Touch* touch) {
    // Only the shared controls get the touch from here, and their answer decides whether this
    // screen claims it.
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
    } else if (sender && sender == playWithoutClockButton) {
        // The button is null when the offer was not made, so the test on sender keeps a null
        // sender from matching it and turning the clock off. The switch is stored before the
        // kitchen is opened.
        relaxed_time::setOn(true);
        next = ScreenId::Kitchen;
    } else {
        // An unknown sender leaves before the click sound and the change of screen.
        return;
    }
    playClick();
    goTo(next, crossFade(0.5));
}

void ResultScreen::describe(engine::StateWriter& w) const {
    // The shared controls report first, then the screen's own members, including those still null
    // because their part was not built.
    controls.describe(w);
    OVL_DESCRIBE(w, backgroundSprite);
    OVL_DESCRIBE(w, titleSprite);
    OVL_DESCRIBE(w, replayButton);
    OVL_DESCRIBE(w, nextButton);
    OVL_DESCRIBE(w, homeButton);
    OVL_DESCRIBE(w, buttonMenu);
    OVL_DESCRIBE(w, servedPlaque);
    OVL_DESCRIBE(w, servedLabel);
    OVL_DESCRIBE(w, coinsPlaque);
    OVL_DESCRIBE(w, coinsLabel);
    OVL_DESCRIBE(w, starSockets);
    OVL_DESCRIBE(w, starSprites);
    OVL_DESCRIBE(w, newBestBadge);
    OVL_DESCRIBE(w, bestTag);
    OVL_DESCRIBE(w, starsEarned);
    OVL_DESCRIBE(w, starsShown);
    OVL_DESCRIBE(w, nextStarPlaque);
    OVL_DESCRIBE(w, nextStarLabel);
    OVL_DESCRIBE(w, playWithoutClockButton);
}

}  // namespace game
