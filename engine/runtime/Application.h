#pragma once

namespace engine {

struct GLContextAttrs {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8, depthBits = 24, stencilBits = 8;
};

// The game's application object: the platform calls these hooks.
class Application {
public:
    virtual ~Application() = default;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual GLContextAttrs glContextAttrs() const { return {}; }
    // While the loop is stopped the platform shows the last frame under a banner of its
    // own, unless the game drew its own pause picture into that frame.
    virtual bool showsOwnPause() const { return false; }
};

}  // namespace engine
