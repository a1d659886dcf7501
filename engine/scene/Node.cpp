/*
 * Keeps a tree of nodes, their transforms and their pending work, and draws the tree. Transform
 * setters only flag the local matrix; it is rebuilt when next read, and world transforms and
 * visit() combine local matrices from the root down. addChild and removeChild keep parent
 * pointers, drawing order and the running flag in step, calling the enter and exit hooks along the
 * way. Actions and timers go into the node's RuntimeState stamped with the current frame epoch,
 * and stopping one marks its entry first and erases it once no frame walk is using the lists.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/base/ReleasePool.h"
#include "engine/scene/NodeRuntime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"

namespace engine {

namespace {

uint64_t g_nextNodeId = 1;
uint64_t g_frameEpoch = 0;

// Sine and cosine of a clockwise rotation, exact at multiples of 90 degrees so that
// unrotated and half-turned pictures stay exactly axis-aligned.
void rotationSinCos(float degrees, float& s, float& c) {
    // fmod keeps the sign of its input, so negative angles are lifted into 0..360 before the exact
    // cases are tested: -90 becomes 270 and gives s = -1, c = 0, while 450 becomes 90.
    double d = std::fmod(static_cast<double>(degrees), 360.0);
    if (d < 0) d += 360.0;
    if (d == 0) {
        s = 0, c = 1;
    } else if (d == 90) {
        s = 1, c = 0;
    } else if (d == 180) {
        s = 0, c = -1;
    } else if (d == 270) {
        s = -1, c = 0;
    } else {
        const double r = d * std::numbers::pi / 180.0;
        s = static_cast<float>(std::sin(r));
        c = static_cast<float>(std::cos(r));
    }
}

float tanDegrees(float degrees) {
    return degrees == 0 ? 0.0f : static_cast<float>(std::tan(static_cast<double>(degrees) * std::numbers::pi / 180.0));
}

}  // namespace

uint64_t currentFrameEpoch() {
    return g_frameEpoch;
}
void advanceFrameEpoch() {
    ++g_frameEpoch;
}

Ref<Node> Node::create() {
    return autorelease(Ref<Node>(new Node()));
}

// The runtime state is allocated for every node, even one that never gets an action or timer, so
// the methods below dereference it without a null test.
Node::Node() : id_(g_nextNodeId++), runtimeState_(std::make_unique<RuntimeState>()) {}

Node::~Node() {
    // Actions keep a plain pointer to their target; make sure none steps after this.
    for (auto& running : runtimeState_->actions)
        running.action->stop();
    // A child held by another Ref outlives its parent; clearing the pointer keeps its later walks
    // up the tree from reaching freed memory.
    for (auto& child : children_)
        child->parent_ = nullptr;
}

// --- transform

void Node::markTransformDirty() {
    // Descendants need no flag, because world transforms are not cached but rebuilt from the
    // parent chain. The flag is set before the hook so that an override reading the transform gets
    // the new one.
    transformDirty_ = true;
    transformChanged();
}

void Node::setPosition(Vec2 p) {
    position_ = p;
    markTransformDirty();
}

void Node::setAnchorPoint(Vec2 a) {
    anchor_ = a;
    markTransformDirty();
}

void Node::setContentSize(Size s) {
    contentSize_ = s;
    markTransformDirty();
}

void Node::setScale(float s) {
    // getScale() reports the x factor alone, so it describes both axes only while they are equal,
    // as they are after this call.
    scaleX_ = scaleY_ = s;
    markTransformDirty();
}

void Node::setScaleX(float s) {
    scaleX_ = s;
    markTransformDirty();
}

void Node::setScaleY(float s) {
    scaleY_ = s;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setSkewX(float degrees) {
    skewX_ = degrees;
    markTransformDirty();
}

void Node::setSkewY(float degrees) {
    skewY_ = degrees;
    markTransformDirty();
}

AffineTransform Node::getNodeToParentTransform() const {
    if (!transformDirty_) return localTransform_;
    float s, c;
    rotationSinCos(rotation_, s, c);
    const float kx = tanDegrees(skewX_), ky = tanDegrees(skewY_);
    // Rotation (clockwise, y up) [[c, s], [-s, c]] times shear [[1, kx], [ky, 1]] times scale.
    const float m00 = (c + s * ky) * scaleX_;
    const float m01 = (c * kx + s) * scaleY_;
    const float m10 = (c * ky - s) * scaleX_;
    const float m11 = (c - s * kx) * scaleY_;
    const float ax = anchor_.x * contentSize_.width, ay = anchor_.y * contentSize_.height;
    // The matrix is stored column by column, then the translation. The translation subtracts the
    // transformed anchor offset so that the anchor lands on the position: size 100 x 50, anchor
    // (0.5, 0.5) and position (10, 20) without rotation give (-40, -5). With a rotation of 90, m01
    // is 1 and m10 is -1, so a vector pointing right ends up pointing down.
    localTransform_ = {m00, m10, m01, m11, position_.x - (m00 * ax + m01 * ay), position_.y - (m10 * ax + m11 * ay)};
    transformDirty_ = false;
    return localTransform_;
}

AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    // Ancestor matrices go on the left, so the node's own transform is applied first and the
    // root's last. The cost grows with the depth of the node.
    for (const Node* p = parent_; p; p = p->parent_)
        t = p->getNodeToParentTransform().concat(t);
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverted();
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

Rect Node::getBoundingBox() const {
    // Covers this node's own content size only; children that reach outside it are not counted.
    return getNodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- tree

void Node::addChild(Node* child) {
    // Passes the child's present z, so a z-order set before adding is kept.
    if (child) addChild(child, child->localZ_);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child) child->tag_ = tag;
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        log("addChild: null child ignored (a create call probably failed and was reported above)");
        return;
    }
    if (child->parent_) {
        log("addChild: node %llu already has a parent; remove it from there first",
            static_cast<unsigned long long>(child->id_));
        return;
    }
    // A loop in the parent chain would keep the upward walks, such as getScene(), from ever
    // ending.
    if (child == this || child->isAncestorOf(this)) {
        log("addChild: node %llu cannot be added below itself", static_cast<unsigned long long>(child->id_));
        return;
    }
    child->localZ_ = localZOrder;
    // std::sort is not stable, so this growing number is what keeps children of equal z in the
    // order they were added.
    child->arrival_ = nextArrival_++;
    child->parent_ = this;
    // Arrivals only grow, so appending keeps the order unless the new z is smaller.
    if (!children_.empty() && !childrenDirty_ && localZOrder < children_.back()->localZ_) childrenDirty_ = true;
    children_.emplace_back(child);
    // Entering comes last so that onEnter finds the child fully attached. Below a node that is not
    // running, the child waits until enterTree() reaches it.
    if (running_) child->enterTree();
}

bool Node::isAncestorOf(const Node* node) const {
    // The walk starts at the parent, so a node is not its own ancestor; addChild tests that case
    // separately.
    for (const Node* p = node ? node->parent_ : nullptr; p; p = p->parent_) {
        if (p == this) return true;
    }
    return false;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    // Keeps the child alive through the exit hooks and the erase below, which may drop the last
    // other reference.
    Ref<Node> keep(child);
    ReleasePool::add(child);
    // The exit hooks run while the child is still linked, so onExit can still reach its parent and
    // scene.
    if (child->running_) child->exitTree();
    if (cleanup) child->cleanupSubtree();
    // onExit hooks may have changed the tree: find the child again.
    auto it =
        std::find_if(children_.begin(), children_.end(), [child](const Ref<Node>& c) { return c.get() == child; });
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
}

void Node::removeFromParent() {
    if (parent_) parent_->removeChild(this, true);
}

void Node::removeFromParentAndKeepRunning() {
    if (parent_) parent_->removeChild(this, false);
}

void Node::removeAllChildren() {
    // Iterates over a copy because removeChild erases from children_. Children that a hook adds
    // meanwhile are not in the copy and stay.
    const std::vector<Ref<Node>> children = children_;
    for (const auto& child : children)
        removeChild(child, true);
}

const std::vector<Ref<Node>>& Node::getChildren() const {
    // Sorting waits until the order is needed, so many z changes cost one sort. The returned
    // reference is the live list: a caller that adds or removes children while looping must copy
    // it first.
    sortChildrenIfNeeded();
    return children_;
}

Node* Node::getChildByName(const std::string& name) const {
    // Looks at direct children only; if several share the name, the first in drawing order wins.
    for (const auto& child : getChildren()) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    // Tags start at -1, so a search for -1 finds the first child whose tag was left unset.
    for (const auto& child : getChildren()) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    // Without this return, setting the same z again would move the node behind its equals.
    if (z == localZ_) return;
    localZ_ = z;
    if (parent_) {
        // With three siblings at z 0, moving the first to 1 and back to 0 leaves it last, because
        // it takes a new arrival number on both changes.
        arrival_ = parent_->nextArrival_++;
        parent_->childrenDirty_ = true;
    }
}

void Node::sortChildrenIfNeeded() const {
    if (!childrenDirty_) return;
    std::sort(children_.begin(), children_.end(), [](const Ref<Node>& a, const Ref<Node>& b) {
        return a->localZ_ != b->localZ_ ? a->localZ_ < b->localZ_ : a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent_)
        root = root->parent_;
    // The cast yields null when the topmost node is not a Scene. The result says nothing about
    // whether that scene is running.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::enterTree() {
    // Set before the hook so that a child added inside onEnter enters at once through addChild.
    running_ = true;
    onEnter();
    if (children_.empty()) return;
    // A copy: an onEnter hook may add or remove children. Children added meanwhile have
    // already entered through addChild.
    const std::vector<Ref<Node>> children = children_;
    for (const auto& child : children) {
        // A hook may have taken this node out of the tree, which clears running_; its remaining
        // children must then not enter.
        if (!running_) return;
        if (child->parent_ == this && !child->running_) child->enterTree();
    }
}

void Node::exitTree() {
    if (!children_.empty()) {
        const std::vector<Ref<Node>> children = children_;
        for (const auto& child : children) {
            // Skips children that an earlier hook detached or that have already left.
            if (child->parent_ == this && child->running_) child->exitTree();
        }
    }
    // Children have left by now, the reverse of entering. isRunning() still returns true inside
    // onExit.
    onExit();
    running_ = false;
}

// Separate from exitTree, so a subtree detached without cleanup keeps its actions and timers and
// can go on with them under a new parent.
void Node::cleanupSubtree() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (const auto& child : children_)
        child->cleanupSubtree();
}

void Node::onEnter() {}
void Node::onExit() {}

// --- actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    RuntimeState& rs = *runtimeState_;
    // Only live entries count: an action stopped during the current frame walk may still be listed
    // as removed, and can be run again.
    for (const auto& running : rs.actions) {
        if (running.action == action && !running.removed) {
            log("runAction: this action already runs on node %llu; run a clone() instead",
                static_cast<unsigned long long>(id_));
            return action;
        }
    }
    // Listed before start() is called, so a stop request made from inside start() finds the entry.
    rs.actions.push_back({Ref<Action>(action), currentFrameEpoch(), false});
    mayHaveWork_ = true;
    action->start(this);
    return action;
}

void Node::stopAction(Action* action) {
    RuntimeState& rs = *runtimeState_;
    for (auto& running : rs.actions) {
        if (running.action == action && !running.removed) {
            // Marked before stop(), so a nested stop call passes over this entry. An action that
            // is not listed here changes nothing.
            running.removed = true;
            running.action->stop();
            break;
        }
    }
    rs.compactIfIdle();
}

void Node::stopAllActions() {
    RuntimeState& rs = *runtimeState_;
    for (auto& running : rs.actions) {
        if (running.removed) continue;
        running.removed = true;
        running.action->stop();
    }
    rs.compactIfIdle();
}

void Node::stopActionByTag(int tag) {
    RuntimeState& rs = *runtimeState_;
    for (auto& running : rs.actions) {
        // Stops only the earliest started action with this tag; others sharing it go on.
        if (!running.removed && running.action->getTag() == tag) {
            running.removed = true;
            running.action->stop();
            break;
        }
    }
    rs.compactIfIdle();
}

int Node::getNumberOfRunningActions() const {
    int n = 0;
    // Entries marked during a frame walk are still in the list, so the size alone would count too
    // many.
    for (const auto& running : runtimeState_->actions)
        n += running.removed ? 0 : 1;
    return n;
}

// --- scheduled callbacks

namespace {

// Intervals arrive as floats: 0.1f is 0.100000001490116, which would make a timer drift a
// little later every tick until, after a minute or so, a tick due exactly at a frame
// boundary falls into the next frame. Taking the float back to the short decimal it was
// written as (7 significant digits, all a float holds) keeps every tick on its frame.
double decimalSeconds(float seconds) {
    char text[32];
    // 0.1f prints as "0.1", which strtod turns into the double nearest to 0.1. The longest text
    // this format gives fits easily in the buffer.
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(seconds));
    return std::strtod(text, nullptr);
}

void addTimer(Node::RuntimeState& rs, TimerCallback callback, float interval, const std::string& key, bool once) {
    double carried = 0;
    for (auto& timer : rs.timers) {
        if (!timer->cancelled && timer->key == key) {
            // Rescheduling keeps the time already gathered; the old entry is retired rather
            // than edited because its callback may be the one running right now.
            carried = timer->elapsed;
            // A timer with 0.7 s gathered that is rescheduled under the same key starts its new
            // entry at 0.7 s, whatever the new interval.
            timer->cancelled = true;
            // One match is enough, since adding through here leaves at most one live timer per
            // key.
            break;
        }
    }
    auto timer = std::make_unique<Node::Timer>();
    timer->key = key;
    timer->callback = std::move(callback);
    // A negative interval becomes 0, which means every frame.
    timer->interval = std::max(0.0, decimalSeconds(interval));
    timer->elapsed = carried;
    timer->epoch = currentFrameEpoch();
    timer->once = once;
    rs.timers.push_back(std::move(timer));
    rs.compactIfIdle();
}

}  // namespace

void Node::schedule(TimerCallback callback, float interval, const std::string& key) {
    addTimer(*runtimeState_, std::move(callback), interval, key, false);
    mayHaveWork_ = true;
}

void Node::scheduleOnce(TimerCallback callback, float delay, const std::string& key) {
    addTimer(*runtimeState_, std::move(callback), delay, key, true);
    mayHaveWork_ = true;
}

void Node::unschedule(const std::string& key) {
    RuntimeState& rs = *runtimeState_;
    for (auto& timer : rs.timers) {
        if (timer->key == key) timer->cancelled = true;
    }
    rs.compactIfIdle();
}

void Node::unscheduleAllCallbacks() {
    RuntimeState& rs = *runtimeState_;
    for (auto& timer : rs.timers)
        timer->cancelled = true;
    // Turns off the update hook too, so a node removed with cleanup must call scheduleUpdate()
    // again to get updates.
    rs.updateScheduled = false;
    rs.compactIfIdle();
}

bool Node::isScheduled(const std::string& key) const {
    for (const auto& timer : runtimeState_->timers) {
        if (!timer->cancelled && timer->key == key) return true;
    }
    return false;
}

void Node::scheduleUpdate() {
    RuntimeState& rs = *runtimeState_;
    // A repeated call keeps the first epoch; stamping it anew would push the first update back.
    if (rs.updateScheduled) return;
    rs.updateScheduled = true;
    rs.updateEpoch = currentFrameEpoch();
    mayHaveWork_ = true;
}

void Node::unscheduleUpdate() {
    runtimeState_->updateScheduled = false;
}

void Node::update(float) {}

// --- input

void Node::addTouchListener(Ref<TouchListener> listener) {
    // Null is ignored. Node has no method for taking a listener out again, so it stays for the
    // node's lifetime.
    if (listener) touchListeners_.push_back(std::move(listener));
}

void Node::addKeyListener(Ref<KeyListener> listener) {
    if (listener) keyListeners_.push_back(std::move(listener));
}

// --- drawing

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld, float alphaScale) {
    // Hiding a node hides its whole subtree.
    if (!visible_) return;
    sortChildrenIfNeeded();
    const AffineTransform toWorld = parentToWorld.concat(getNodeToParentTransform());
    std::size_t i = 0;
    // The list is sorted, so children with negative z come first: with z of -2, -1, 0 and 3, two
    // are drawn behind this node and two in front. The index carries on into the second loop.
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i)
        children_[i]->visit(renderer, toWorld, alphaScale);
    draw(renderer, toWorld, alphaScale);
    for (; i < children_.size(); ++i)
        children_[i]->visit(renderer, toWorld, alphaScale);
}

void Node::draw(Renderer&, const AffineTransform&, float) {}

void Node::describe(StateWriter&) const {}

}  // namespace engine
