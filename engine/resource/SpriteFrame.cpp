/*
 * Builds immutable-by-interface sprite frames, apart from their public name; each holds a
 * reference to its texture, so the picture lives at least as long as the frame.
 */
#include "engine/resource/SpriteFrame.h"

namespace engine {

Ref<SpriteFrame> SpriteFrame::create(Texture* texture, Rect rectInPixels, bool rotated, Vec2 offset,
                                     Size originalSize) {
    Ref<SpriteFrame> frame(new SpriteFrame());
    frame->texture_ = texture;
    frame->rect_ = rectInPixels;
    frame->rotated_ = rotated;
    frame->offset_ = offset;
    frame->originalSize_ = originalSize;
    return frame;
}

Ref<SpriteFrame> SpriteFrame::createWhole(Texture* texture) {
    // A null texture gives a frame of size 0 by 0.
    const auto w = static_cast<float>(texture ? texture->width() : 0);
    const auto h = static_cast<float>(texture ? texture->height() : 0);
    return create(texture, Rect(0, 0, w, h), false, Vec2(0, 0), Size(w, h));
}

}  // namespace engine
