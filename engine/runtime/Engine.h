#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/resource/Assets.h"
#include "engine/runtime/View.h"
#include "engine/scene/NodeContext.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"

namespace engine {

class AudioService;
class KeyValueStore;
class Renderer;
class Transition;

// The engine object: running scene, scene replacement and transitions, pause, the frame
// loop and the services. One thread; time is passed in, never read from a clock. While it
// is the newest engine it is the installed node context (the assets and visible area that
// nodes use).
//
// A frame: the platform hands over the input that arrived (handleTouch / handleKey),
// then frame(dt) runs update hooks and due timers, steps actions, applies a pending scene
// change, and the platform draws (draw). Paused: timers, actions and transitions are
// frozen, dispatch and drawing go on. Animation stopped (background): frame() does nothing.
//
// Scene change: the new scene enters (onEnter) before the old one exits (onExit, its
// actions and timers stopped) and is released; with a Transition the old scene exits when
// the transition ends. Objects released during a frame are deleted at its end.
class Engine : public NodeContext {
public:
    Engine();
    ~Engine() override;
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine created most recently that still exists (there is one per process in the
    // game). Aborts with a message when there is none.
    static Engine& get();
    static bool exists();

    // --- view
    View* getView() { return view_.get(); }
    void setView(std::unique_ptr<View> view) { view_ = std::move(view); }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }

    // --- scenes
    void runWithScene(Scene* scene);
    // Takes effect at the scene-change stage of the current (or next) frame; a
    // Transition is run, any other scene replaces the running one at once. Asked for while
    // a transition runs, it waits until that transition has finished (the newest request
    // wins).
    void replaceScene(Scene* scene);
    // The running scene; while a transition runs, the incoming scene.
    Scene* getRunningScene() const;
    Transition* getActiveTransition() const;
    // Root actually drawn (the transition while one runs).
    Scene* getRootScene() const { return root_.get(); }

    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return animating_; }

    // --- frame
    void frame(double dt);
    // Draws the running scene (or the transition): brackets the frame with
    // renderer.beginFrame(black) and renderer.endFrame().
    void draw(Renderer& renderer);
    double time() const { return time_; }
    uint64_t frameCount() const { return frames_; }

    // --- input (design coordinates)
    // A second finger while one is down is ignored, so no held item is ever orphaned.
    // Touches are held back while a transition runs.
    void handleTouch(TouchPhase phase, int touchId, Vec2 designPoint);
    void handleKeyReleased(KeyCode key);
    void handleKeyPressed(KeyCode key);
    bool isTouchDown() const { return touchDown_; }

    // --- services (not owned; the platform installs them before the first scene)
    AudioService& audio();
    void setAudio(AudioService* audio) { audio_ = audio; }
    KeyValueStore& store();
    void setStore(KeyValueStore* store) { store_ = store; }
    Assets& assets() override { return assets_; }
    // The node context: scenes, layers and menus cover the visible area.
    Size visibleSize() const override { return getVisibleSize(); }
    Vec2 visibleOrigin() const override { return getVisibleOrigin(); }

    // Wall-clock seconds (injectable: headless runs advance it with game time). 64 bits on
    // every target: wasm32 and 32-bit Android have a 32-bit `long`.
    int64_t wallClockSeconds() const;
    void setWallClock(std::function<int64_t()> clock) { wallClock_ = std::move(clock); }

private:
    void applyPendingScene(double dt);
    void beginTransition(Transition* transition);
    void finishTransition();
    void retireScene(Scene* scene);
    void collectActive(Node* node);
    void dispatchBegan();
    void dispatchTouchPhase(TouchPhase phase, Touch& touch);
    void dispatchKey(KeyCode key, bool released);
    void deliverHeldKeys();

    std::unique_ptr<View> view_;
    double animationInterval_ = 1.0 / 60;
    Ref<Scene> root_;  // running scene or transition
    Ref<Scene> pending_;
    Transition* transition_ = nullptr;  // root_ while a transition runs
    bool paused_ = false;
    bool animating_ = true;
    bool sceneRetired_ = false;  // since the last frame's end
    double time_ = 0;
    uint64_t frames_ = 0;
    int activeTouchId_ = -1;
    bool touchDown_ = false;
    Touch touch_;
    std::vector<std::pair<Ref<Node>, Ref<TouchListener>>> claimed_;
    // Scratch lists reused every frame and every touch, so neither allocates once warm.
    // The frame's nodes with update hooks, timers and actions, gathered before any runs.
    std::vector<Ref<Node>> updating_, timed_, acting_;
    std::vector<std::pair<Ref<Node>, Ref<TouchListener>>> touchTargets_;
    std::vector<std::pair<Ref<Node>, Ref<KeyListener>>> keyTargets_;
    // Keys that came during a transition, for the scene it brings (pressed or released).
    static constexpr size_t kMaxHeldKeys = 16;
    std::vector<std::pair<KeyCode, bool>> heldKeys_;
    AudioService* audio_ = nullptr;
    KeyValueStore* store_ = nullptr;
    // Silent audio and an in-memory store until the platform installs the real ones.
    std::unique_ptr<AudioService> fallbackAudio_;
    std::unique_ptr<KeyValueStore> fallbackStore_;
    Assets assets_;
    std::function<int64_t()> wallClock_;
};

}  // namespace engine
