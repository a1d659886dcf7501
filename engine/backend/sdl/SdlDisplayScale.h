#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// How many pixels the desktop gives one unit of the player's usual size on the display
// (2 on a 192-dpi screen), from the user's setting where there is one (GDK_SCALE, the
// X resource Xft.dpi) and otherwise from the display's physical density. Between 1 and 4.
// Only for platforms whose window units are pixels (X11); where the window system scales
// itself, the drawable is already larger than the window.
float desktopScale(int displayIndex);

// The first window's size: `base` times `scale`, shrunk (keeping its shape) to fit in
// `usable` with a margin for the window frame and panels.
Size firstWindowSize(Size base, float scale, Size usable);

}  // namespace engine
