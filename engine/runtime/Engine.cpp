#include "engine/runtime/Engine.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/action/ActionRunner.h"
#include "engine/base/Log.h"
#include "engine/base/ReleasePool.h"
#include "engine/platform/AudioService.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/MemoryStore.h"
#include "engine/platform/Renderer.h"
#include "engine/platform/SilentAudio.h"
#include "engine/runtime/Scheduler.h"
#include "engine/runtime/Transition.h"
#include "engine/scene/NodeRuntime.h"

namespace engine {

namespace {

// Live engines, oldest first: get() answers the newest, and destroying it hands over to
// the one made before it.
std::vector<Engine*>& liveEngines() {
    static std::vector<Engine*> engines;
    return engines;
}

}  // namespace

Engine::Engine() {
    liveEngines().push_back(this);
    NodeContext::install(this);
}

Engine::~Engine() {
    claimed_.clear();
    pending_.reset();
    if (transition_) finishTransition();
    if (root_) {
        const Ref<Scene> root = std::move(root_);
        retireScene(root);
    }
    ReleasePool::drain();
    std::erase(liveEngines(), this);
    NodeContext::install(liveEngines().empty() ? nullptr : liveEngines().back());
}

Engine& Engine::get() {
    if (liveEngines().empty()) {
        std::fprintf(stderr, "engine::Engine::get(): no engine exists; create an Engine before using the engine\n");
        std::abort();
    }
    return *liveEngines().back();
}

bool Engine::exists() {
    return !liveEngines().empty();
}

Size Engine::getVisibleSize() const {
    return view_ ? view_->getVisibleSize() : View::defaultDesignSize();
}

Vec2 Engine::getVisibleOrigin() const {
    return view_ ? view_->getVisibleOrigin() : Vec2(0, 0);
}

// --- scenes

void Engine::runWithScene(Scene* scene) {
    if (!scene) {
        log("runWithScene: null scene ignored");
        return;
    }
    if (root_ || pending_) {
        replaceScene(scene);
        return;
    }
    if (auto* transition = dynamic_cast<Transition*>(scene)) {
        beginTransition(transition);
        return;
    }
    root_ = scene;
    scene->enterTree();
}

void Engine::replaceScene(Scene* scene) {
    if (!scene) {
        log("replaceScene: null scene ignored");
        return;
    }
    pending_ = scene;
}

Scene* Engine::getRunningScene() const {
    return transition_ ? transition_->incoming() : root_.get();
}

Transition* Engine::getActiveTransition() const {
    return transition_;
}

void Engine::pause() {
    paused_ = true;
}
void Engine::resume() {
    paused_ = false;
}
void Engine::stopAnimation() {
    animating_ = false;
}
void Engine::startAnimation() {
    animating_ = true;
}

void Engine::retireScene(Scene* scene) {
    const Ref<Scene> keep(scene);
    if (scene->running_) scene->exitTree();
    scene->cleanupSubtree();
    ReleasePool::add(scene);
    sceneRetired_ = true;
}

void Engine::beginTransition(Transition* transition) {
    Scene* incoming = transition->incoming();
    if (!incoming) {
        log("replaceScene: transition without an incoming scene ignored");
        return;
    }
    const Ref<Transition> keep(transition);
    const Ref<Scene> outgoing = root_;
    // A touch that began on the old scene goes nowhere from now on.
    claimed_.clear();
    transition->begin(outgoing);
    root_ = transition;
    transition_ = transition;
    if (!incoming->running_) incoming->enterTree();
    if (transition->advance(0)) finishTransition();
}

void Engine::finishTransition() {
    const Ref<Transition> transition(transition_);
    transition_ = nullptr;
    root_ = transition->incoming();
    if (Scene* outgoing = transition->outgoing(); outgoing && outgoing != root_.get()) retireScene(outgoing);
    ReleasePool::add(transition);
}

void Engine::applyPendingScene(double dt) {
    if (transition_ && !paused_ && transition_->advance(dt)) {
        finishTransition();
        deliverHeldKeys();
    }
    // A change asked for during a transition waits until that one has finished, so that
    // every change is seen with its own transition (a loading screen that is done on its
    // first tick must not cut the cross-fade into it to one frame).
    if (!pending_ || transition_) return;
    const Ref<Scene> next = std::move(pending_);
    if (next == getRunningScene()) return;
    if (auto* transition = dynamic_cast<Transition*>(next.get())) {
        beginTransition(transition);
        return;
    }
    const Ref<Scene> old = root_;
    claimed_.clear();
    root_ = next;
    next->enterTree();
    if (old) retireScene(old);
}

// --- frame

void Engine::collectActive(Node* node) {
    if (!node || node->frozen_) return;
    if (node->mayHaveWork_) {
        const Node::RuntimeState& rs = node->runtime();
        if (rs.updateScheduled) updating_.emplace_back(node);
        if (!rs.timers.empty()) timed_.emplace_back(node);
        if (!rs.actions.empty()) acting_.emplace_back(node);
        node->mayHaveWork_ = rs.hasWork();
    }
    for (const auto& child : node->children_)
        collectActive(child);
}

void Engine::frame(double dt) {
    if (!animating_) return;
    ++frames_;
    time_ += dt;
    advanceFrameEpoch();
    const uint64_t epoch = currentFrameEpoch();
    if (!paused_ && root_) {
        // Gathered once, before anything runs: work added during the frame starts with the
        // next one anyway, and nodes that leave the tree meanwhile are skipped.
        if (transition_) {
            collectActive(transition_->outgoing());
            collectActive(transition_->incoming());
        } else {
            collectActive(root_);
        }
        for (const auto& node : updating_) {
            if (node->isRunning()) runNodeUpdate(*node, static_cast<float>(dt), epoch);
        }
        for (const auto& node : timed_) {
            if (node->isRunning()) runNodeTimers(*node, dt, epoch);
        }
        for (const auto& node : acting_) {
            if (node->isRunning()) stepNodeActions(*node, dt, epoch);
        }
        updating_.clear();
        timed_.clear();
        acting_.clear();
    }
    applyPendingScene(dt);
    ReleasePool::drain();
    // A save that failed (file locked, disk full) lands on a later frame; a retry never
    // waits long.
    if (store_) store_->flush();
    // A screen that is gone no longer holds its pictures; those the next one did not ask
    // for are freed (the tutorial's full-screen pages alone are 15 MB).
    if (sceneRetired_) {
        sceneRetired_ = false;
        assets_.releaseUnusedTextures();
    }
}

void Engine::draw(Renderer& renderer) {
    renderer.beginFrame(Color4B{0, 0, 0, 255});
    if (transition_) {
        transition_->drawTransition(renderer);
    } else if (root_) {
        root_->visit(renderer, AffineTransform::identity(), 1.0f);
    }
    renderer.endFrame();
}

// --- input

namespace {

// Appends in drawing order: negative-z children, the node, the rest.
void collectTouchTargets(Node* node, std::vector<std::pair<Ref<Node>, Ref<TouchListener>>>& out) {
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        collectTouchTargets(children[i], out);
    // Reversed here so that, offered back to front, a node's listeners come in the order added.
    const auto& listeners = node->touchListeners();
    for (auto it = listeners.rbegin(); it != listeners.rend(); ++it)
        out.emplace_back(node, *it);
    for (; i < children.size(); ++i)
        collectTouchTargets(children[i], out);
}

void collectKeyTargets(Node* node, std::vector<std::pair<Ref<Node>, Ref<KeyListener>>>& out) {
    for (const auto& listener : node->keyListeners())
        out.emplace_back(node, listener);
    for (const auto& child : node->getChildren())
        collectKeyTargets(child, out);
}

}  // namespace

void Engine::handleTouch(TouchPhase phase, int touchId, Vec2 designPoint) {
    if (phase == TouchPhase::Began) {
        if (touchDown_) return;  // one finger at a time
        touchDown_ = true;
        activeTouchId_ = touchId;
        touch_ = Touch{};
        touch_.id = touchId;
        touch_.location = touch_.previousLocation = touch_.startLocation = designPoint;
        claimed_.clear();
        // Held back during a transition: the finger is tracked, its phases go nowhere.
        if (!transition_ && root_) dispatchBegan();
        return;
    }
    if (!touchDown_ || touchId != activeTouchId_) return;
    touch_.previousLocation = touch_.location;
    touch_.location = designPoint;
    if (!transition_) dispatchTouchPhase(phase, touch_);
    if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) {
        touchDown_ = false;
        activeTouchId_ = -1;
        claimed_.clear();
    }
}

