#pragma once

#include "engine/scene/Factory.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"

namespace game {

// The common start of every screen: the layer's own initialisation, the visible size, a
// one-by-one touch listener bound to the screen's four touch handlers (scene-graph
// priority on the layer) and back-key events bound to onKeyReleased.
//
// A screen X writes:
//   static engine::Ref<engine::Scene> createScene() { return createSceneWith<X>(); }
//   static engine::Ref<X> create() { return createScreen<X>(); }
//   bool init() override { if (!initScreen()) return false; ...; return true; }
class Screen : public engine::Layer {
public:
    virtual bool onTouchBegan(engine::Touch* touch);
    virtual void onTouchMoved(engine::Touch* touch);
    virtual void onTouchEnded(engine::Touch* touch);
    virtual void onTouchCancelled(engine::Touch* touch);
    // The same on every screen: the back key asks the host for the exit dialog, and any
    // released key logs "You pressed back button".
    virtual void onKeyReleased(engine::KeyCode key);
    // The application is going to the background (the window lost the focus): a screen
    // with a game in progress pauses it here.
    virtual void onEnterBackground() {}
    // The player has paused the game on this screen.
    virtual bool isPlayPaused() const { return false; }
    // The screen shows its own pause picture, so the platform adds no banner of its own.
    virtual bool showsOwnPause() const { return false; }

    engine::Size visibleSize;

protected:
    // Returns false only when the layer's own initialisation fails.
    bool initScreen();
};

// The engine's screen factories under the names the screens use: new T, init(), null (the
// half-made object destroyed) when init fails; a scene holding one T at z 0, empty (and
// the failure logged) when T cannot be made.
template <class T>
engine::Ref<T> createScreen() {
    return engine::createLayer<T>();
}
using engine::createSceneWith;

}  // namespace game
