#include "game/levels/GoalCard.h"

#include "engine/action/Action.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/common/Decor.h"
#include "game/levels/StarGoal.h"

namespace game {

namespace {
// Under the top bar, over the customers' heads, clear of every station.
constexpr engine::Vec2 kPlace(480, 512);
constexpr int kZ = 900;
constexpr double kFadeIn = 0.3, kFadeOut = 0.6;
constexpr engine::Color4B kText{74, 42, 24, 255};  // the art's warm outline brown
}  // namespace

engine::Node* showGoalCard(engine::Node& screen, int levelNum, int numOfCustomer) {
    engine::Ref<engine::Sprite> card = spriteFromFile("ui/goal/card.png");
    card->setName("goalCard");
    card->setPosition(kPlace);
    const engine::Size size = card->getContentSize();
    engine::Ref<engine::Label> text =
        engine::Label::createWithTTF(levelGoal(levelNum, numOfCustomer), "fonts/Quicksand-Bold.ttf", 30);
    // Opacity does not cascade: the text fades beside the card, with the same steps.
    const double hold = kGoalCardSeconds - kFadeIn - kFadeOut;
    auto steps = [hold] {
        return engine::sequence({engine::fadeIn(kFadeIn), engine::delayTime(hold), engine::fadeOut(kFadeOut)});
    };
    if (text) {
        text->setTextColor(kText);
        // The card's face is its upper part; its shadow hangs below.
        text->setPosition(size.width / 2, size.height / 2 + 3);
        text->setOpacity(0);
        card->addChild(text);
        text->runAction(steps());
    }
    card->setOpacity(0);
    screen.addChild(card, kZ);
    card->runAction(engine::sequence({steps(), engine::callFuncN([](engine::Node* n) { n->removeFromParent(); })}));
    return card;
}

}  // namespace game
