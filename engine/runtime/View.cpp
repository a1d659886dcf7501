#include "engine/runtime/View.h"

namespace engine {

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width > 0 && height > 0) design_ = Size(width, height);
    policy_ = policy;
}

// Exact fit: each axis is scaled on its own. Window y grows downwards, design y upwards.
Vec2 View::windowToDesign(Vec2 windowPoint) const {
    if (frame_.width <= 0 || frame_.height <= 0) return windowPoint;
    return {windowPoint.x * design_.width / frame_.width,
            design_.height - windowPoint.y * design_.height / frame_.height};
}

Vec2 View::designToWindow(Vec2 designPoint) const {
    if (design_.width <= 0 || design_.height <= 0) return designPoint;
    return {designPoint.x * frame_.width / design_.width,
            (design_.height - designPoint.y) * frame_.height / design_.height};
}

}  // namespace engine
