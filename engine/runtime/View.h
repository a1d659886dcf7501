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
    Size design_{960, 640};
    Size frame_{960, 640};
    ResolutionPolicy policy_ = ResolutionPolicy::ExactFit;
};

}  // namespace engine