void Engine::dispatchBegan() {
    touchTargets_.clear();
    collectTouchTargets(root_, touchTargets_);
    // Topmost first: the reverse of drawing order.
    for (std::size_t i = touchTargets_.size(); i-- > 0;) {
        const auto& [node, listener] = touchTargets_[i];
        if (!node->isRunning() || !listener->enabled || !listener->onTouchBegan) continue;
        if (!listener->onTouchBegan(&touch_)) continue;
        claimed_.emplace_back(node, listener);
        if (listener->swallowTouches) break;
    }
    touchTargets_.clear();
}

void Engine::dispatchTouchPhase(TouchPhase phase, Touch& touch) {
    if (claimed_.empty()) return;
    // A copy: a handler may start a scene change, which clears the claims.
    touchTargets_.assign(claimed_.begin(), claimed_.end());
    for (const auto& [node, listener] : touchTargets_) {
        if (!node->isRunning() || !listener->enabled) continue;
        switch (phase) {
            case TouchPhase::Moved:
                if (listener->onTouchMoved) listener->onTouchMoved(&touch);
                break;
            case TouchPhase::Ended:
                if (listener->onTouchEnded) listener->onTouchEnded(&touch);
                break;
            case TouchPhase::Cancelled:
                if (listener->onTouchCancelled) listener->onTouchCancelled(&touch);
                break;
            case TouchPhase::Began:
                break;
        }
    }
    touchTargets_.clear();
}

