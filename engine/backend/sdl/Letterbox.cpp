/*
 * Fits the game's screen into a window, maps window points onto that screen and computes the
 * colour of each bar pixel. The functions keep no state; the rectangle from letterbox is what the
 * two point functions expect as their screen.
 */
#include "engine/backend/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect letterbox(Size window, Size design) {
    if (window.width <= 0 || window.height <= 0 || design.width <= 0 || design.height <= 0) return {};
    // A 320 x 480 design in a 1000 x 500 window is limited by height: the width rounds to 333, x
    // is floored to 333, and the right bar gets the odd pixel, 334.
    const float scale = std::min(window.width / design.width, window.height / design.height);
    // The side that fills the window keeps its exact size: rounding must never open a
    // one-pixel bar along it.
    const bool fillsWidth = window.width / design.width <= window.height / design.height;
    const float w = fillsWidth ? window.width : std::round(design.width * scale);
    const float h = fillsWidth ? std::round(design.height * scale) : window.height;
    return Rect(std::floor((window.width - w) / 2), std::floor((window.height - h) / 2), w, h);
}

bool pointInScreen(const Rect& screen, Vec2 windowPoint, Vec2& screenPoint) {
    if (!screen.containsPoint(windowPoint)) return false;
    screenPoint = Vec2(windowPoint.x - screen.minX(), windowPoint.y - screen.minY());
    return true;
}

Vec2 clampToScreen(const Rect& screen, Vec2 windowPoint) {
    return Vec2(std::clamp(windowPoint.x, screen.minX(), screen.maxX()),
                std::clamp(windowPoint.y, screen.minY(), screen.maxY()));
}

Color4B barPatternPixel(int x, int y) {
    constexpr Color4B kBase{42, 27, 19, 255}, kLine{53, 35, 25, 255}, kDot{60, 41, 29, 255};
    // The remainder of a negative number is negative in C++, so x - y = -1 needs the second step
    // to become 39.
    auto wrap = [](int v) { return ((v % kBarTile) + kBarTile) % kBarTile; };
    const int u = wrap(x + y), v = wrap(x - y);
    if (u < 2 || v < 2) return kLine;
    const int du = u - kBarTile / 2, dv = v - kBarTile / 2;
    if (du * du + dv * dv <= 18) return kDot;
    return kBase;
}

}  // namespace engine
