#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/resource/Assets.h"
#include "engine/runtime/Touch.h"
#include "engine/runtime/View.h"
#include "engine/scene/Scene.h"

namespace engine {

class AudioService;
class KeyValueStore;
class Renderer;
class Transition;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// The engine object: running scene, scene replacement and transitions, pause, the frame
// loop and the services. One thread; time is passed in, never read from a clock.
//
// A frame: the platform hands over the input that arrived (handleTouch / handleKey),
// then frame(dt) runs due timers, steps actions, applies a pending scene change, and
// the platform draws (draw). Paused: timers and actions are frozen, dispatch and drawing
// go on. Animation stopped (background): frame() does nothing.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine created most recently (there is one per process in the game).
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
    // Transition is run, any other scene replaces the running one at once.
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
    void draw(Renderer& renderer);
    double time() const { return time_; }
    uint64_t frameCount() const { return frames_; }

    // --- input (design coordinates)
    // A second finger while one is down is ignored, so no held item is ever orphaned.
    // Touches are held back while a transition runs.
    void handleTouch(TouchPhase phase, int touchId, Vec2 designPoint);
    void handleKeyReleased(KeyCode key);
    void handleKeyPressed(KeyCode key);
    bool isTouchDown() const { return activeTouchId_ >= 0; }

    // --- services (not owned; the platform installs them before the first scene)
    AudioService& audio();
    void setAudio(AudioService* audio) { audio_ = audio; }
    KeyValueStore& store();
    void setStore(KeyValueStore* store) { store_ = store; }
    Assets& assets() { return assets_; }

    // Wall-clock seconds (injectable: headless runs advance it with game time).
    long wallClockSeconds() const;
    void setWallClock(std::function<long()> clock) { wallClock_ = std::move(clock); }

private:
    void applyPendingScene();
    void stepTree(Node* root, double dt);
    void dispatchTouchPhase(TouchPhase phase, Touch& touch);

    std::unique_ptr<View> view_;
    double animationInterval_ = 1.0 / 60;
    Ref<Scene> root_;         // running scene or transition
    Ref<Scene> pending_;
    bool paused_ = false;
    bool animating_ = true;
    double time_ = 0;
    uint64_t frames_ = 0;
    int activeTouchId_ = -1;
    Touch touch_;
    struct ClaimedListener;
    std::vector<std::pair<Ref<Node>, Ref<TouchListener>>> claimed_;
    AudioService* audio_ = nullptr;
    KeyValueStore* store_ = nullptr;
    Assets assets_;
    std::function<long()> wallClock_;
};

}  // namespace engine