void Engine::handleKeyReleased(KeyCode key) {
    dispatchKey(key, true);
}

void Engine::handleKeyPressed(KeyCode key) {
    dispatchKey(key, false);
}

void Engine::dispatchKey(KeyCode key, bool released) {
    if (transition_) {
        // A key pressed while one screen fades into the next was meant for the arriving
        // one (an option key must not be lost): it gets it when the fade ends.
        if (heldKeys_.size() < kMaxHeldKeys) heldKeys_.emplace_back(key, released);
        return;
    }
    if (!root_) return;
    keyTargets_.clear();
    collectKeyTargets(root_, keyTargets_);
    // Moved out first: a handler may press another key in turn (nothing else reuses it).
    std::vector<std::pair<Ref<Node>, Ref<KeyListener>>> targets;
    targets.swap(keyTargets_);
    for (const auto& [node, listener] : targets) {
        if (!node->isRunning()) continue;
        const auto& handler = released ? listener->onKeyReleased : listener->onKeyPressed;
        if (handler) handler(key);
    }
    targets.clear();
    keyTargets_.swap(targets);
}

void Engine::deliverHeldKeys() {
    std::vector<std::pair<KeyCode, bool>> keys;
    keys.swap(heldKeys_);
    for (const auto& [key, released] : keys) {
        // A key may start the next transition: the rest wait for that one's end.
        if (transition_) {
            heldKeys_.emplace_back(key, released);
            continue;
        }
        dispatchKey(key, released);
    }
}

// --- services

AudioService& Engine::audio() {
    if (audio_) return *audio_;
    if (!fallbackAudio_) fallbackAudio_ = std::make_unique<SilentAudio>();
    return *fallbackAudio_;
}

KeyValueStore& Engine::store() {
    if (store_) return *store_;
    if (!fallbackStore_) fallbackStore_ = std::make_unique<MemoryStore>();
    return *fallbackStore_;
}

int64_t Engine::wallClockSeconds() const {
    return wallClock_ ? wallClock_() : static_cast<int64_t>(std::time(nullptr));
}

}  // namespace engine
