/*
 * Creates sprites and labels, and converts positions between node spaces for touch tests and
 * placement. When loading fails, the creators fall back to an empty object, so a missing picture
 * or font does not hand callers a null.
 */
#include "game/kitchen/KitchenNodes.h"

namespace game::kitchen {

engine::Ref<engine::Sprite> spriteFromFrame(const std::string& frameName) {
    engine::Ref<engine::Sprite> sprite = engine::Sprite::createWithSpriteFrameName(frameName);
    return sprite ? sprite : engine::Sprite::create();
}

engine::Ref<engine::Label> label(const std::string& text) {
    engine::Ref<engine::Label> made = engine::Label::createWithTTF(
        text, "fonts/arial.ttf", 20, engine::Size(), engine::TextHAlignment::Left, engine::TextVAlignment::Top);
    return made ? made : engine::makeRef<engine::Label>();
}

bool isTouched(const engine::Node* node, engine::Vec2 point) {
    if (!node) return false;
    const engine::Node* parent = node->getParent();
    // The bounding box lies in the parent's space, so the point is taken there; without a parent
    // it is used unchanged.
    const engine::Vec2 local = parent ? parent->convertToNodeSpace(point) : point;
    return node->getBoundingBox().containsPoint(local);
}

// Unlike isTouched, this needs both nodes non-null.
engine::Vec2 positionIn(const engine::Node* node, const engine::Node* space) {
    const engine::Node* parent = node->getParent();
    const engine::Vec2 world = parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
    return space->convertToNodeSpace(world);
}

}  // namespace game::kitchen
