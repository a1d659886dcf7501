#include "game/common/SaveNotice.h"

#include "engine/action/Action.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "game/common/Decor.h"

namespace game::save_notice {

namespace {

using SaveState = engine::KeyValueStore::SaveState;

constexpr float kCheckInterval = 0.25f;
constexpr double kShownSeconds = 3.5, kFadeSeconds = 0.5;

// Shared by every screen: the notice is about the store, not about one screen.
struct Watch {
    double unsavedFor = 0;
    bool warned = false;  // the player was told that progress is not being saved
};

Watch& watch() {
    static Watch w;
    return w;
}

void show(engine::Node& screen, const char* text) {
    if (engine::Node* old = screen.getChildByName(kNodeName)) old->removeFromParent();
    engine::Ref<engine::Sprite> plaque = spriteFromFile("ui/tap to move/plaque.png");
    plaque->setName(kNodeName);
    // High in the middle, clear of the touch targets, under nothing a screen draws.
    plaque->setPosition(480, 596);
    const engine::Size size = plaque->getContentSize();
    engine::Ref<engine::Label> label = engine::Label::createWithTTF(
        text, "fonts/arial.ttf", 21, engine::Size(), engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    if (label) {
        label->setPosition(size.width / 2, size.height / 2);
        plaque->addChild(label);
        label->runAction(engine::sequence({engine::delayTime(kShownSeconds), engine::fadeOut(kFadeSeconds)}));
    }
    screen.addChild(plaque, 1001);
    plaque->runAction(engine::sequence({engine::delayTime(kShownSeconds), engine::fadeOut(kFadeSeconds),
                                        engine::callFuncN([](engine::Node* n) { n->removeFromParent(); })}));
}

void check(engine::Node& screen, double dt) {
    auto& engine = engine::Engine::get();
    // During a fade both screens run: only the arriving one speaks.
    if (engine.getRunningScene() != screen.getScene()) return;
    Watch& w = watch();
    const SaveState state = engine.store().saveState();
    if (state == SaveState::Saved) {
        w.unsavedFor = 0;
        if (w.warned) show(screen, kSavedText);
        w.warned = false;
        return;
    }
    w.unsavedFor += dt;
    if (!w.warned && (state == SaveState::NotSaved || w.unsavedFor >= kPendingSeconds)) {
        show(screen, kNotSavingText);
        w.warned = true;
    }
}

}  // namespace

void watchFrom(engine::Node& screen) {
    engine::Node* target = &screen;
    screen.schedule([target](float dt) { check(*target, dt); }, kCheckInterval, "saveNotice");
}

void reset() {
    watch() = Watch{};
}

}  // namespace game::save_notice
