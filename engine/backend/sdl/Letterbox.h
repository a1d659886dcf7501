#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// The game's screen inside a window: the largest rectangle of the design's aspect ratio
// that fits, centred, in whole units; what is left over on either side is a bar. The same
// rule gives the rectangle in pixels (to draw) and in window units (to map the mouse), so
// what is drawn is what is touched on HiDPI screens too. Origin top left, y down.
Rect letterbox(Size window, Size design);

// Where a window point falls in the game's screen, as a point of the screen rectangle
// (origin at its top left corner); false for a point on a bar.
bool pointInScreen(const Rect& screen, Vec2 windowPoint, Vec2& screenPoint);
// The window point moved onto the nearest edge of the screen when it lies on a bar: a
// finger that slides off the screen stays at its edge, as on a phone.
Vec2 clampToScreen(const Rect& screen, Vec2 windowPoint);

// The bars' pattern, repeating every kBarTile pixels both ways from the window's top left:
// the game's warm cocoa with a faint lattice of diamonds and a dot in each, like the tiles
// of its kitchen walls, dark enough that the eye stays on the game.
constexpr int kBarTile = 40;
Color4B barPatternPixel(int x, int y);

}  // namespace engine
