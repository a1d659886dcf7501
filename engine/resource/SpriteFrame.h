#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/platform/Texture.h"

namespace engine {

// A rectangle of a texture, as a texture-packer sheet describes it.
class SpriteFrame : public RefCounted {
public:
    static Ref<SpriteFrame> create(Texture* texture, Rect rectInPixels, bool rotated, Vec2 offset, Size originalSize);
    // The whole texture as one frame.
    static Ref<SpriteFrame> createWhole(Texture* texture);

    Texture* texture() const { return texture_.get(); }
    // Rect in the texture's pixels (top-left origin), as stored in the sheet: for a rotated
    // frame its width and height are the unrotated picture's.
    const Rect& rect() const { return rect_; }
    bool rotated() const { return rotated_; }
    // Offset of the trimmed rect's centre from the original picture's centre (y up).
    Vec2 offset() const { return offset_; }
    Size originalSize() const { return originalSize_; }
    std::string name;

private:
    Ref<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
