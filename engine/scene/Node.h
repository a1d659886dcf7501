#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Action;
class Renderer;
class StateWriter;
class TouchListener;
class KeyListener;
class Scene;

using TimerCallback = std::function<void(float dt)>;

// A scene-graph node. The parent owns its children through Refs; everything else holds
// plain pointers. Transform: position, rotation (degrees, clockwise), skew (degrees),
// scale and anchor, applied the same way for drawing, bounding boxes and hit tests:
//   node-to-parent = translate(position) * rotate * skew * scale * translate(-anchor * contentSize)
// Default anchor (0, 0); sprites, labels and menu items use (0.5, 0.5).
//
// Nodes made by the create functions, and nodes taken out of the tree, are kept alive until
// the end of the frame (see ReleasePool), so plain pointers stay valid inside a handler.
// Callbacks given to a node should capture it (or its screen) by plain pointer: a Ref
// captured in its own node's listener or action would keep the node alive forever.
class Node : public RefCounted {
public:
    static Ref<Node> create();
    Node();
    ~Node() override;

    // Stable within a process run; ids start at one so that zero can mean none.
    uint64_t id() const { return id_; }
    // Type name reported by the inspector ("Node", "Sprite", ...).
    virtual const char* typeName() const { return "Node"; }

    // --- transform
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    Vec2 getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setAnchorPoint(Vec2 a);
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(Size s);
    Size getContentSize() const { return contentSize_; }
    void setScale(float s);
    void setScaleX(float s);
    void setScaleY(float s);
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    void setSkewX(float degrees);
    void setSkewY(float degrees);
    float getSkewX() const { return skewX_; }
    float getSkewY() const { return skewY_; }

    // --- appearance and identity
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // 0..255. Opacity does not cascade to children.
    void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }

    // --- tree
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    // Adding a node that already has a parent, a null node or an ancestor is refused (logged).
    // Removing stops the child's (and its subtree's) actions and scheduled callbacks. The
    // removed node stays alive until the end of the frame even if nothing else holds it.
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent();
    // Detaches without stopping actions or timers: for moving a node to another parent
    // (it stays alive until the end of the frame, long enough to be added elsewhere).
    void removeFromParentAndKeepRunning();
    void removeAllChildren();
    Node* getParent() const { return parent_; }
    // Children in drawing order (z ascending, ties by order of adding).
    const std::vector<Ref<Node>>& getChildren() const;
    Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;
    // A changed z-order counts as a new arrival: the node goes last among its new equals.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    // The scene this node is in, if it is attached to one.
    Scene* getScene() const;
    // True while attached (through its ancestors) to the engine's running scene or a
    // scene in a running transition.
    bool isRunning() const { return running_; }
    // A frozen node and its whole subtree neither step actions nor run timers or update
    // hooks, so that everything in it resumes exactly where it stopped; it is still drawn
    // and still receives touches and keys. Work added while frozen waits as well.
    void setFrozen(bool frozen) { frozen_ = frozen; }
    bool isFrozen() const { return frozen_; }

    // --- space conversion (all use the same transform the renderer draws with)
    // Maps this node's local space into its parent's.
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // The content rect mapped into the parent's space (axis-aligned bounds).
    Rect getBoundingBox() const;

    // --- actions
    // The action starts at once (it reads the node's state now) and steps from the next
    // frame, and only while the node is in a running tree; an action added during a frame
    // steps from the following one.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopAllActions();
    void stopActionByTag(int tag);
    int getNumberOfRunningActions() const;

    // --- scheduled callbacks, keyed per node
    // Every `interval` seconds (repeating, no initial delay). Catches up: a timer shorter
    // than the frame runs once for every whole interval of frame time.
    void schedule(TimerCallback callback, float interval, const std::string& key);
    void scheduleOnce(TimerCallback callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    // --- input
    // One-by-one touch listener with scene-graph priority on this node.
    void addTouchListener(Ref<TouchListener> listener);
    void addKeyListener(Ref<KeyListener> listener);
    const std::vector<Ref<TouchListener>>& touchListeners() const { return touchListeners_; }
    const std::vector<Ref<KeyListener>>& keyListeners() const { return keyListeners_; }

    // --- drawing
    // Draws this node and its subtree: negative-z children, this node, the rest.
    void visit(Renderer& renderer, const AffineTransform& parentToWorld, float alphaScale);
    // Draws this node alone; `toWorld` maps its local space to design space.
    virtual void draw(Renderer& renderer, const AffineTransform& toWorld, float alphaScale);

    // --- inspection: screens describe their own members for the headless driver.
    virtual void describe(StateWriter& writer) const;

    // Engine hooks: called when the node joins or leaves a running tree.
    virtual void onEnter();
    virtual void onExit();

    // Runtime access for the per-frame stepping (engine/runtime only; see NodeRuntime.h).
    struct Timer;
    struct RuntimeState;
    RuntimeState& runtime() { return *runtimeState_; }
    const RuntimeState& runtime() const { return *runtimeState_; }

protected:
    // Hook for subclasses whose drawing depends on the transform (no-op by default).
    virtual void transformChanged() {}

private:
    friend class Engine;

    void setParent(Node* parent) { parent_ = parent; }
    void sortChildrenIfNeeded() const;
    void cleanupSubtree();
    // Marks the subtree running and calls onEnter (parents first), or the reverse.
    void enterTree();
    void exitTree();
    void markTransformDirty();
    bool isAncestorOf(const Node* node) const;

    uint64_t id_;
    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0, skewX_ = 0, skewY_ = 0;
    bool visible_ = true;
    bool running_ = false;
    bool frozen_ = false;
    uint8_t opacity_ = 255;
    int tag_ = -1;
    std::string name_;
    int localZ_ = 0;
    uint64_t arrival_ = 0;
    mutable AffineTransform localTransform_;
    mutable bool transformDirty_ = true;
    // Set when an action or timer is added; lets the frame walk skip the runtime state of
    // nodes that never had any (most of them).
    bool mayHaveWork_ = false;
    Node* parent_ = nullptr;
    mutable std::vector<Ref<Node>> children_;
    mutable bool childrenDirty_ = false;
    uint64_t nextArrival_ = 0;
    std::vector<Ref<TouchListener>> touchListeners_;
    std::vector<Ref<KeyListener>> keyListeners_;
    std::unique_ptr<RuntimeState> runtimeState_;
};

}  // namespace engine
