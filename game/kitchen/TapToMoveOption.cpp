#include "game/kitchen/TapToMoveOption.h"

#include "engine/action/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Touch.h"
#include "game/common/Decor.h"
#include "game/common/StoredSwitch.h"

namespace game::tap_to_move {

namespace {

constexpr const char* kMessageName = "tapToMoveMessage";
constexpr int kMessageZ = 3000;

}  // namespace

bool isOn() {
    return isSwitchOn(kStoreKey);
}

void setOn(bool on) {
    setSwitch(kStoreKey, on);
}

void toggle(engine::Node& screen) {
    const bool on = !isOn();
    setOn(on);
    engine::log("tap to move %s", on ? "on" : "off");

    // Beside the screen in its scene when it has one, so that the message also shows and
    // fades over a paused (frozen) level. A second press while the message shows replaces
    // it instead of stacking plaques.
    engine::Node& holder = screen.getParent() ? *screen.getParent() : screen;
    if (engine::Node* old = holder.getChildByName(kMessageName)) old->removeFromParent();
    engine::Ref<engine::Sprite> plaque = spriteFromFile("ui/tap to move/plaque.png");
    plaque->setName(kMessageName);
    plaque->setPosition(480, 320);
    const engine::Size size = plaque->getContentSize();
    engine::Ref<engine::Label> text =
        engine::Label::createWithTTF(on ? "Tap to move: on" : "Tap to move: off", "fonts/Quicksand-Bold.ttf", 26,
                                     engine::Size(), engine::TextHAlignment::Center, engine::TextVAlignment::Center);
    if (text) {
        // The buttons' font in the outline's brown, centred on the plaque's face (its
        // shadow takes the lowest rows).
        text->setTextColor({74, 42, 24, 255});
        text->setPosition(size.width / 2, size.height / 2 + 3);
        plaque->addChild(text);
    }
    // Above everything a screen draws, the settings drop-down and a pause panel included.
    holder.addChild(plaque, kMessageZ);
    // Opacity does not cascade, so the text fades on its own beside the plaque.
    const double shown = 1.2, fade = 0.4;
    if (text) text->runAction(engine::sequence({engine::delayTime(shown), engine::fadeOut(fade)}));
    plaque->runAction(engine::sequence({engine::delayTime(shown), engine::fadeOut(fade),
                                        engine::callFuncN([](engine::Node* n) { n->removeFromParent(); })}));
}

void addToggleKey(engine::Node& screen) {
    auto keys = engine::KeyListener::create();
    engine::Node* target = &screen;
    // The listener keeps a plain pointer to the screen, so it must not be called after the screen
    // is gone. Acting on release gives one flip per press, however long the key is held.
    keys->onKeyReleased = [target](engine::KeyCode key) {
        if (key == engine::KeyCode::T) toggle(*target);
    };
    screen.addKeyListener(keys);
}

}  // namespace game::tap_to_move
