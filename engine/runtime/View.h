#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace engine {

enum class ResolutionPolicy { ExactFit };

// The design area stretched over the window. Window points are in window coordinates
// (origin top left, in the units SDL reports mouse positions in); design points have
// their origin at the bottom left.
class View {
public:
    // The design area until the application sets its own: the one place the game's
    // 960 x 640 is written for the engine and its backends.
    static constexpr Size defaultDesignSize() { return Size(960, 640); }

    explicit View(std::string name = "") : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return design_; }
    // Exact fit: the whole design area is visible, stretched, aspect ratio not kept.
    Size getVisibleSize() const { return design_; }
    Vec2 getVisibleOrigin() const { return {0, 0}; }
    void setFrameSize(Size windowSize) { frame_ = windowSize; }
    Size getFrameSize() const { return frame_; }
    Vec2 windowToDesign(Vec2 windowPoint) const;
    Vec2 designToWindow(Vec2 designPoint) const;

private:
    std::string name_;
    Size design_ = defaultDesignSize();
    Size frame_ = defaultDesignSize();
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
};

}  // namespace engine
