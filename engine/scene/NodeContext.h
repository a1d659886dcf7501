#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class Assets;

// What nodes need from whatever runs them: the assets they load pictures, sheets, fonts and
// particle files from, and the visible design area that scenes, layers and menus cover.
// The runtime installs one (the engine installs itself for as long as it exists), so the
// scene graph never reaches for the engine. With none installed, loads fail with a
// message and the area is empty.
class NodeContext {
public:
    virtual ~NodeContext() = default;
    virtual Assets& assets() = 0;
    virtual Size visibleSize() const = 0;
    virtual Vec2 visibleOrigin() const = 0;

    // The installed context, or null.
    static NodeContext* current();
    // Installs `context` (null: none) in place of the current one.
    static void install(NodeContext* context);
};

// The installed context's assets, or null when none is installed.
Assets* contextAssets();
// The installed context's visible size, or an empty size when none is installed.
Size contextVisibleSize();

}  // namespace engine
