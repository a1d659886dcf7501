#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Touch.h"

namespace game {

// Playing without dragging: a gesture adapter between a screen's touch listener and its
// three touch phases. Off, it passes every phase through unchanged. On, a tap (down and up
// within kSlop, never further) that leaves an item held keeps it held: the up is not
// passed on, the item glows and the places that would take it are marked. The next tap at
// Q is passed on as a move to Q and an up at Q, the very phases of a drag released at Q;
// a tap on the held item itself, or a cancel, ends the hold with an up and no marks,
// which sends every held item home. A real drag is passed through in both modes; one
// that starts while an item is held picks that item up where the finger is.
class TapToMove {
public:
    // What the adapter asks of the screen besides its touch phases.
    struct Answers {
        std::function<bool()> isOn;
        // The items held now; all are children of the layer given to attach.
        std::function<std::vector<engine::Node*>()> heldItems;
        // Marks every place that would take a held item, as a drag over it would.
        std::function<void()> markTakers;
        std::function<void()> clearMarks;
        // The pizza bases marked now: their mark is only a tenth larger, so each gets a
        // target ring besides (bubbles grow by a fifth and need none).
        std::function<std::vector<engine::Node*>()> markedBases;
    };

    // How far a finger may wander and still tap, in design units.
    static constexpr float kSlop = 8;
    static constexpr const char* kHaloName = "tapToMoveHalo";
    static constexpr const char* kTargetName = "tapToMoveTarget";

    // Puts the adapter between `listener` and the phases it was bound to. `layer` holds the
    // held items and gets their glows.
    void attach(engine::TouchListener& listener, engine::Node* layer, Answers answers);

    bool isHolding() const { return state_ == State::Holding || state_ == State::Dropping; }

    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void onTouchCancelled(engine::Touch* touch);

private:
    enum class State {
        Passing,   // phases go through as they come
        Lifting,   // a touch that may end as a tap and keep what it lifted
        Holding,   // between the two taps
        Dropping,  // the finger is down again while an item is held
        Carrying,  // that touch became a drag
    };

    bool isTapSoFar(const engine::Touch* touch) const;
    bool touchesHeldItem(engine::Vec2 point) const;
    void showHold();
    // Every marked base has one target ring, and no ring is left on an unmarked one.
    void refreshTargets();
    void endHoldVisuals();
    // Ends the hold with an up and no marks: every held item goes home.
    void sendHome(engine::Touch* touch);

    State state_ = State::Passing;
    bool wandered_ = false;
    engine::Vec2 start_;
    engine::Node* layer_ = nullptr;
    Answers answers_;
    // The bases with a ring, with their rings (children of the layer), in step.
    std::vector<engine::Node*> targeted_;
    std::vector<engine::Node*> targets_;
    std::function<bool(engine::Touch*)> began_;
    std::function<void(engine::Touch*)> moved_, ended_, cancelled_;
};

}  // namespace game
