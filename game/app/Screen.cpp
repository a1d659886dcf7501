/*
 * Gives a screen layer its common start: base initialisation first, then a touch and a key
 * listener that forward to virtual handlers, so a subclass overrides a handler and registers
 * nothing itself.
 */
#include "game/app/Screen.h"

#include "engine/base/Log.h"
#include "engine/runtime/Engine.h"
#include "game/common/SaveNotice.h"
#include "game/host/Host.h"
#include "game/kitchen/TapToMoveOption.h"

namespace game {

bool Screen::initScreen() {
    if (!engine::Layer::init()) return false;
    visibleSize = engine::Engine::get().getVisibleSize();

    // The lambdas hold a bare this, so the listeners must not call them once the layer is gone.
    auto touch = engine::TouchListener::create();
    touch->onTouchBegan = [this](engine::Touch* t) { return onTouchBegan(t); };
    touch->onTouchMoved = [this](engine::Touch* t) { onTouchMoved(t); };
    touch->onTouchEnded = [this](engine::Touch* t) { onTouchEnded(t); };
    touch->onTouchCancelled = [this](engine::Touch* t) { onTouchCancelled(t); };
    addTouchListener(touch);

    auto keys = engine::KeyListener::create();
    keys->onKeyReleased = [this](engine::KeyCode k) { onKeyReleased(k); };
    addKeyListener(keys);
    tap_to_move::addToggleKey(*this);
    save_notice::watchFrom(*this);
    return true;
}

// Claims by default, because an unclaimed touch would bring no moves, end or cancel.
bool Screen::onTouchBegan(engine::Touch*) {
    return true;
}
void Screen::onTouchMoved(engine::Touch*) {}
void Screen::onTouchEnded(engine::Touch*) {}
void Screen::onTouchCancelled(engine::Touch*) {}
void Screen::onKeyReleased(engine::KeyCode key) {
    // Escape shares Back's value in KeyCode, so it opens the dialogue too.
    if (key == engine::KeyCode::Back) Host::get().showExitDialogue();
    engine::log("You pressed back button");
}

}  // namespace game
