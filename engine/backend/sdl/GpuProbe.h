#pragma once

#include <string>

namespace engine {

// Whether `driFolder` (the kernel's "/dev/dri" on Linux) holds a render node ("renderD128"
// and so on), the device every GPU driver opens for drawing. Without one, an OpenGL
// renderer is Mesa's CPU rasteriser: it maps some 90 MB of compiler libraries and spends
// several cores on what SDL's own software renderer draws with a fraction of one.
bool hasGpuRenderNode(const std::string& driFolder);

// Whether the window should ask for an accelerated renderer: always where the platform has
// no /dev/dri to look at (Android, other systems) or the player named a render driver.
bool wantsAcceleratedRenderer();

}  // namespace engine
